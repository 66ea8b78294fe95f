package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleBanner_ADMOB extends ExampleBanner {
    public ExampleBanner_ADMOB(IOnClientAdUnit listener, int gravity) {
        super(listener, gravity, "_ADMOB");
    }
}
