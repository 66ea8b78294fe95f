package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleReward_IRON_SOURCE extends ExampleReward {
    public ExampleReward_IRON_SOURCE(IOnClientAdUnit listener) {
        super(listener, "_IRON_SOURCE");
    }
}
