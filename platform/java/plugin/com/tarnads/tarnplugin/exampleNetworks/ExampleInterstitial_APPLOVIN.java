package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleInterstitial_APPLOVIN extends ExampleInterstitial {
    public ExampleInterstitial_APPLOVIN(IOnClientAdUnit listener) {
        super(listener, "_APPLOVIN");
    }
}
