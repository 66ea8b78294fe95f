package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleInterstitial_UNITY_ADS extends ExampleInterstitial {
    public ExampleInterstitial_UNITY_ADS(IOnClientAdUnit listener) {
        super(listener, "_UNITY_ADS");
    }
}
