package com.tarn.probe;

import android.app.Activity;

// The Java end of the bridge tests: records what reaches it and calls its listener from threads of its own.
public final class Probe {
    public interface IEcho {
        void OnEcho(int number, String text, float fraction, boolean flag, Object nothing);
    }

    private static final StringBuilder log = new StringBuilder();
    private final IEcho listener;

    public Probe(IEcho listener, Activity activity, boolean flag, int number, float fraction, String text) {
        this.listener = listener;
        record("new(" + (listener != null) + ", " + (activity != null) + ", " + flag + ", " + number + ", " + fraction
                + ", " + text + ")");
    }

    public Probe(String text) {
        this.listener = null;
        record("new(" + text + ")");
    }

    public Probe() {
        this.listener = null;
    }

    public void Take(int number, String text) {
        record("Take(" + number + ", " + text + ")");
    }

    public void Flags(boolean flag, float fraction) {
        record("Flags(" + flag + ", " + fraction + ")");
    }

    public void Nothing() {}

    public float Half(float value) {
        return value / 2;
    }

    public void Fail(String message) {
        throw new IllegalStateException(message);
    }

    public float FailFloat() {
        throw new ArithmeticException("no float today");
    }

    // The listener is called from a new thread, as a plugin answers.
    public void Answer(final int number, final String text) {
        new Thread(new Runnable() {
            @Override
            public void run() {
                listener.OnEcho(number, text, 0.25f, true, null);
            }
        }, "probe-answer").start();
    }

    // Calls the listener count times in a row from one new thread and waits for it.
    public void Burst(final int count) throws InterruptedException {
        Thread t = new Thread(new Runnable() {
            @Override
            public void run() {
                for (int i = 0; i < count; ++i) listener.OnEcho(i, "burst", 1f, false, null);
            }
        }, "probe-burst");
        t.start();
        t.join();
    }

    private static synchronized void record(String line) {
        if (log.length() > 0) log.append('\n');
        log.append(line);
    }

    // What was recorded since the last take.
    public static synchronized String take() {
        String out = log.toString();
        log.setLength(0);
        return out;
    }
}
