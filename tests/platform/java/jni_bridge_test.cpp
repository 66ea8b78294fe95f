// The JNI bridge on a real Java VM: object creation and calls by name and signature, proxies called
// from Java threads, exceptions, refused threads and local references, against com.tarn.probe.Probe.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <thread>

#include "platform/core/log.h"
#include "platform/java/jni_bridge.h"
#include "tests/support/jvm_env.h"

namespace {

using eng::JavaArgs;
using eng::JavaValue;

constexpr const char* kProbe = "com.tarn.probe.Probe";
constexpr const char* kEcho = "com.tarn.probe.Probe$IEcho";

// Records what the Java side calls, and on which thread.
class Echo : public eng::JavaProxy {
 public:
  Echo() : eng::JavaProxy(kEcho) {}
  void invoke(const std::string& method, const JavaArgs& args) override {
    std::lock_guard lock(mutex);
    calls.push_back({method, args, std::this_thread::get_id(), eng::jni::currentEnv() != nullptr});
    cv.notify_all();
  }
  struct Call {
    std::string method;
    JavaArgs args;
    std::thread::id thread;
    bool attached;
  };
  bool waitFor(size_t n) {
    std::unique_lock lock(mutex);
    return cv.wait_for(lock, std::chrono::seconds(10), [&] { return calls.size() >= n; });
  }
  std::mutex mutex;
  std::condition_variable cv;
  std::vector<Call> calls;
};

class JniBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::startTestJvm({NS_PLUGIN_JAR, NS_PROBE_JAR}));
    eng::setLogSink([this](eng::LogLevel level, const std::string& text) {
      std::lock_guard lock(logMutex);
      if (level == eng::LogLevel::error) errors.push_back(text);
    });
    bridge = std::make_unique<eng::JniBridge>();
    ASSERT_TRUE(bridge->ready());
    javaLog();
    testsupport::clearJvmOutput();
  }
  void TearDown() override {
    eng::setLogSink({});
    EXPECT_EQ(testsupport::jniWarnings(), std::vector<std::string>{});
    EXPECT_FALSE(env()->ExceptionCheck()) << "no exception is left pending";
  }

  static JNIEnv* env() { return eng::jni::currentEnv(); }

  // What the probe recorded since the last look (through plain JNI, not the bridge under test).
  static std::string javaLog() {
    JNIEnv* e = env();
    jclass cls = e->FindClass("com/tarn/probe/Probe");
    jmethodID take = e->GetStaticMethodID(cls, "take", "()Ljava/lang/String;");
    auto s = static_cast<jstring>(e->CallStaticObjectMethod(cls, take));
    if (e->ExceptionCheck()) {
      e->ExceptionDescribe();
      e->ExceptionClear();
      return "<exception>";
    }
    const char* c = e->GetStringUTFChars(s, nullptr);
    std::string out = c;
    e->ReleaseStringUTFChars(s, c);
    e->DeleteLocalRef(s);
    e->DeleteLocalRef(cls);
    return out;
  }

  // Local references that the body leaves in the caller's frame. HotSpot hands out a fresh frame's
  // references slot after slot, so a reference made after the body sits right after one made before it
  // unless the body left references behind.
  static long leakedLocals(const std::function<void()>& body) {
    JNIEnv* e = env();
    EXPECT_EQ(e->PushLocalFrame(64), 0);
    jobject before = e->NewStringUTF("before");
    body();
    jobject after = e->NewStringUTF("after");
    long slots = long((reinterpret_cast<char*>(after) - reinterpret_cast<char*>(before)) / long(sizeof(void*))) - 1;
    e->PopLocalFrame(nullptr);
    return slots;
  }

  bool errorLogged(const std::string& part) {
    std::lock_guard lock(logMutex);
    for (auto& e : errors)
      if (e.find(part) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<eng::JavaObject> probeWith(const std::shared_ptr<Echo>& echo) {
    return bridge->create(kProbe, {std::shared_ptr<eng::JavaProxy>(echo), eng::JavaActivity{}, true, int32_t(1),
                                   0.5f, std::string("x")});
  }

  std::unique_ptr<eng::JniBridge> bridge;
  std::mutex logMutex;
  std::vector<std::string> errors;
};

TEST_F(JniBridgeTest, CallsReachJavaWithTheirArgumentsBySignature) {
  struct Case {
    const char* what;
    std::function<void(eng::JniBridge&)> run;
    std::string expected;
  };
  auto echo = std::make_shared<Echo>();
  const Case cases[] = {
      {"constructor with a proxy, the activity, bool, int, float and text",
       [&](eng::JniBridge& b) {
         EXPECT_TRUE(b.create(kProbe, {std::shared_ptr<eng::JavaProxy>(echo), eng::JavaActivity{}, true,
                                       int32_t(-7), 0.5f, std::string("Grüße 日本")}));
       },
       "new(true, true, true, -7, 0.5, Grüße 日本)"},
      {"constructor overload chosen by the text argument",
       [](eng::JniBridge& b) { EXPECT_TRUE(b.create(kProbe, {std::string("")})); }, "new()"},
      {"int and text",
       [](eng::JniBridge& b) { b.create(kProbe, {})->call("Take", {int32_t(2147483647), std::string("max")}); },
       "Take(2147483647, max)"},
      {"bool and float",
       [](eng::JniBridge& b) { b.create(kProbe, {})->call("Flags", {false, -1.25f}); }, "Flags(false, -1.25)"},
      {"a float result", [](eng::JniBridge& b) { EXPECT_EQ(b.create(kProbe, {})->callFloat("Half", {3.0f}), 1.5f); },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.run(*bridge);
    EXPECT_EQ(javaLog(), c.expected);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(JniBridgeTest, AJavaExceptionIsLoggedAndTheCallerGoesOn) {
  struct Case {
    const char* what;
    std::function<bool(eng::JniBridge&)> failedCall;  // true when the call reported its failure
    const char* logged;
  };
  const Case cases[] = {
      {"a method that throws",
       [](eng::JniBridge& b) {
         b.create(kProbe, {})->call("Fail", {std::string("boom")});
         return true;
       },
       "java.lang.IllegalStateException: boom"},
      {"a float method that throws gives 0",
       [](eng::JniBridge& b) { return b.create(kProbe, {})->callFloat("FailFloat") == 0.f; },
       "java.lang.ArithmeticException: no float today"},
      {"a method that does not exist",
       [](eng::JniBridge& b) {
         b.create(kProbe, {})->call("NoSuchMethod", {int32_t(1)});
         return true;
       },
       "java.lang.NoSuchMethodError: NoSuchMethod"},
      {"arguments of the wrong types",
       [](eng::JniBridge& b) {
         b.create(kProbe, {})->call("Take", {std::string("one"), int32_t(2)});
         return true;
       },
       "Take(Ljava/lang/String;I)V: java.lang.NoSuchMethodError"},
      {"a class that does not exist",
       [](eng::JniBridge& b) { return b.create("com.tarn.probe.Missing", {}) == nullptr; },
       "java.lang.ClassNotFoundException: com.tarn.probe.Missing"},
      {"a constructor that does not exist",
       [](eng::JniBridge& b) { return b.create(kProbe, {int32_t(1)}) == nullptr; }, "java.lang.NoSuchMethodError"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    errors.clear();
    EXPECT_TRUE(c.failedCall(*bridge));
    EXPECT_TRUE(errorLogged(c.logged)) << (errors.empty() ? "nothing logged" : errors.front());
    EXPECT_FALSE(env()->ExceptionCheck());
    bridge->create(kProbe, {})->call("Take", {int32_t(1), std::string("after")});
    EXPECT_EQ(javaLog(), "Take(1, after)") << "the next call goes through";
  }
}

TEST_F(JniBridgeTest, ProxiesAreCalledOnAttachedJavaThreadsWithTheirArguments) {
  auto echo = std::make_shared<Echo>();
  auto probe = probeWith(echo);
  ASSERT_TRUE(probe);
  probe->call("Answer", {int32_t(5), std::string("five")});
  ASSERT_TRUE(echo->waitFor(1));
  const Echo::Call& c = echo->calls[0];
  EXPECT_EQ(c.method, "OnEcho");
  EXPECT_EQ(c.args, (JavaArgs{int32_t(5), std::string("five"), 0.25f, true, std::monostate{}}));
  EXPECT_NE(c.thread, std::this_thread::get_id());
  EXPECT_TRUE(c.attached);
}

TEST_F(JniBridgeTest, ACallFromAThreadTheVmDoesNotKnowIsRefused) {
  auto echo = std::make_shared<Echo>();
  auto probe = probeWith(echo);
  ASSERT_TRUE(probe);
  javaLog();
  JNIEnv* mainEnv = env();
  std::shared_ptr<eng::JavaObject> made;
  float half = -1;
  std::thread([&] {
    // A callback carrying an environment that is not this thread's, for every proxy handle there may be.
    for (jlong handle = 0; handle < 64; ++handle) eng::jni::onProxyCall(mainEnv, nullptr, handle, nullptr, nullptr);
    probe->call("Take", {int32_t(3), std::string("from a stray thread")});
    half = probe->callFloat("Half", {4.0f});
    made = bridge->create(kProbe, {});
  }).join();
  EXPECT_TRUE(echo->calls.empty());
  EXPECT_TRUE(errorLogged("a callback from a thread the Java VM does not know was refused"));
  EXPECT_TRUE(errorLogged("com.tarn.probe.Probe.Take refused: called on a thread the Java VM does not know"));
  EXPECT_EQ(half, 0.f);
  EXPECT_FALSE(made);
  EXPECT_EQ(javaLog(), "");
  probe->call("Take", {int32_t(4), std::string("main")});
  EXPECT_EQ(javaLog(), "Take(4, main)") << "the main thread still calls";
}

TEST_F(JniBridgeTest, NoLocalReferenceLeaksOverAThousandCalls) {
  auto echo = std::make_shared<Echo>();
  auto probe = probeWith(echo);
  ASSERT_TRUE(probe);
  long leaked = leakedLocals([&] {
    for (int i = 0; i < 1000; ++i) {
      probe->call("Take", {int32_t(i), std::string("text")});
      probe->callFloat("Half", {float(i)});
      probe->call("Fail", {std::string("again")});
      probe->call("NoSuchMethod");
      ASSERT_TRUE(probeWith(echo));
      ASSERT_FALSE(bridge->create("com.tarn.probe.Missing", {}));
    }
    probe->call("Burst", {int32_t(1000)});
    ASSERT_TRUE(echo->waitFor(1000));
  });
  EXPECT_EQ(leaked, 0);
}

TEST_F(JniBridgeTest, TheLeakProbeSeesADeliberateLeak) {
  EXPECT_EQ(leakedLocals([] { env()->NewStringUTF("left behind"); }), 1);
  EXPECT_GE(leakedLocals([] {
              for (int i = 0; i < 40; ++i) env()->NewStringUTF("left behind");
            }),
            40);
}

}  // namespace
