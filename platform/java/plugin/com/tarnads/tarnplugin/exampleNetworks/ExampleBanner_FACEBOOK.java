package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleBanner_FACEBOOK extends ExampleBanner {
    public ExampleBanner_FACEBOOK(IOnClientAdUnit listener, int gravity) {
        super(listener, gravity, "_FACEBOOK");
    }
}
