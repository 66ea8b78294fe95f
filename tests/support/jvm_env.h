#pragma once
// The process's one Java VM for the tests that run the JNI bridge: started on first use on the main
// thread, under -Xcheck:jni, with the plugin's jar and the tests' own jars on the class path. Every line
// the VM prints is kept, so a test can fail on the checker's warnings (local references beyond the
// frame's capacity, a JNI call with an exception pending).
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/java/jni_bridge.h"
#include "platform/java/jvm_host.h"

namespace testsupport {

struct JvmOutput {
  std::mutex mutex;
  std::vector<std::string> lines;
};

inline JvmOutput& jvmOutput() {
  static JvmOutput out;
  return out;
}

inline bool startTestJvm(const std::vector<std::string>& jars, std::vector<std::string> options = {}) {
  eng::JvmSettings s;
  s.classPath = jars;
  s.options = std::move(options);
  s.options.push_back("-Xcheck:jni");
  s.output = [](const std::string& line) {
    std::lock_guard lock(jvmOutput().mutex);
    jvmOutput().lines.push_back(line);
  };
  return eng::startJvm(s);
}

inline void clearJvmOutput() {
  std::lock_guard lock(jvmOutput().mutex);
  jvmOutput().lines.clear();
}

// The checker's complaints since the last clear.
inline std::vector<std::string> jniWarnings() {
  std::lock_guard lock(jvmOutput().mutex);
  std::vector<std::string> out;
  for (auto& l : jvmOutput().lines)
    if (l.find("WARNING") != std::string::npos || l.find("FATAL") != std::string::npos) out.push_back(l);
  return out;
}

}  // namespace testsupport
