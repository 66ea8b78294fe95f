package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleBanner_IRON_SOURCE extends ExampleBanner {
    public ExampleBanner_IRON_SOURCE(IOnClientAdUnit listener, int gravity) {
        super(listener, gravity, "_IRON_SOURCE");
    }
}
