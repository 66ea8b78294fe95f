package com.tarnads.tarnplugin.exampleNetworks;

import com.tarnads.tarnplugin.Plugin;

// Closes itself after closeAfter(); the reward is earned when the ad stayed up "reward_after" seconds
// (3 when not set), and then OnRewarded comes before OnClosed and OnDestroy.
public class ExampleReward extends ExampleAdUnit {
    protected ExampleReward(IOnClientAdUnit listener, String member) {
        super(listener, "ExampleReward", member);
        journal("<init>", listener != null ? "listener" : "null");
    }

    @Override
    protected void onShown(long gen) {
        double up = closeAfter();
        if (up >= Plugin.number("reward_after", 3))
            later(up, gen, Event.REWARDED, Event.CLOSED, Event.DESTROY);
        else
            later(up, gen, Event.CLOSED, Event.DESTROY);
    }
}
