package com.tarnads.tarnplugin;

import java.io.PrintWriter;
import java.io.StringWriter;
import java.util.HashSet;
import java.util.Set;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.ThreadFactory;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

// What the stand-in's objects share: their settings, their threads, the initialised networks and the
// listener that hears of failures on the plugin's threads.
public final class Plugin {
    private static final AtomicInteger threadCount = new AtomicInteger();
    // Two threads, so answers are not bound to one thread, as with a real plugin.
    private static final ScheduledExecutorService threads = Executors.newScheduledThreadPool(2, new ThreadFactory() {
        @Override
        public Thread newThread(Runnable r) {
            Thread t = new Thread(r, "tarn-plugin-" + threadCount.incrementAndGet());
            t.setDaemon(true);  // the game's exit must not wait for the plugin
            return t;
        }
    });
    private static final Set<Integer> readyNetworks = new HashSet<>();
    private static volatile IOnClient crashListener;

    private Plugin() {}

    // Settings are read at each use from the system properties "tarn.plugin.<key>"; on the desktop the
    // engine sets them from its --config file.
    public static String text(String key, String def) {
        String v = System.getProperty("tarn.plugin." + key);
        return v != null ? v : def;
    }

    public static double number(String key, double def) {
        try {
            return Double.parseDouble(text(key, Double.toString(def)));
        } catch (NumberFormatException e) {
            return def;
        }
    }

    public static boolean flag(String key, boolean def) {
        return Boolean.parseBoolean(text(key, Boolean.toString(def)));
    }

    // A network's own setting ("tarn.plugin.networks.admob.fill"), else the common one.
    public static double network(String networkId, String key, double def) {
        return number("networks." + networkId + "." + key, number(key, def));
    }

    public static void later(double seconds, final Runnable work) {
        threads.schedule(new Runnable() {
            @Override
            public void run() {
                try {
                    work.run();
                } catch (Throwable t) {
                    reportCrash(t);
                }
            }
        }, Math.max(0, Math.round(seconds * 1000)), TimeUnit.MILLISECONDS);
    }

    public static void setCrashListener(IOnClient listener) {
        crashListener = listener;
    }

    public static void reportCrash(Throwable t) {
        IOnClient l = crashListener;
        if (l == null) return;
        StringWriter trace = new StringWriter();
        t.printStackTrace(new PrintWriter(trace));
        l.OnCrashReport(trace.toString(), String.valueOf(t.getMessage()));
    }

    public static synchronized void setNetworkReady(int network) {
        readyNetworks.add(network);
    }

    public static synchronized boolean networkReady(int network) {
        return readyNetworks.contains(network);
    }
}
