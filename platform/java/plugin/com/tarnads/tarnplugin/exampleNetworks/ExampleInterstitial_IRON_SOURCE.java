package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleInterstitial_IRON_SOURCE extends ExampleInterstitial {
    public ExampleInterstitial_IRON_SOURCE(IOnClientAdUnit listener) {
        super(listener, "_IRON_SOURCE");
    }
}
