#ifdef __ANDROID__
// On Android the VM and the activity are SDL's.
#include <SDL_system.h>

#include "platform/java/jni_bridge.h"

namespace eng::jni {

JavaVM* vm() {
  static JavaVM* v = [] {
    JavaVM* out = nullptr;
    // SDL's own thread is a Java thread; asking it for its environment attaches nothing new.
    if (auto* e = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv())) e->GetJavaVM(&out);
    return out;
  }();
  return v;
}

jobject newActivity(JNIEnv*) { return static_cast<jobject>(SDL_AndroidGetActivity()); }

}  // namespace eng::jni
#endif
