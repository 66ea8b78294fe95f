package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleInterstitial_HUADS extends ExampleInterstitial {
    public ExampleInterstitial_HUADS(IOnClientAdUnit listener) {
        super(listener, "_HUADS");
    }
}
