package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleInterstitial_FACEBOOK extends ExampleInterstitial {
    public ExampleInterstitial_FACEBOOK(IOnClientAdUnit listener) {
        super(listener, "_FACEBOOK");
    }
}
