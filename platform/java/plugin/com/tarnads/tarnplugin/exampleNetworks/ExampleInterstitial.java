package com.tarnads.tarnplugin.exampleNetworks;

// Closes itself after closeAfter(), then reports OnClosed and OnDestroy.
public class ExampleInterstitial extends ExampleAdUnit {
    protected ExampleInterstitial(IOnClientAdUnit listener, String member) {
        super(listener, "ExampleInterstitial", member);
        journal("<init>", listener != null ? "listener" : "null");
    }

    @Override
    protected void onShown(long gen) {
        later(closeAfter(), gen, Event.CLOSED, Event.DESTROY);
    }
}
