package com.tarnads.tarnplugin;

import java.util.ArrayDeque;

// The calls the plugin received, one line each ("TarnAds.Load(id-1, 2)"), for the engine's own checks.
// Only the latest lines are kept: on a device nobody takes them.
public final class Journal {
    private static final int KEPT = 1000;
    private static final ArrayDeque<String> entries = new ArrayDeque<>();

    private Journal() {}

    public static synchronized void add(String object, String method, Object... args) {
        StringBuilder b = new StringBuilder(object).append('.').append(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) b.append(", ");
            b.append(args[i]);
        }
        if (entries.size() == KEPT) entries.removeFirst();
        entries.addLast(b.append(')').toString());
    }

    // The lines since the last take, joined by newlines.
    public static synchronized String take() {
        String out = String.join("\n", entries);
        entries.clear();
        return out;
    }
}
