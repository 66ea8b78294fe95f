package com.tarnads.tarnplugin.exampleNetworks;

import com.tarnads.tarnplugin.Plugin;

// A banner stays up until it is hidden or destroyed; "click_after" seconds (0: never) simulate a tap.
public class ExampleBanner extends ExampleAdUnit {
    private int gravity;

    protected ExampleBanner(IOnClientAdUnit listener, int gravity, String member) {
        super(listener, "ExampleBanner", member);
        this.gravity = gravity;
        journal("<init>", listener != null ? "listener" : "null", gravity);
    }

    public void SetGravity(int gravity) {
        journal("SetGravity", gravity);
        this.gravity = gravity;
    }

    public int gravity() {
        return gravity;
    }

    @Override
    protected void onShown(long gen) {
        double click = Plugin.number("click_after", 0);
        if (click > 0) later(click, gen, Event.CLICKED);
    }
}
