// The service layer's two plugin proxies, Client and ClientAdUnitType, against the Java stand-in plugin
// on a real Java VM: every call reaches Java with its arguments, every callback comes back from the
// plugin's threads and reaches the service layer on the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/java/java_bridge.h"
#include "platform/java/jni_bridge.h"
#include "service/core/center.h"
#include "service/core/client.h"
#include "service/core/client_ad_unit_type.h"
#include "service/core/dev_info.h"
#include "service/core/seams.h"
#include "tests/support/jvm_env.h"
#include "tests/support/service_env.h"

namespace {

using namespace Tarn::SDK;
using Ads::EAdNetworkType;
using Platforms::Client;
using Platforms::ClientAdUnitType;

// Fetched anew at each use, since a JNIEnv is valid only on the thread it belongs to.
JNIEnv* env() { return eng::jni::currentEnv(); }

// The method must be static, take no arguments and return a String. The local references are
// deleted by hand because this native thread does not return to Java, which would otherwise free
// them.
std::string callStaticString(const char* cls, const char* method) {
  JNIEnv* e = env();
  jclass c = e->FindClass(cls);
  auto s = static_cast<jstring>(e->CallStaticObjectMethod(c, e->GetStaticMethodID(c, method, "()Ljava/lang/String;")));
  EXPECT_FALSE(e->ExceptionCheck());
  const char* chars = e->GetStringUTFChars(s, nullptr);
  // The characters are copied before the release, as the buffer belongs to the VM and may not be
  // read afterwards.
  std::string out = chars;
  e->ReleaseStringUTFChars(s, chars);
  e->DeleteLocalRef(s);
  e->DeleteLocalRef(c);
  return out;
}

// The calls the stand-in plugin received since the last look.
std::string journal() { return callStaticString("com/tarnads/tarnplugin/Journal", "take"); }

// The plugin reads its settings at each use from system properties; an empty value removes one.
void setPluginProperty(const std::string& key, const std::string& value) {
  JNIEnv* e = env();
  jclass sys = e->FindClass("java/lang/System");
  jstring k = e->NewStringUTF(("tarn.plugin." + key).c_str());
  // Java would keep an empty string as a value of its own, different from an absent property, so
  // removal needs its own call.
  if (value.empty()) {
    e->CallStaticObjectMethod(sys, e->GetStaticMethodID(sys, "clearProperty", "(Ljava/lang/String;)Ljava/lang/String;"), k);
  } else {
    jstring v = e->NewStringUTF(value.c_str());
    e->CallStaticObjectMethod(
        sys, e->GetStaticMethodID(sys, "setProperty", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"), k, v);
    e->DeleteLocalRef(v);
  }
  EXPECT_FALSE(e->ExceptionCheck());
  e->DeleteLocalRef(k);
  e->DeleteLocalRef(sys);
}

// One callback as the service layer received it, and the thread it ran on.
struct Heard {
  // The callback's name, followed by its arguments where it has any, so that one string comparison
  // checks both.
  std::string what;
  std::thread::id thread;
};

// The list is locked because a callback that is not moved to the main thread would write to it
// from a plugin thread, and the test has to survive that in order to report it.
class Heards {
 public:
  void add(std::string what) {
    std::lock_guard lock(mutex_);
    // The thread id is taken here, inside the callback, so it names the thread that delivered the
    // call and not the one that later reads the list.
    list_.push_back({std::move(what), std::this_thread::get_id()});
  }
  // Returns a copy, so callers can walk the list without the lock while more callbacks arrive.
  std::vector<Heard> get() {
    std::lock_guard lock(mutex_);
    return list_;
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    // Goes through get() and does not lock by itself: the mutex is not recursive, and a second
    // lock on the same thread must not happen.
    for (auto& h : get()) out.push_back(h.what);
    return out;
  }

 private:
  std::mutex mutex_;
  std::vector<Heard> list_;
};

// Turns each ad unit callback into one entry of the shared list. It keeps only a reference, so the
// Heards object must outlive it.
class RecordingUnit : public Ads::IOnClientAdUnit {
 public:
  explicit RecordingUnit(Heards& h) : h_(h) {}
  void OnLoaded() override { h_.add("OnLoaded"); }
  void OnFailedToLoad(int32_t code, const std::string& message) override {
    h_.add("OnFailedToLoad " + std::to_string(code) + " " + message);
  }
  void OnShowing() override { h_.add("OnShowing"); }
  void OnClicked() override { h_.add("OnClicked"); }
  void OnClosed() override { h_.add("OnClosed"); }
  void OnDestroy() override { h_.add("OnDestroy"); }
  void OnRewarded() override { h_.add("OnRewarded"); }

 private:
  Heards& h_;
};

class JvmPluginTest : public ::testing::Test {
 protected:
  // The Java VM is shared by the tests of the process, and its system properties and journal
  // outlast a single test. Each set-up therefore writes the properties again and empties the
  // journal before the test looks at it.
  void SetUp() override {
    Seams::reset();
    dir = testsupport::freshServiceDevice("ns_jvm_plugin_");
    ASSERT_TRUE(testsupport::startTestJvm({NS_PLUGIN_JAR}));
    for (const char* key : {"client_id_delay", "referrer_delay", "orientation_delay", "callback_delay", "load_delay"})
      setPluginProperty(key, "0");
    setPluginProperty("ad_close_after", "0.05");
    // The reward comes after 0.01 and the closing after 0.05, which fixes the order of OnRewarded
    // before OnClosed that a test below expects.
    setPluginProperty("reward_after", "0.01");
    setPluginProperty("banner_height", "50");
    setPluginProperty("data_dir", dir);
    auto jni = std::make_shared<eng::JniBridge>();
    ASSERT_TRUE(jni->ready());
    eng::setJavaBridge(jni);
    world = std::make_unique<eng::World>();
    // Called for its effect only: taking the journal empties it, so the first look in a test sees
    // nothing older.
    journal();
    testsupport::clearJvmOutput();
  }
  // The objects that talk to Java go first, while the bridge is still set. The JNI warnings are
  // checked after that, so that those caused by the destruction also fail the test.
  void TearDown() override {
    Platforms::Center::Destroy();
    DevInfo::Destroy();
    world.reset();
    eng::setJavaBridge(nullptr);
    Seams::reset();
    EXPECT_EQ(testsupport::jniWarnings(), std::vector<std::string>{});
    std::filesystem::remove_all(dir);
  }

  // Frames until the condition holds (the plugin answers on its threads in real time).
  bool pumpUntil(const std::function<bool()>& done) {
    // At most 500 rounds with a sleep of 5 ms each allow about 2.5 seconds of real time and 10
    // seconds of world time. On running out, the condition's last value is returned, so the
    // caller's ASSERT stops the test.
    for (int i = 0; i < 500 && !done(); ++i) {
      world->frame(0.02f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }

  static void expectAllOnMain(const std::vector<Heard>& heard, std::thread::id main) {
    for (const Heard& h : heard) EXPECT_EQ(h.thread, main) << h.what << " ran off the main thread";
  }

  // Also handed to the plugin as its data directory, and deleted at the end of the test.
  std::string dir;
  std::unique_ptr<eng::World> world;
};

TEST_F(JvmPluginTest, EveryPluginCallReachesJavaWithItsArguments) {
  struct Case {
    const char* what;
    std::function<void()> call;
    std::string expected;
  };
  // Declared before the proxies so that it is destroyed after them: the unit refers to the list,
  // and the proxies hold a pointer to the unit.
  Heards heard;
  RecordingUnit unit(heard);
  std::unique_ptr<Client> client;
  std::unique_ptr<ClientAdUnitType> banner, interstitial, reward;
  float height = 0;
  // The order of the cases matters, as the first creates the client and later ones use the objects
  // made before them. The texts also pin conversions: _TEEN arrives as 1, TOP_RIGHT as 3, and the
  // ü checks that text beyond ASCII survives.
  const Case cases[] = {
      {"the client's object",
       [&] { client = std::make_unique<Client>(nullptr, true, EContentRating::_TEEN); },
       "TarnAds.<init>(activity, listener, true, 1)"},
      {"GetClientID", [&] { client->GetClientID(); }, "TarnAds.GetClientID()"},
      {"GetInstallRefferer", [&] { client->GetInstallRefferer(3); }, "TarnAds.GetInstallRefferer(3)"},
      {"AddNetworkInit", [&] { client->AddNetworkInit(5, "app-ü-5"); }, "TarnAds.AddNetworkInit(5, app-ü-5)"},
      {"ChangeOrientation", [&] { client->ChangeOrientation(4); }, "TarnAds.ChangeOrientation(4)"},
      {"BannerGetHeight", [&] { height = client->BannerGetHeight(); }, "TarnAds.BannerGetHeight()"},
      {"AppQuit", [&] { client->AppQuit(); }, "TarnAds.AppQuit()"},
      {"a banner object, with the default gravity",
       [&] {
         banner = std::make_unique<ClientAdUnitType>(&unit);
         banner->CreateBanner(EAdNetworkType::_ADMOB);
       },
       "ExampleBanner_ADMOB.<init>(listener, 1)"},
      {"SetGravity", [&] { banner->SetGravity(Ads::EGravity::TOP_RIGHT); }, "ExampleBanner_ADMOB.SetGravity(3)"},
      {"Load", [&] { banner->Load("ca-unit/high", 2); }, "ExampleBanner_ADMOB.Load(ca-unit/high, 2)"},
      {"Show", [&] { banner->Show(); }, "ExampleBanner_ADMOB.Show()"},
      {"Hide", [&] { banner->Hide(); }, "ExampleBanner_ADMOB.Hide()"},
      {"Destroy", [&] { banner->Destroy(); }, "ExampleBanner_ADMOB.Destroy()"},
      {"an interstitial object",
       [&] {
         interstitial = std::make_unique<ClientAdUnitType>(&unit);
         interstitial->CreateInterstitial(EAdNetworkType::_UNITY_ADS);
       },
       "ExampleInterstitial_UNITY_ADS.<init>(listener)"},
      {"a reward object",
       [&] {
         reward = std::make_unique<ClientAdUnitType>(&unit);
         reward->CreateReward(EAdNetworkType::_IRON_SOURCE);
       },
       "ExampleReward_IRON_SOURCE.<init>(listener)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.call();
    // The journal is read with no frame in between, so each call must have reached Java before the
    // proxy returns. As it holds everything since the last look, an additional call fails the case
    // too.
    EXPECT_EQ(journal(), c.expected);
  }
  // The height is the banner_height property from the set-up, returned directly by the call and
  // not through a callback.
  EXPECT_EQ(height, 50.f);
  EXPECT_TRUE(banner->created() && interstitial->created() && reward->created());

  // Every format of every native network has its class.
  for (auto n : {EAdNetworkType::_ADMOB, EAdNetworkType::_FACEBOOK, EAdNetworkType::_UNITY_ADS, EAdNetworkType::_HUADS,
                 EAdNetworkType::_APPLOVIN, EAdNetworkType::_IRON_SOURCE}) {
    // Six networks with three formats each make 18 Java classes that have to be found.
    ClientAdUnitType b(&unit), i(&unit), r(&unit);
    b.CreateBanner(n);
    i.CreateInterstitial(n);
    r.CreateReward(n);
    EXPECT_TRUE(b.created() && i.created() && r.created()) << Ads::EAdNetworkType::GetMemberName(n);
  }
}

TEST_F(JvmPluginTest, EveryAdUnitCallbackReachesTheUnitOnTheMainThread) {
  // The test's own thread runs the frames in pumpUntil, so it is the main thread the callbacks are
  // compared with.
  const auto main = std::this_thread::get_id();
  Client client(nullptr, true, EContentRating::_CHILDREN);
  client.AddNetworkInit(EAdNetworkType::_ADMOB, "app");
  Heards heard;
  RecordingUnit unit(heard);

  ClientAdUnitType reward(&unit);
  reward.CreateReward(EAdNetworkType::_ADMOB);
  reward.Load("", 2);
  // The waits count all callbacks so far: 1 after the failed load, 2 after the good one, 6 after
  // the reward's showing with its four events, then 7 and 9 for the banner. Waiting at each step
  // keeps the order fixed.
  ASSERT_TRUE(pumpUntil([&] { return heard.get().size() == 1; }));
  reward.Load("unit", 2);
  ASSERT_TRUE(pumpUntil([&] { return heard.get().size() == 2; }));
  reward.Show();
  ASSERT_TRUE(pumpUntil([&] { return heard.get().size() == 6; }));

  ClientAdUnitType banner(&unit);
  banner.CreateBanner(EAdNetworkType::_ADMOB);
  // Set only now, so that the reward showing above brings no click that would upset its count of
  // six.
  setPluginProperty("click_after", "0.01");
  banner.Load("unit", 0);
  ASSERT_TRUE(pumpUntil([&] { return heard.get().size() == 7; }));
  banner.Show();
  ASSERT_TRUE(pumpUntil([&] { return heard.get().size() == 9; }));
  // The set-up does not write this property, so leaving it set would make ads click in later
  // tests.
  setPluginProperty("click_after", "");

  EXPECT_EQ(heard.names(), (std::vector<std::string>{"OnFailedToLoad 1 empty ad unit id", "OnLoaded", "OnShowing",
                                                      "OnRewarded", "OnClosed", "OnDestroy", "OnLoaded", "OnShowing",
                                                      "OnClicked"}));
  expectAllOnMain(heard.get(), main);
}

TEST_F(JvmPluginTest, TheClientsCallbacksReachTheCentreAndItsWorkRunsOnTheMainThread) {
  const auto main = std::this_thread::get_id();
  Heards heard;
  Seams::net().duvoredInit = [&](Seams::Net::OnReceive, int32_t, const std::string& list, bool) {
    // The client id is read at the moment the request goes out, which shows that the id was
    // already stored in DevInfo by then.
    heard.add("init " + list + " for " + DevInfo::This()->CLIENT_ID());
  };
  Seams::net().onInstallRefferer = [&](const std::string& r) { heard.add("referrer " + r); };
  Seams::net().sendCrashReport = [&](const std::string& details, const std::string& error) {
    // Only the presence of the exception class is noted, since the full stack trace could not be
    // compared as a fixed text.
    heard.add("crash " + error + (details.find("java.lang.IllegalStateException") != std::string::npos ? " (trace)" : ""));
  };
  setPluginProperty("install_referrer", "utm_source=jvm");
  setPluginProperty("client_id_empty", "false");
  // Stands only around the creation of the centre and is removed right after, so that no client
  // made later simulates a crash.
  setPluginProperty("crash_after", "0.05");
  DevInfo::Create("com.tarn.test", EStoreType::_GOOGLE_PLAY);
  Platforms::Center::Create();
  setPluginProperty("crash_after", "");
  Platforms::Center* center = Platforms::Center::This();
  ASSERT_TRUE(center);
  center->GetClientID();
  center->mi_clientAds->GetInstallRefferer(0);
  ASSERT_TRUE(pumpUntil([&] { return heard.get().size() == 3; }));

  std::vector<std::string> names = heard.names();
  // The three callbacks come from independent plugin work and may arrive in any order, hence the
  // sort. The two spaces in "init  for" enclose an empty format list.
  std::sort(names.begin(), names.end());
  std::string id = DevInfo::This()->CLIENT_ID();
  EXPECT_EQ(id.size(), 36u) << "a client id from Java";
  EXPECT_EQ(names, (std::vector<std::string>{"crash stand-in plugin: a simulated failure on a plugin thread (trace)",
                                             "init  for " + id, "referrer utm_source=jvm"}));
  expectAllOnMain(heard.get(), main);
}

TEST_F(JvmPluginTest, TheOrientationAnswerCarriesTheNewOrientation) {
  // Passed straight to Client without a Center, so nothing but the orientation answer enters the
  // list.
  struct Listener : Platforms::IOnCenter {
    Heards& h;
    explicit Listener(Heards& hh) : h(hh) {}
    void OnChangeOrientation(int o) override { h.add("orientation " + std::to_string(o)); }
    void OnGetClientID(int, const std::string&, const std::string&, const std::string&) override {}
    void OnGetInstallRefferer(const std::string&) override {}
    void OnCheckPermissionCamera(int) override {}
    void OnCrashReport(const std::string&, const std::string&) override {}
  };
  Heards heard;
  Listener listener(heard);
  Client client(&listener, false, EContentRating::_ADULT);
  client.ChangeOrientation(3);
  ASSERT_TRUE(pumpUntil([&] { return heard.get().size() == 1; }));
  client.ChangeOrientation(5);
  // A value out of range still gets an answer, and the test waits for it; the answer repeats 3,
  // the orientation set before.
  ASSERT_TRUE(pumpUntil([&] { return heard.get().size() == 2; }));
  EXPECT_EQ(heard.names(), (std::vector<std::string>{"orientation 3", "orientation 3"}))
      << "a value outside 1 to 4 keeps the orientation";
}

}  // namespace
