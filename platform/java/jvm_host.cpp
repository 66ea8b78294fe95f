/*
 * Starts the Java VM of a desktop process and keeps it, with one activity object, in globals that
 * the jni functions at the end hand to the bridge. startJvm loads the VM library, stores the
 * output callback, builds the options, creates the VM and then makes the activity, in that order.
 * Text printed by the VM comes back through vmOutput, which cuts it into lines for the callback.
 * pluginProperties turns configuration values into VM options that a caller can pass in.
 */
#if defined(NS_JVM) && !defined(__ANDROID__)
#include "platform/java/jvm_host.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "platform/app/app.h"
#include "platform/app/config.h"
#include "platform/core/log.h"
#include "platform/io/files.h"
#include "platform/java/jni_bridge.h"

namespace eng {
namespace {

JavaVM* g_vm = nullptr;
// A global reference, so it outlives the native call that made it and works on any attached
// thread.
jobject g_activity = nullptr;
// Guards g_output and g_pending, since the VM may print from its own threads. The callback runs
// with it held, so it must not make the VM print on the same thread.
std::mutex g_mutex;
std::function<void(const std::string&)> g_output;
std::string g_pending;  // output text up to the next newline

jint JNICALL vmOutput(FILE* fp, const char* format, va_list args) {
  char buf[2048];
  int n = std::vsnprintf(buf, sizeof buf, format, args);
  if (n < 0) return n;
  std::lock_guard lock(g_mutex);
  if (!g_output) return std::fputs(buf, fp ? fp : stderr) < 0 ? -1 : n;
  g_pending += buf;
  // One call may carry several lines or part of one: "a\nb\nc" delivers "a" and "b" and leaves "c"
  // for the next call.
  for (size_t nl; (nl = g_pending.find('\n')) != std::string::npos;) {
    g_output(g_pending.substr(0, nl));
    g_pending.erase(0, nl + 1);
  }
  return n;
}

using CreateVm = jint(JNICALL*)(JavaVM**, void**, void*);

CreateVm loadCreateVm() {
  const char* env = std::getenv("NS_LIBJVM");
  std::string path = env && *env ? env : NS_LIBJVM;
  // The library is never closed, because the returned function and the VM live in it.
  void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!lib) {
    logError("jvm: cannot load %s: %s", path.c_str(), dlerror());
    return nullptr;
  }
  auto fn = reinterpret_cast<CreateVm>(dlsym(lib, "JNI_CreateJavaVM"));
  if (!fn) logError("jvm: %s has no JNI_CreateJavaVM", path.c_str());
  return fn;
}

bool makeActivity(JNIEnv* e) {
  jclass cls = e->FindClass("android/app/Activity");
  if (!cls || e->ExceptionCheck()) {
    // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed until it
    // is cleared.
    e->ExceptionClear();
    logError("jvm: the class path has no android.app.Activity stand-in");
    return false;
  }
  jmethodID init = e->GetMethodID(cls, "<init>", "()V");
  jobject a = init ? e->NewObject(cls, init) : nullptr;
  if (!a || e->ExceptionCheck()) {
    e->ExceptionClear();
    e->DeleteLocalRef(cls);
    logError("jvm: the activity stand-in could not be made");
    return false;
  }
  g_activity = e->NewGlobalRef(a);
  e->DeleteLocalRef(a);
  e->DeleteLocalRef(cls);
  return true;
}

// "tarn.plugin.networks.admob.fill=0.5" for every scalar below the path.
void addProperties(const Config& c, const std::string& path, std::vector<std::string>& out) {
  for (const std::string& key : c.keys(path)) {
    std::string p = path + "." + key;
    std::string json = c.getJson(p);
    if (json.empty()) continue;
    // The first character of the JSON text tells the type: objects are descended into, strings go
    // out without quotes, arrays are skipped, and numbers or booleans are passed as written.
    if (json[0] == '{')
      addProperties(c, p, out);
    else if (json[0] == '"')
      out.push_back("-D" + p + "=" + c.getString(p));
    else if (json[0] != '[')
      out.push_back("-D" + p + "=" + json);
  }
}

}  // namespace

std::string pluginJarPath() {
  const char* env = std::getenv("NS_PLUGIN_JAR");
  return env && *env ? env : NS_PLUGIN_JAR;
}

std::vector<std::string> pluginProperties() {
  std::vector<std::string> out;
  addProperties(config(), "tarn.plugin", out);
  out.push_back("-Dtarn.plugin.data_dir=" + dataFiles().dir());
  out.push_back("-Dtarn.plugin.screen_height=" + std::to_string(app::screenSize().height));
  return out;
}

bool jvmRunning() { return g_vm != nullptr; }

bool startJvm(const JvmSettings& s) {
  if (g_vm) return true;
  CreateVm create = loadCreateVm();
  if (!create) return false;
  {
    // Set before the VM is created, so that messages printed during the start already reach the
    // callback.
    std::lock_guard lock(g_mutex);
    g_output = s.output;
  }
  std::string classPath = "-Djava.class.path=";
  if (s.classPath.empty()) {
    classPath += pluginJarPath();
  } else {
    for (size_t i = 0; i < s.classPath.size(); ++i) classPath += (i ? ":" : "") + s.classPath[i];
  }
  std::vector<std::string> texts = {classPath};
  texts.insert(texts.end(), s.options.begin(), s.options.end());
  std::vector<JavaVMOption> options;
  // The options point into the strings of texts, so texts must be complete before this loop and
  // stay unchanged until create returns.
  for (std::string& t : texts) options.push_back({t.data(), nullptr});
  options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&vmOutput)});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = jint(options.size());
  args.options = options.data();
  // An option the VM does not know makes the start fail instead of being dropped silently.
  args.ignoreUnrecognized = JNI_FALSE;
  JNIEnv* e = nullptr;
  jint rc = create(&g_vm, reinterpret_cast<void**>(&e), &args);
  if (rc != JNI_OK) {
    g_vm = nullptr;
    logError("jvm: the Java VM did not start (error %d)", int(rc));
    return false;
  }
  if (!makeActivity(e)) return false;
  // 18 is the length of "-Djava.class.path=", so only the path itself is logged.
  logInfo("jvm: started, class path %s", classPath.c_str() + 18);
  return true;
}

namespace jni {

JavaVM* vm() { return g_vm; }
jobject newActivity(JNIEnv* e) { return g_activity ? e->NewLocalRef(g_activity) : nullptr; }

}  // namespace jni
}  // namespace eng
#endif
