/*
 * Carries calls both ways between C++ and a Java VM through JNI. The first JniBridge runs start()
 * once, which fills the shared class and method table g and registers the native callback;
 * everything else depends on that. Going out, create() and JniObject convert the arguments, build
 * a signature from their types, and look up the Java method by it. Coming back, a Java handler
 * holds only a number, which onProxyCall looks up in the proxy table to find the C++ listener.
 * Java exceptions are cleared and logged on the C++ side.
 */
#if defined(__ANDROID__) || defined(NS_JVM)
#include "platform/java/jni_bridge.h"

#include <map>
#include <mutex>

#include "platform/core/log.h"

namespace eng {
namespace jni {
namespace {

// Written with dots because ClassLoader.loadClass expects them; FindClass and method signatures
// use slashes instead.
constexpr const char* kHandlerClass = "com.tarn.engine.NativeInvocationHandler";

// Clears a pending exception and returns its text, or "" when none is pending.
std::string takeException(JNIEnv* e) {
  if (!e->ExceptionCheck()) return {};
  jthrowable t = e->ExceptionOccurred();
  // Has to come before the lookups below, since JNI allows hardly any calls while an exception is
  // pending. The local reference t keeps the exception object usable.
  e->ExceptionClear();
  std::string text = "a Java exception";
  jclass cls = e->GetObjectClass(t);
  jmethodID toString = e->GetMethodID(cls, "toString", "()Ljava/lang/String;");
  if (toString) {
    auto s = static_cast<jstring>(e->CallObjectMethod(t, toString));
    if (e->ExceptionCheck()) {
      // toString() can throw as well; that second exception is dropped and the general text stays.
      e->ExceptionClear();
    } else if (s) {
      const char* chars = e->GetStringUTFChars(s, nullptr);
      if (chars) {
        text = chars;
        e->ReleaseStringUTFChars(s, chars);
      }
      e->DeleteLocalRef(s);
    }
  } else {
    e->ExceptionClear();
  }
  e->DeleteLocalRef(cls);
  e->DeleteLocalRef(t);
  return text;
}

// True (with one error line) when the last JNI call threw.
bool failed(JNIEnv* e, const std::string& what) {
  // Call this right after the JNI call it checks, before making another one, because it also
  // clears the exception.
  std::string ex = takeException(e);
  if (ex.empty()) return false;
  logError("java bridge: %s: %s", what.c_str(), ex.c_str());
  return true;
}

// Every local reference made inside goes when the frame ends, on every path.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* e, jint capacity) : e_(e), ok_(e->PushLocalFrame(capacity) == 0) {
    // A failed push leaves an exception pending, which would spoil the caller's next JNI call. No
    // frame exists then, so the destructor must not pop one.
    if (!ok_) takeException(e);
  }
  ~LocalFrame() {
    // Null means that no local reference is carried out of the frame, so whatever must survive has
    // to be made global first.
    if (ok_) e_->PopLocalFrame(nullptr);
  }
  bool ok() const { return ok_; }

