package android.app;

// The desktop Java VM has no Android: an empty class of that name lets the plugin's constructor keep the
// signature it has on a device. Not part of the Android build.
public class Activity {}
