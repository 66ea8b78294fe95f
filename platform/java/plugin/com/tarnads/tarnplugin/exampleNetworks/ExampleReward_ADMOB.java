package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleReward_ADMOB extends ExampleReward {
    public ExampleReward_ADMOB(IOnClientAdUnit listener) {
        super(listener, "_ADMOB");
    }
}