 private:
  JNIEnv* e_;
  bool ok_;
};

std::string toString(JNIEnv* e, jstring s) {
  if (!s) return {};
  const char* chars = e->GetStringUTFChars(s, nullptr);
  if (!chars) {
    takeException(e);
    return {};
  }
  std::string out = chars;
  e->ReleaseStringUTFChars(s, chars);
  return out;
}

// A signature needs this form: "com.example.IListener" becomes "com/example/IListener".
std::string slashed(std::string name) {
  for (char& c : name)
    if (c == '.') c = '/';
  return name;
}

// Globals made once by the bridge's constructor, on the main thread.
struct Classes {
  jobject loader = nullptr;  // the app's class loader: app classes cannot be found by name from other threads
  jmethodID loadClass = nullptr;
  // Being global references, these also keep their classes loaded, and the method ids below are
  // valid only as long as that holds.
  jclass integer = nullptr, floating = nullptr, boolean = nullptr, string = nullptr, clazz = nullptr;
  jmethodID intValue = nullptr, floatValue = nullptr, booleanValue = nullptr;
  jclass proxyClass = nullptr, handlerClass = nullptr;
  jmethodID newProxyInstance = nullptr, handlerInit = nullptr;
};
Classes g;
std::once_flag g_once;
bool g_ready = false;

// Proxies live as long as the process: the Java side may call them at any time until it lets go, also
// from its threads while the process exits, so the table is never destroyed.
struct Proxies {
  std::mutex mutex;
  std::map<jlong, std::shared_ptr<JavaProxy>> byHandle;
  // Handles count up from 1 and are not reused, so an old Java handler can never reach a different
  // proxy.
  jlong next = 1;
};
Proxies& proxies() {
  static auto* p = new Proxies;
  return *p;
}

jclass globalClass(JNIEnv* e, const char* name) {
  jclass local = e->FindClass(name);
  if (failed(e, std::string("finding ") + name) || !local) return nullptr;
  auto global = static_cast<jclass>(e->NewGlobalRef(local));
  e->DeleteLocalRef(local);
  return global;
}

// A local reference to an app class, or null with one error line.
jclass loadAppClass(JNIEnv* e, const std::string& dotted) {
  jstring name = e->NewStringUTF(dotted.c_str());
  if (failed(e, "naming class " + dotted)) return nullptr;
  auto cls = static_cast<jclass>(e->CallObjectMethod(g.loader, g.loadClass, name));
  e->DeleteLocalRef(name);
  if (failed(e, "loading class " + dotted)) return nullptr;
  return cls;
}

bool start(JNIEnv* e) {
  // Releases the local references made during start on each return; what is needed later goes into
  // g as a global reference.
  LocalFrame frame(e, 16);
  if (!frame.ok()) return false;
  jobject activity = newActivity(e);
  if (!activity) {
    logError("java bridge: there is no activity");
    return false;
  }
  // The activity's own class loader finds the app's classes, the plugin's among them.
  jclass activityClass = e->GetObjectClass(activity);
  jclass classClass = e->FindClass("java/lang/Class");
  if (failed(e, "finding java/lang/Class")) return false;
  jmethodID getLoader = e->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  if (failed(e, "Class.getClassLoader")) return false;
  // activityClass is itself a java.lang.Class object, so getClassLoader is called on it and not on
  // the activity.
  jobject loader = e->CallObjectMethod(activityClass, getLoader);
  if (failed(e, "the activity's class loader") || !loader) return false;
  g.loader = e->NewGlobalRef(loader);
  jclass loaderClass = e->FindClass("java/lang/ClassLoader");
  if (failed(e, "finding java/lang/ClassLoader")) return false;
  g.loadClass = e->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  if (failed(e, "ClassLoader.loadClass")) return false;

  g.integer = globalClass(e, "java/lang/Integer");
  g.floating = globalClass(e, "java/lang/Float");
  g.boolean = globalClass(e, "java/lang/Boolean");
  g.string = globalClass(e, "java/lang/String");
  g.clazz = globalClass(e, "java/lang/Class");
  g.proxyClass = globalClass(e, "java/lang/reflect/Proxy");
  if (!g.integer || !g.floating || !g.boolean || !g.string || !g.clazz || !g.proxyClass) return false;
  g.intValue = e->GetMethodID(g.integer, "intValue", "()I");
  g.floatValue = e->GetMethodID(g.floating, "floatValue", "()F");
  g.booleanValue = e->GetMethodID(g.boolean, "booleanValue", "()Z");
  g.newProxyInstance = e->GetStaticMethodID(
      g.proxyClass, "newProxyInstance",
      "(Ljava/lang/ClassLoader;[Ljava/lang/Class;Ljava/lang/reflect/InvocationHandler;)Ljava/lang/Object;");
  if (failed(e, "the boxed types and Proxy")) return false;

  // Works only now that g.loader and g.loadClass are set, as loadAppClass goes through both.
  jclass handler = loadAppClass(e, kHandlerClass);
  if (!handler) return false;
  g.handlerClass = static_cast<jclass>(e->NewGlobalRef(handler));
  // The constructor takes one long, the proxy's handle in the table.
  g.handlerInit = e->GetMethodID(g.handlerClass, "<init>", "(J)V");
  if (failed(e, "the handler's constructor")) return false;
  // Registered rather than found by symbol name: on the desktop the method lives in the executable.
  JNINativeMethod method{const_cast<char*>("nativeInvoke"),
                         const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)V"),
                         reinterpret_cast<void*>(&onProxyCall)};
  // The registered signature must stay in step with onProxyCall: J, String and Object[] are its
  // handle, method and args parameters.
  e->RegisterNatives(g.handlerClass, &method, 1);
  return !failed(e, "registering the handler's native method");
}

// The JNI environment of this thread for a call, or null with one error line.
JNIEnv* callerEnv(const std::string& what) {
  JNIEnv* e = currentEnv();
  if (!e) logError("java bridge: %s refused: called on a thread the Java VM does not know", what.c_str());
  return e;
}

