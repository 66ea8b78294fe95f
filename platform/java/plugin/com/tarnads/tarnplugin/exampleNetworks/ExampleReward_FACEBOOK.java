package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleReward_FACEBOOK extends ExampleReward {
    public ExampleReward_FACEBOOK(IOnClientAdUnit listener) {
        super(listener, "_FACEBOOK");
    }
}
