#pragma once
// The desktop's Java VM, so that the JNI bridge (jni_bridge.h) runs here exactly as on Android. The
// process starts at most one VM (a VM cannot be made twice in a process) from the JDK found at build
// time, with the stand-in plugin's jar of this build on its class path and an instance of the
// desktop's android.app.Activity stand-in as the activity.
//
// Threads: start on the main thread, which stays attached to the VM. Failure: false with one error line.
#include <functional>
#include <string>
#include <vector>

namespace eng {

struct JvmSettings {
  std::vector<std::string> classPath;  // empty: the stand-in plugin's jar of this build
  std::vector<std::string> options;    // further VM options: "-Xcheck:jni", "-Dname=value"
  // The VM's own messages, one line each (-Xcheck:jni warnings among them); empty: stderr.
  std::function<void(const std::string&)> output;
};

// True when the VM runs, also when it was already running (the settings are then not used).
bool startJvm(const JvmSettings& settings);
bool jvmRunning();
// The stand-in plugin's jar of this build (environment NS_PLUGIN_JAR overrides it).
std::string pluginJarPath();
// The plugin's settings from eng::config(): every value under "tarn.plugin" as a system property of
// that name, plus tarn.plugin.data_dir (the data folder) and tarn.plugin.screen_height.
std::vector<std::string> pluginProperties();

}  // namespace eng
