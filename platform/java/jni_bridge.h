#pragma once
// The Java bridge over JNI (Android builds only). The VM and the activity come from SDL's Android
// activity; the proxies rely on com.tarn.engine.NativeInvocationHandler (android/), shipped with the app.
#ifdef __ANDROID__
#include <jni.h>

#include "platform/java/java_bridge.h"

namespace eng {

class JniBridge : public JavaBridge {
 public:
  JniBridge();
  ~JniBridge() override;
  std::shared_ptr<JavaObject> create(const std::string& className, const JavaArgs& args) override;
};

}  // namespace eng
#endif
