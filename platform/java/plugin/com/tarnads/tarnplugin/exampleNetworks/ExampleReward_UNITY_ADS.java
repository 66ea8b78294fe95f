package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleReward_UNITY_ADS extends ExampleReward {
    public ExampleReward_UNITY_ADS(IOnClientAdUnit listener) {
        super(listener, "_UNITY_ADS");
    }
}
