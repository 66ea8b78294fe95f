package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleInterstitial_ADMOB extends ExampleInterstitial {
    public ExampleInterstitial_ADMOB(IOnClientAdUnit listener) {
        super(listener, "_ADMOB");
    }
}