JavaValue fromJava(JNIEnv* e, jobject o) {
  // A null gives an empty value, and so does an object of a class not tested below, such as a
  // Long. The typed readers then return their defaults.
  if (!o) return std::monostate{};
  JavaValue v = std::monostate{};
  if (e->IsInstanceOf(o, g.integer))
    v = int32_t(e->CallIntMethod(o, g.intValue));
  else if (e->IsInstanceOf(o, g.floating))
    v = e->CallFloatMethod(o, g.floatValue);
  else if (e->IsInstanceOf(o, g.boolean))
    v = bool(e->CallBooleanMethod(o, g.booleanValue));
  else if (e->IsInstanceOf(o, g.string))
    v = toString(e, static_cast<jstring>(o));
  if (failed(e, "reading a callback argument")) return std::monostate{};
  return v;
}

// A local reference to a new Java object implementing the proxy's interface, or null.
jobject makeProxy(JNIEnv* e, const std::shared_ptr<JavaProxy>& p) {
  if (!g.handlerClass) return nullptr;
  jclass iface = loadAppClass(e, p->interfaceName());
  if (!iface) return nullptr;
  jlong handle;
  {
    Proxies& all = proxies();
    std::lock_guard lock(all.mutex);
    // The first proxy gets handle 1, its Java handler is built with 1 and passes 1 back on each
    // call. The entry is stored before the handler exists, so no callback can come too early. The
    // lock ends before any Java code runs, because onProxyCall takes the same one.
    handle = all.next++;
    all.byHandle[handle] = p;
  }
  jobject handler = e->NewObject(g.handlerClass, g.handlerInit, handle);
  if (failed(e, "making a handler for " + p->interfaceName())) return nullptr;
  jobjectArray ifaces = e->NewObjectArray(1, g.clazz, iface);
  if (failed(e, "making a proxy for " + p->interfaceName())) return nullptr;
  jobject proxy = e->CallStaticObjectMethod(g.proxyClass, g.newProxyInstance, g.loader, ifaces, handler);
  if (failed(e, "making a proxy for " + p->interfaceName())) return nullptr;
  return proxy;
}

// Converts the arguments (local references, released with the caller's frame) and builds the parameter
// part of the method signature.
bool toJava(JNIEnv* e, const JavaArgs& args, std::vector<jvalue>& out, std::string& sig) {
  // An activity, a proxy for com.example.IListener and an int give
  // "(Landroid/app/Activity;Lcom/example/IListener;I)", to which the caller adds the return type.
  // JNI matches signatures literally, so the Java parameters must be declared with exactly these
  // types.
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
      if (failed(e, "making a string argument")) return false;
      sig += "Ljava/lang/String;";
    } else if (std::holds_alternative<JavaActivity>(v)) {
      j.l = newActivity(e);
      sig += "Landroid/app/Activity;";
    } else if (auto* p = std::get_if<std::shared_ptr<JavaProxy>>(&v)) {
      // Refused because a null proxy has no interface name to put in the signature.
      if (!*p) return false;
      j.l = makeProxy(e, *p);
      if (!j.l) return false;
      sig += "L" + slashed((*p)->interfaceName()) + ";";
    } else {
      // An empty value goes out as a Java null and matches only a parameter declared as Object.
      j.l = nullptr;
      sig += "Ljava/lang/Object;";
    }
    out.push_back(j);
  }
  sig += ")";
  return true;
}

// Room for the arguments and the few references each step makes.
jint frameCapacity(const JavaArgs& args) { return jint(16 + 4 * args.size()); }

class JniObject : public JavaObject {
 public:
  // Takes over both global references; the destructor deletes them.
  JniObject(std::string name, jclass cls, jobject obj) : name_(std::move(name)), cls_(cls), obj_(obj) {}
  ~JniObject() override {
    JNIEnv* e = currentEnv();
    bool attached = false;
    JavaVM* v = vm();
    // A last owner on a thread the VM does not know still releases the globals.
    if (!e && v && v->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) == JNI_OK) attached = true;
    if (!e) return;
    e->DeleteGlobalRef(obj_);
    e->DeleteGlobalRef(cls_);
    // Only undoes the attachment made above. Detaching a thread that was already attached would
    // take away the environment its other code still uses.
    if (attached) v->DetachCurrentThread();
  }
  const std::string& className() const override { return name_; }

  void call(const std::string& method, const JavaArgs& args) override { invoke(method, args, 'V'); }

  float callFloat(const std::string& method, const JavaArgs& args) override {
    jvalue r = invoke(method, args, 'F');
    return r.f;
  }

 private:
  // The result is zero when the call failed.
  jvalue invoke(const std::string& method, const JavaArgs& args, char result) {
    jvalue r{};
    std::string what = name_ + "." + method;
    JNIEnv* e = callerEnv(what);
    if (!e) return r;
    LocalFrame frame(e, frameCapacity(args));
    if (!frame.ok()) return r;
    std::vector<jvalue> v;
    std::string sig;
    if (!toJava(e, args, v, sig)) return r;
    // The result letter completes the signature and also selects the call below: BannerGetHeight
    // without arguments is looked up as "()F".
    jmethodID id = e->GetMethodID(cls_, method.c_str(), (sig + result).c_str());
    if (failed(e, what + sig + result) || !id) return r;
    if (result == 'F')
      r.f = e->CallFloatMethodA(obj_, id, v.data());
    else
      e->CallVoidMethodA(obj_, id, v.data());
    // A value returned by a call that threw means nothing, so it is reset to zero.
    if (failed(e, what)) r = jvalue{};
    return r;
  }

  std::string name_;
  jclass cls_;
  jobject obj_;
};

}  // namespace

