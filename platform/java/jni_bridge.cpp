#ifdef __ANDROID__
#include "platform/java/jni_bridge.h"

#include <SDL_system.h>

#include <map>
#include <mutex>

#include "platform/core/log.h"

namespace eng {
namespace {

JNIEnv* env() { return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv()); }

bool checkException(JNIEnv* e, const std::string& what) {
  if (!e->ExceptionCheck()) return false;
  e->ExceptionDescribe();
  e->ExceptionClear();
  logError("java bridge: %s failed with a Java exception", what.c_str());
  return true;
}

std::string slashed(std::string name) {
  for (char& c : name)
    if (c == '.') c = '/';
  return name;
}

// Proxies live as long as the process: the Java side may call them at any time until it lets go.
std::mutex g_proxyMutex;
std::map<jlong, std::shared_ptr<JavaProxy>> g_proxies;
jlong g_nextHandle = 1;

struct Classes {
  jobject loader = nullptr;  // the app's class loader (app classes cannot be found from native threads)
  jmethodID loadClass = nullptr;
  jclass integer = nullptr, floating = nullptr, boolean = nullptr, string = nullptr, clazz = nullptr;
  jmethodID intValue = nullptr, floatValue = nullptr, booleanValue = nullptr;
  jclass proxyClass = nullptr, handlerClass = nullptr;
  jmethodID newProxyInstance = nullptr, handlerInit = nullptr;
};
Classes g;

jclass globalClass(JNIEnv* e, const char* name) {
  jclass local = e->FindClass(name);
  if (!local) {
    checkException(e, name);
    return nullptr;
  }
  auto global = static_cast<jclass>(e->NewGlobalRef(local));
  e->DeleteLocalRef(local);
  return global;
}

jclass loadAppClass(JNIEnv* e, const std::string& dotted) {
  jstring name = e->NewStringUTF(dotted.c_str());
  auto cls = static_cast<jclass>(e->CallObjectMethod(g.loader, g.loadClass, name));
  e->DeleteLocalRef(name);
  if (checkException(e, "loading class " + dotted)) return nullptr;
  return cls;
}

std::string toString(JNIEnv* e, jstring s) {
  if (!s) return {};
  const char* chars = e->GetStringUTFChars(s, nullptr);
  std::string out = chars ? chars : "";
  if (chars) e->ReleaseStringUTFChars(s, chars);
  return out;
}

JavaValue fromJava(JNIEnv* e, jobject o) {
  if (!o) return std::monostate{};
  if (e->IsInstanceOf(o, g.integer)) return int32_t(e->CallIntMethod(o, g.intValue));
  if (e->IsInstanceOf(o, g.floating)) return e->CallFloatMethod(o, g.floatValue);
  if (e->IsInstanceOf(o, g.boolean)) return bool(e->CallBooleanMethod(o, g.booleanValue));
  if (e->IsInstanceOf(o, g.string)) return toString(e, static_cast<jstring>(o));
  return std::monostate{};
}

jobject makeProxy(JNIEnv* e, const std::shared_ptr<JavaProxy>& p) {
  jlong handle;
  {
    std::lock_guard lock(g_proxyMutex);
    handle = g_nextHandle++;
    g_proxies[handle] = p;
  }
  jclass iface = loadAppClass(e, p->interfaceName());
  if (!iface) return nullptr;
  jobject handler = e->NewObject(g.handlerClass, g.handlerInit, handle);
  jobjectArray ifaces = e->NewObjectArray(1, g.clazz, iface);
  jobject proxy = e->CallStaticObjectMethod(g.proxyClass, g.newProxyInstance, g.loader, ifaces, handler);
  e->DeleteLocalRef(ifaces);
  e->DeleteLocalRef(handler);
  e->DeleteLocalRef(iface);
  if (checkException(e, "making a proxy for " + p->interfaceName())) return nullptr;
  return proxy;
}

// Converts the arguments and builds the parameter part of the method signature; the local
// references made here are released by the caller through `locals`.
bool toJava(JNIEnv* e, const JavaArgs& args, std::vector<jvalue>& out, std::string& sig, std::vector<jobject>& locals) {
  out.clear();
  sig = "(";
  for (const JavaValue& v : args) {
    jvalue j{};
    if (auto* b = std::get_if<bool>(&v)) {
      j.z = *b ? JNI_TRUE : JNI_FALSE;
      sig += "Z";
    } else if (auto* i = std::get_if<int32_t>(&v)) {
      j.i = *i;
      sig += "I";
    } else if (auto* f = std::get_if<float>(&v)) {
      j.f = *f;
      sig += "F";
    } else if (auto* s = std::get_if<std::string>(&v)) {
      j.l = e->NewStringUTF(s->c_str());
      locals.push_back(j.l);
      sig += "Ljava/lang/String;";
    } else if (std::holds_alternative<JavaActivity>(v)) {
      j.l = static_cast<jobject>(SDL_AndroidGetActivity());
      locals.push_back(j.l);
      sig += "Landroid/app/Activity;";
    } else if (auto* p = std::get_if<std::shared_ptr<JavaProxy>>(&v)) {
      if (!*p) return false;
      j.l = makeProxy(e, *p);
      if (!j.l) return false;
      locals.push_back(j.l);
      sig += "L" + slashed((*p)->interfaceName()) + ";";
    } else {
      j.l = nullptr;
      sig += "Ljava/lang/Object;";
    }
    out.push_back(j);
  }
  sig += ")";
  return true;
}

void release(JNIEnv* e, std::vector<jobject>& locals) {
  for (jobject o : locals) e->DeleteLocalRef(o);
  locals.clear();
}

class JniObject : public JavaObject {
 public:
  JniObject(std::string name, jclass cls, jobject obj) : name_(std::move(name)), cls_(cls), obj_(obj) {}
  ~JniObject() override {
    JNIEnv* e = env();
    e->DeleteGlobalRef(obj_);
    e->DeleteGlobalRef(cls_);
  }
  const std::string& className() const override { return name_; }

