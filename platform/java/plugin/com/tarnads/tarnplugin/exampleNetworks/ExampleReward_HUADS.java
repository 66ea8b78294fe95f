package com.tarnads.tarnplugin.exampleNetworks;

public final class ExampleReward_HUADS extends ExampleReward {
    public ExampleReward_HUADS(IOnClientAdUnit listener) {
        super(listener, "_HUADS");
    }
}
