package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleBanner_UNITY_ADS extends ExampleBanner {
    public ExampleBanner_UNITY_ADS(IOnClientAdUnit listener, int gravity) {
        super(listener, gravity, "_UNITY_ADS");
    }
}
