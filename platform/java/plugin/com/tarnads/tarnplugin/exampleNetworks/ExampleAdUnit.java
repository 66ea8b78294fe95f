package com.tarnads.tarnplugin.exampleNetworks;

import com.tarnads.tarnplugin.Journal;
import com.tarnads.tarnplugin.Plugin;
import java.util.Random;

// One simulated ad of one network. After "Load" exactly one of OnLoaded or OnFailedToLoad follows;
// "Show" of a loaded ad gives OnShowing. Fill, delays and error codes are the plugin's settings
// ("fill", "load_delay", "error", per network under "networks.<id>.").
public abstract class ExampleAdUnit {
    private static final Random random = new Random();
    protected final IOnClientAdUnit listener;
    private final String name;
    private final int network;
    private final String networkId;
    private boolean loaded;
    private long generation;  // a Destroy makes every answer still on its way stale

    protected ExampleAdUnit(IOnClientAdUnit listener, String format, String member) {
        this.listener = listener;
        this.name = format + member;
        this.network = networkNumber(member);
        this.networkId = member.replace("_", "").toLowerCase();
    }

    public void Load(String adUnitId, int adUnitPrice) {
        journal("Load", adUnitId, adUnitPrice);
        final long gen;
        synchronized (this) {
            loaded = false;
            gen = generation;
        }
        final int error;
        final String message;
        if (!Plugin.networkReady(network)) {
            error = 6;
            message = "the network was not initialised";
        } else if (adUnitId == null || adUnitId.isEmpty()) {
            error = 1;
            message = "empty ad unit id";
        } else if (!(random.nextDouble() < Plugin.network(networkId, "fill", 1.0))) {
            error = (int) Plugin.network(networkId, "error", 3);
            message = "no fill (stand-in plugin)";
        } else {
            error = -1;
            message = "";
        }
        Plugin.later(Plugin.network(networkId, "load_delay", 1.0), new Runnable() {
            @Override
            public void run() {
                synchronized (ExampleAdUnit.this) {
                    if (generation != gen) return;
                    loaded = error < 0;
                }
                if (error < 0)
                    listener.OnLoaded();
                else
                    listener.OnFailedToLoad(error, message);
            }
        });
    }

    public void Show() {
        journal("Show");
        final long gen;
        synchronized (this) {
            if (!loaded) return;
            gen = generation;
        }
        Plugin.later(Plugin.number("callback_delay", 0.05), new Runnable() {
            @Override
            public void run() {
                listener.OnShowing();
                if (isCurrent(gen)) onShown(gen);
            }
        });
    }

    public void Hide() {
        journal("Hide");
    }

    public void Destroy() {
        journal("Destroy");
        synchronized (this) {
            loaded = false;
            ++generation;
        }
    }

    // What a format does once its ad is up (on a plugin thread, after OnShowing).
    protected abstract void onShown(long gen);

    protected void journal(String method, Object... args) {
        Journal.add(name, method, args);
    }

    protected synchronized boolean isCurrent(long gen) {
        return generation == gen;
    }

    protected enum Event { CLICKED, CLOSED, DESTROY, REWARDED }

    // Listener events after a delay, in the order given, unless the ad was destroyed meanwhile. A
    // full-screen ad that closes is no longer loaded.
    protected void later(double seconds, final long gen, final Event... events) {
        Plugin.later(seconds, new Runnable() {
            @Override
            public void run() {
                if (!isCurrent(gen)) return;
                for (Event e : events) {
                    switch (e) {
                        case CLICKED: listener.OnClicked(); break;
                        case CLOSED:
                            synchronized (ExampleAdUnit.this) {
                                loaded = false;
                            }
                            listener.OnClosed();
                            break;
                        case DESTROY: listener.OnDestroy(); break;
                        case REWARDED: listener.OnRewarded(); break;
                    }
                }
            }
        });
    }

    // Nobody can press a close button here: a full-screen ad closes itself after "ad_close_after"
    // seconds (4 when not set).
    protected static double closeAfter() {
        double s = Plugin.number("ad_close_after", 0);
        return s > 0 ? s : 4.0;
    }

    private static int networkNumber(String member) {
        String[] members = {"_CROSS_PROMOTION", "_EXCHANGE", "_TARN_ADVERTISING", "_ADMOB", "_FACEBOOK",
                "_UNITY_ADS", "_HUADS", "_APPLOVIN", "_IRON_SOURCE", "_GAME_OFFERS"};
        for (int i = 0; i < members.length; ++i)
            if (members[i].equals(member)) return i;
        return -99;
    }
}
