package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleReward_APPLOVIN extends ExampleReward {
    public ExampleReward_APPLOVIN(IOnClientAdUnit listener) {
        super(listener, "_APPLOVIN");
    }
}