JNIEnv* currentEnv() {
  JavaVM* v = vm();
  JNIEnv* e = nullptr;
  // GetEnv does not attach the thread; it fails on one that is not attached, and that gives null
  // here.
  if (!v || v->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) != JNI_OK) return nullptr;
  return e;
}

void onProxyCall(JNIEnv* e, jclass, jlong handle, jstring method, jobjectArray args) {
  // A JNIEnv belongs to one thread, so e must be the environment the VM reports for the current
  // one.
  if (!e || currentEnv() != e) {
    logError("java bridge: a callback from a thread the Java VM does not know was refused");
    return;
  }
  std::shared_ptr<JavaProxy> proxy;
  {
    Proxies& all = proxies();
    std::lock_guard lock(all.mutex);
    auto it = all.byHandle.find(handle);
    // Copied out so that the proxy stays alive and runs without the lock; its code may pass a new
    // proxy to Java, and makeProxy locks the table too.
    if (it != all.byHandle.end()) proxy = it->second;
  }
  if (!proxy) return;
  std::string name = toString(e, method);
  JavaArgs converted;
  jsize n = args ? e->GetArrayLength(args) : 0;
  for (jsize i = 0; i < n; ++i) {
    jobject a = e->GetObjectArrayElement(args, i);
    if (failed(e, "reading a callback argument")) return;
    converted.push_back(fromJava(e, a));
    // Freed in each round so that a long argument list does not pile up local references until the
    // callback returns.
    if (a) e->DeleteLocalRef(a);
  }
  // Nothing may unwind into the Java frames that called us.
  try {
    proxy->invoke(name, converted);
  } catch (const std::exception& ex) {
    logError("java bridge: %s.%s failed: %s", proxy->interfaceName().c_str(), name.c_str(), ex.what());
  } catch (...) {
    logError("java bridge: %s.%s failed", proxy->interfaceName().c_str(), name.c_str());
  }
}

}  // namespace jni

JniBridge::JniBridge() {
  JNIEnv* e = jni::callerEnv("starting the bridge");
  if (!e) return;
  // Runs once per process, even if it fails: later bridges take over the stored result and do not
  // try again. It also makes g visible to each thread that gets past this line.
  std::call_once(jni::g_once, [e] { jni::g_ready = jni::start(e); });
  ready_ = jni::g_ready;
  if (!ready_) logError("java bridge: not started; every Java object will be missing");
}

JniBridge::~JniBridge() = default;

std::shared_ptr<JavaObject> JniBridge::create(const std::string& className, const JavaArgs& args) {
  using namespace jni;
  if (!ready_) {
    logError("java bridge: no class '%s': the bridge did not start", className.c_str());
    return nullptr;
  }
  JNIEnv* e = callerEnv("making " + className);
  if (!e) return nullptr;
  // Covers the class, the arguments and the new object, so each return below releases them.
  LocalFrame frame(e, frameCapacity(args));
  if (!frame.ok()) return nullptr;
  jclass cls = loadAppClass(e, className);
  if (!cls) {
    logError("java bridge: no class '%s'", className.c_str());
    return nullptr;
  }
  std::vector<jvalue> v;
  std::string sig;
  jobject obj = nullptr;
  if (toJava(e, args, v, sig)) {
    // In JNI a constructor is looked up as a method named "<init>" that returns void.
    jmethodID init = e->GetMethodID(cls, "<init>", (sig + "V").c_str());
    if (!failed(e, className + sig + " constructor") && init) {
      obj = e->NewObjectA(cls, init, v.data());
      if (failed(e, className + " constructor")) obj = nullptr;
    }
  }
  if (!obj) {
    logError("java bridge: '%s' could not be made", className.c_str());
    return nullptr;
  }
  // Made before the frame ends and voids the local ones. The class is kept along with the object
  // because each later call looks its method up there.
  auto globalCls = static_cast<jclass>(e->NewGlobalRef(cls));
  jobject globalObj = e->NewGlobalRef(obj);
  return std::make_shared<JniObject>(className, globalCls, globalObj);
}

}  // namespace eng
#endif
