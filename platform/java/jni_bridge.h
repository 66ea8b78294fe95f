#pragma once
// The Java bridge over JNI. The same code runs on Android, where the VM and the activity come from SDL's
// activity, and on the desktop on a Java VM that the process starts (jvm_host.h). The proxies rely on
// com.tarn.engine.NativeInvocationHandler (android/), whose native method the bridge registers.
//
// Threads: create and call are made on a thread the VM knows (the main thread); from any other thread
// they are refused with one error line. Proxies are called on the Java side's threads. Every Java
// exception is logged, cleared, and reported as a failed call (null object, 0 result); every call runs
// in a local frame of its own, so no local reference outlives it.
#if defined(__ANDROID__) || defined(NS_JVM)
#include <jni.h>

#include "platform/java/java_bridge.h"

namespace eng {

class JniBridge : public JavaBridge {
 public:
  // Needs a running VM; without one (or without the handler class) every create fails with an error line.
  JniBridge();
  ~JniBridge() override;
  std::shared_ptr<JavaObject> create(const std::string& className, const JavaArgs& args) override;
  bool ready() const { return ready_; }

 private:
  bool ready_ = false;
};

namespace jni {

// The VM of this process, or null.
JavaVM* vm();
// The JNI environment of this thread, or null when the VM does not know the thread.
JNIEnv* currentEnv();
// A new local reference to the current activity (null when there is none).
jobject newActivity(JNIEnv* e);

// The native side of NativeInvocationHandler.nativeInvoke: runs the proxy registered under the handle.
// A call whose environment is not the calling thread's own (a thread the VM does not know, or an
// environment carried over from another thread) is refused with one error line.
void onProxyCall(JNIEnv* e, jclass, jlong handle, jstring method, jobjectArray args);

}  // namespace jni
}  // namespace eng
#endif
