/*
 * Holds the one bridge of the process and the typed readers for argument lists. javaBridge()
 * builds the bridge on first use: JNI on Android, elsewhere whatever tarn.plugin.backend selects,
 * with the C++ plugin as the fallback for each choice that does not work out.
 */
#include "platform/java/java_bridge.h"

#include <mutex>

#include "platform/app/config.h"
#include "platform/core/log.h"
#include "platform/java/desktop_plugin.h"
#if defined(__ANDROID__) || defined(NS_JVM)
#include "platform/java/jni_bridge.h"
#endif
#if defined(NS_JVM) && !defined(__ANDROID__)
#include "platform/java/jvm_host.h"
#endif

namespace eng {
namespace {

// Guards g_bridge and stays locked while the bridge is being built, so code run by that
// construction must not call javaBridge() itself.
std::mutex g_mutex;
std::shared_ptr<JavaBridge> g_bridge;

template <class T>
const T* argAt(const JavaArgs& a, size_t i) {
  // The stored type must match exactly, with no conversion: an int32_t 5 read by argFloat gives
  // the default.
  return i < a.size() ? std::get_if<T>(&a[i]) : nullptr;
}

#if !defined(__ANDROID__)
// The C++ stand-in unless the configuration asks for the Java one on a desktop Java VM.
std::shared_ptr<JavaBridge> desktopBridge() {
  std::string backend = config().getString("tarn.plugin.backend", "cpp");
  if (backend == "jvm") {
#ifdef NS_JVM
    JvmSettings s;
    s.options = config().getStrings("tarn.plugin.jvm_options");  // such as "-Xcheck:jni"
    for (std::string& p : pluginProperties()) s.options.push_back(std::move(p));
    if (startJvm(s)) {
      auto jni = std::make_shared<JniBridge>();
      if (jni->ready()) return jni;
    }
    logError("java bridge: the Java VM could not be used; the C++ stand-in plugin answers instead");
#else
    logError("java bridge: this build has no Java VM (NS_JVM off); the C++ stand-in plugin answers instead");
#endif
  } else if (backend != "cpp") {
    logError("java bridge: unknown tarn.plugin.backend '%s'; the C++ stand-in plugin answers", backend.c_str());
  }
  // Must be owned by a shared_ptr, because create() calls shared_from_this().
  return std::make_shared<DesktopPlugin>(DesktopPluginSettings::fromConfig());
}
#endif

}  // namespace

bool argBool(const JavaArgs& a, size_t i, bool def) {
  auto* v = argAt<bool>(a, i);
  return v ? *v : def;
}
int32_t argInt(const JavaArgs& a, size_t i, int32_t def) {
  auto* v = argAt<int32_t>(a, i);
  return v ? *v : def;
}
float argFloat(const JavaArgs& a, size_t i, float def) {
  auto* v = argAt<float>(a, i);
  return v ? *v : def;
}
std::string argString(const JavaArgs& a, size_t i, const std::string& def) {
  auto* v = argAt<std::string>(a, i);
  return v ? *v : def;
}
std::shared_ptr<JavaProxy> argProxy(const JavaArgs& a, size_t i) {
  auto* v = argAt<std::shared_ptr<JavaProxy>>(a, i);
  return v ? *v : nullptr;
}

JavaBridge& javaBridge() {
  std::lock_guard lock(g_mutex);
  if (!g_bridge) {
#ifdef __ANDROID__
    g_bridge = std::make_shared<JniBridge>();
#else
    g_bridge = desktopBridge();
#endif
  }
  return *g_bridge;
}

// After a null, the next javaBridge() call finds no bridge and builds one again. References handed
// out earlier do not keep the replaced bridge alive.
void setJavaBridge(std::shared_ptr<JavaBridge> bridge) {
  std::lock_guard lock(g_mutex);
  g_bridge = std::move(bridge);
}

}  // namespace eng
