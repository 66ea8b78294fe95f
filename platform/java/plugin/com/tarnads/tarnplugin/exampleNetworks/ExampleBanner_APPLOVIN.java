package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleBanner_APPLOVIN extends ExampleBanner {
    public ExampleBanner_APPLOVIN(IOnClientAdUnit listener, int gravity) {
        super(listener, gravity, "_APPLOVIN");
    }
}
