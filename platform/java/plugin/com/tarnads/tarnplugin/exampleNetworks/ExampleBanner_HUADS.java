package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleBanner_HUADS extends ExampleBanner {
    public ExampleBanner_HUADS(IOnClientAdUnit listener, int gravity) {
        super(listener, gravity, "_HUADS");
    }
}
