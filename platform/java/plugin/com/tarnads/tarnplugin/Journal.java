package com.tarnads.tarnplugin;

import java.util.ArrayList;
import java.util.List;

// Every call the plugin received, one line each ("TarnAds.Load(id-1, 2)"), for the engine's own checks.
public final class Journal {
    private static final List<String> entries = new ArrayList<>();

    private Journal() {}

    public static synchronized void add(String object, String method, Object... args) {
        StringBuilder b = new StringBuilder(object).append('.').append(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) b.append(", ");
            b.append(args[i]);
        }
        entries.add(b.append(')').toString());
    }

    // The lines since the last take, joined by newlines.
    public static synchronized String take() {
        String out = String.join("\n", entries);
        entries.clear();
        return out;
    }
}