  void call(const std::string& method, const JavaArgs& args) override {
    JNIEnv* e = env();
    std::vector<jvalue> v;
    std::vector<jobject> locals;
    std::string sig;
    if (!toJava(e, args, v, sig, locals)) return release(e, locals);
    jmethodID id = e->GetMethodID(cls_, method.c_str(), (sig + "V").c_str());
    if (!checkException(e, name_ + "." + method) && id) {
      e->CallVoidMethodA(obj_, id, v.data());
      checkException(e, name_ + "." + method);
    }
    release(e, locals);
  }

  float callFloat(const std::string& method, const JavaArgs& args) override {
    JNIEnv* e = env();
    std::vector<jvalue> v;
    std::vector<jobject> locals;
    std::string sig;
    float result = 0;
    if (toJava(e, args, v, sig, locals)) {
      jmethodID id = e->GetMethodID(cls_, method.c_str(), (sig + "F").c_str());
      if (!checkException(e, name_ + "." + method) && id) {
        result = e->CallFloatMethodA(obj_, id, v.data());
        if (checkException(e, name_ + "." + method)) result = 0;
      }
    }
    release(e, locals);
    return result;
  }

 private:
  std::string name_;
  jclass cls_;
  jobject obj_;
};

}  // namespace

JniBridge::JniBridge() {
  JNIEnv* e = env();
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  jclass activityClass = e->GetObjectClass(activity);
  jmethodID getLoader = e->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = e->CallObjectMethod(activity, getLoader);
  g.loader = e->NewGlobalRef(loader);
  jclass loaderClass = e->FindClass("java/lang/ClassLoader");
  g.loadClass = e->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  e->DeleteLocalRef(loaderClass);
  e->DeleteLocalRef(loader);
  e->DeleteLocalRef(activityClass);
  e->DeleteLocalRef(activity);

  g.integer = globalClass(e, "java/lang/Integer");
  g.floating = globalClass(e, "java/lang/Float");
  g.boolean = globalClass(e, "java/lang/Boolean");
  g.string = globalClass(e, "java/lang/String");
  g.clazz = globalClass(e, "java/lang/Class");
  g.intValue = e->GetMethodID(g.integer, "intValue", "()I");
  g.floatValue = e->GetMethodID(g.floating, "floatValue", "()F");
  g.booleanValue = e->GetMethodID(g.boolean, "booleanValue", "()Z");
  g.proxyClass = globalClass(e, "java/lang/reflect/Proxy");
  g.newProxyInstance =
      e->GetStaticMethodID(g.proxyClass, "newProxyInstance",
                           "(Ljava/lang/ClassLoader;[Ljava/lang/Class;Ljava/lang/reflect/InvocationHandler;)Ljava/lang/Object;");
  jclass handler = loadAppClass(e, "com.tarn.engine.NativeInvocationHandler");
  if (handler) {
    g.handlerClass = static_cast<jclass>(e->NewGlobalRef(handler));
    g.handlerInit = e->GetMethodID(g.handlerClass, "<init>", "(J)V");
    e->DeleteLocalRef(handler);
  }
  checkException(e, "starting the java bridge");
}

JniBridge::~JniBridge() = default;

std::shared_ptr<JavaObject> JniBridge::create(const std::string& className, const JavaArgs& args) {
  JNIEnv* e = env();
  jclass cls = loadAppClass(e, className);
  if (!cls) {
    logError("java bridge: no class '%s'", className.c_str());
    return nullptr;
  }
  std::vector<jvalue> v;
  std::vector<jobject> locals;
  std::string sig;
  jobject obj = nullptr;
  if (toJava(e, args, v, sig, locals)) {
    jmethodID init = e->GetMethodID(cls, "<init>", (sig + "V").c_str());
    if (!checkException(e, className + " constructor") && init) {
      obj = e->NewObjectA(cls, init, v.data());
      if (checkException(e, className + " constructor")) obj = nullptr;
    }
  }
  release(e, locals);
  if (!obj) {
    e->DeleteLocalRef(cls);
    logError("java bridge: '%s' could not be made", className.c_str());
    return nullptr;
  }
  auto globalCls = static_cast<jclass>(e->NewGlobalRef(cls));
  jobject globalObj = e->NewGlobalRef(obj);
  e->DeleteLocalRef(obj);
  e->DeleteLocalRef(cls);
  return std::make_shared<JniObject>(className, globalCls, globalObj);
}

}  // namespace eng

// Called by NativeInvocationHandler on the thread the Java side calls from.
extern "C" JNIEXPORT void JNICALL Java_com_tarn_engine_NativeInvocationHandler_nativeInvoke(JNIEnv* e, jclass,
                                                                                         jlong handle, jstring method,
                                                                                         jobjectArray args) {
  std::shared_ptr<eng::JavaProxy> proxy;
  {
    std::lock_guard lock(eng::g_proxyMutex);
    auto it = eng::g_proxies.find(handle);
    if (it != eng::g_proxies.end()) proxy = it->second;
  }
  if (!proxy) return;
  eng::JavaArgs converted;
  jsize n = args ? e->GetArrayLength(args) : 0;
  for (jsize i = 0; i < n; ++i) {
    jobject a = e->GetObjectArrayElement(args, i);
    converted.push_back(eng::fromJava(e, a));
    if (a) e->DeleteLocalRef(a);
  }
  proxy->invoke(eng::toString(e, method), converted);
}
#endif
