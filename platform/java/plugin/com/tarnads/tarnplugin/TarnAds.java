package com.tarnads.tarnplugin;

import android.app.Activity;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.nio.charset.Charset;
import java.util.UUID;

// A stand-in for the studio's plugin: the same class, calls and callbacks, answering on its own threads
// after short delays. Settings: Plugin.text.
public final class TarnAds {
    private static final String CLIENT_ID_FILE = "tarn_plugin_client_id";
    private static String knownClientId;  // without a data folder the id lasts as long as the process
    private final IOnClient listener;
    private volatile int orientation;

    public TarnAds(Activity activity, IOnClient listener, boolean isTesting, int contentRating) {
        this.listener = listener;
        Journal.add("TarnAds", "<init>", activity != null ? "activity" : "null", listener != null ? "listener" : "null",
                isTesting, contentRating);
        Plugin.setCrashListener(listener);
        double crashAfter = Plugin.number("crash_after", 0);
        if (crashAfter > 0) {
            Plugin.later(crashAfter, new Runnable() {
                @Override
                public void run() {
                    throw new IllegalStateException("stand-in plugin: a simulated failure on a plugin thread");
                }
            });
        }
    }

    public void GetClientID() {
        Journal.add("TarnAds", "GetClientID");
        final String id = Plugin.flag("client_id_empty", false) ? "" : clientId();
        final int type = (int) Plugin.number("client_type", 2);
        final String bundle = Plugin.text("bundle_code", "1");
        Plugin.later(Plugin.number("client_id_delay", 0.2), new Runnable() {
            @Override
            public void run() {
                listener.OnGetClientID(type, id, osVersion(), bundle);
            }
        });
    }

    public void GetInstallRefferer(int storeType) {
        Journal.add("TarnAds", "GetInstallRefferer", storeType);
        final String referrer = Plugin.text("install_referrer", "utm_source=desktop&utm_medium=none");
        Plugin.later(Plugin.number("referrer_delay", 0.2), new Runnable() {
            @Override
            public void run() {
                listener.OnGetInstallRefferer(referrer);
            }
        });
    }

    public void AddNetworkInit(int network, String appId) {
        Journal.add("TarnAds", "AddNetworkInit", network, appId);
        Plugin.setNetworkReady(network);
    }

    // 1 to 4 turn the screen; any other value keeps the orientation it has.
    public void ChangeOrientation(int screenOrientation) {
        Journal.add("TarnAds", "ChangeOrientation", screenOrientation);
        if (screenOrientation >= 1 && screenOrientation <= 4) orientation = screenOrientation;
        final int now = orientation;
        Plugin.later(Plugin.number("orientation_delay", 0.1), new Runnable() {
            @Override
            public void run() {
                listener.OnChangeOrientation(now);
            }
        });
    }

    // Pixels; without a configured height, 8 % of the screen height the engine reported.
    public float BannerGetHeight() {
        Journal.add("TarnAds", "BannerGetHeight");
        double h = Plugin.number("banner_height", 0);
        return (float) (h > 0 ? h : Plugin.number("screen_height", 720) * 0.08);
    }

    public void AppQuit() {
        Journal.add("TarnAds", "AppQuit");
    }

    private static String osVersion() {
        return System.getProperty("os.name") + " " + System.getProperty("os.version");
    }

    // Kept in the engine's data folder when it names one, so the id stays the same between runs.
    private static synchronized String clientId() {
        if (knownClientId == null) knownClientId = readOrMakeClientId();
        return knownClientId;
    }

    private static String readOrMakeClientId() {
        String dir = Plugin.text("data_dir", "");
        File file = dir.isEmpty() ? null : new File(dir, CLIENT_ID_FILE);
        Charset utf8 = Charset.forName("UTF-8");
        if (file != null && file.isFile()) {
            // A few hundred characters at most: a damaged or huge file is replaced, not read whole.
            try (InputStreamReader r = new InputStreamReader(new FileInputStream(file), utf8)) {
                char[] buf = new char[256];
                int n = r.read(buf);
                String id = n > 0 ? new String(buf, 0, n).trim() : "";
                if (!id.isEmpty() && id.length() < buf.length && id.indexOf('\n') < 0) return id;
            } catch (Exception e) {
                // an unreadable file is replaced below
            }
        }
        String id = UUID.randomUUID().toString();
        if (file != null) {
            try (OutputStream o = new FileOutputStream(file)) {
                o.write((id + "\n").getBytes(utf8));
            } catch (Exception e) {
                System.err.println("stand-in plugin: the client id could not be stored: " + e);
            }
        }
        return id;
    }
}
