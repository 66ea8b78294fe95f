/*
 * Drives the ad engine through start-up and play and lets a test look at what came out. AdsTest
 * puts its transport, log sink, clock source and seams in place in SetUp(); begin() then registers
 * a template that builds the service object and waits for the first scenario request. From there a
 * test feeds answers in through FakeNet::reply() and RecordingBridge::answer(), and pumps them to
 * the units with step(), settle() or run(). The results are read from the recorded requests,
 * plugin calls, start-up results and log lines. The hooks are global and point into the fixture,
 * so TearDown() has to take them out again.
 */
#pragma once
// The ad engine tests: the whole service start-up on a test service object, the desktop stand-in plugin
// (its calls recorded on the way), a transport stand-in that records every request and answers when the
// test says, and an ad clock that moves only when the test moves it.
#include <gtest/gtest.h>

#include "tests/support/service_env.h"
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/app.h"
#include "platform/app/config.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/io/settings.h"
#include "platform/java/desktop_plugin.h"
#include "platform/java/java_bridge.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "service/ads/ad_clock.h"
#include "service/ads/ads_net.h"
#include "service/ads/ads_seams.h"
#include "service/ads/duvored.h"
#include "service/ads/example_ad_unit.h"
#include "service/ads/scenario_banner.h"
#include "service/ads/scenario_interstitial.h"
#include "service/ads/scenario_reward.h"
#include "service/core/db_local.h"
#include "service/core/seams.h"
#include "service/core/tarn_ads.h"
#include "service/core/tarn_center.h"
#include "service/core/thread_timer.h"
#include "service/ui/collider_for_main_camera_games.h"
#include "service/ui/fader.h"
#include "service/ui/layouts.h"

namespace ads_test {

using namespace Tarn::SDK;
using namespace Tarn::SDK::Ads;

// The macro must expand to a string literal, since the folder name is joined to it at compile
// time.
inline const std::string kData = NS_TEST_DATA "/service_ads";
// Milliseconds; as whole seconds this is 1,700,000,000, which still fits the int32_t that now()
// returns.
constexpr int64_t kStartMs = 1'700'000'000'000;

// A missing file marks the test as failed but does not stop it: the caller gets an empty string
// and carries on.
inline std::string readData(const std::string& name) {
  auto text = eng::DataFiles(kData).readText(name);
  EXPECT_TRUE(text) << name;
  return text ? *text : std::string();
}

// One request the ad engine made of the transport.
struct Request {
  // FakeNet fills these fields by position in its brace lists, so adding or moving a field means
  // changing every push_back there.
  std::string kind;  // "init", "get", "loaded", "loadFailed", "showing", "showError", "click", "rewarded", ...
  int32_t type = 0;  // the unit type of the request
  int32_t network = 0, price = 0, ruleId = 0, code = 0;
  std::string list, tarnAdId, text;
  bool flag = false;  // queue reset, or the reward ignore flag
  // Set only while a request still waits for its answer; reply() empties it, and the plain event
  // records start with null.
  Net::DL_OnReceive onReceive;
};

// Everything except session times goes into one vector in call order, so a test can check the
// order between different kinds as well as the counts.
class FakeNet : public Net::INetRequest {
 public:
  std::vector<Request> requests;
  std::vector<int> sessions;

  // The pointers lead into the requests vector, so they hold only until the engine makes its next
  // request and the vector may grow. Fetch them again after each step.
  std::vector<const Request*> of(const std::string& kind) const {
    std::vector<const Request*> out;
    for (auto& r : requests)
      if (r.kind == kind) out.push_back(&r);
    return out;
  }
  int count(const std::string& kind) const { return int(of(kind).size()); }
  // Null when no request of that kind has been made, which begin() uses as its test for success.
  const Request* last(const std::string& kind) const {
    auto v = of(kind);
    return v.empty() ? nullptr : v.back();
  }
  // Answers the oldest unanswered scenario request (init or get) with the text.
  bool reply(const std::string& json) {
    for (auto& r : requests)
      if ((r.kind == "init" || r.kind == "get" || r.kind == "rewarded") && r.onReceive) {
        // The callback is moved out and the slot cleared before the call, for two reasons: the
        // request then counts as answered, and the callback may make new requests, which can move
        // the vector's contents and leave r dangling. Nothing reads r once the callback is
        // running.
        auto cb = std::move(r.onReceive);
        r.onReceive = nullptr;
        // A "rewarded" request is answered with an empty std::any, while "init" and "get" carry
        // their unit type as the enum. The callback runs on the calling thread, before reply()
        // returns.
        cb(json, r.kind == "rewarded" ? std::any() : std::any(EAdUnitType::GetName(r.type)));
        return true;
      }
    // Nothing was waiting, so the text was not delivered to anyone.
    return false;
  }

  // The image loaders drop their callbacks, so code that waits for a picture gets no answer here.
  void LoadTexture(const std::string&, Net::Dl_OnLoadTexture) override {}
  void LoadSprite(const std::string&, float, Net::Dl_OnLoadSprite) override {}
  void LoadSprite(const std::string&, float, eng::Vec2, Net::Dl_OnLoadSprite) override {}
  void OnInstallRefferer(const std::string&) override {}
  void DuvoredInit(Net::DL_OnReceive cb, EAdUnitType::E type, const std::string& list, bool reset) override {
    requests.push_back({"init", type, 0, 0, 0, 0, list, "", "", reset, std::move(cb)});
  }
  void DuvoredScenarioGet(Net::DL_OnReceive cb, EAdUnitType::E type, bool reset) override {
    requests.push_back({"get", type, 0, 0, 0, 0, "", "", "", reset, std::move(cb)});
  }
  // Kept apart from requests, so session times do not show up among the recorded kinds.
  void SendSessionTime(int t) override { sessions.push_back(t); }
  void SendEventLoaded(EAdNetworkType::E n, EAdUnitType::E type, EAdUnitPrice p, const std::string& id) override {
    requests.push_back({"loaded", type, n, int32_t(p), 0, 0, "", id, "", false, nullptr});
  }
  void SendEventLoadFailed(EAdNetworkType::E n, EAdUnitType::E type, EAdUnitPrice p, const std::string& id,
                           int32_t code) override {
    requests.push_back({"loadFailed", type, n, int32_t(p), 0, code, "", id, "", false, nullptr});
  }
  void SendEventShowing(EAdNetworkType::E n, EAdUnitType::E type, EAdUnitPrice p, int32_t rule,
                        const std::string& id) override {
    requests.push_back({"showing", type, n, int32_t(p), rule, 0, "", id, "", false, nullptr});
  }
  void SendEventShowingError(EAdNetworkType::E n, EAdUnitPrice p, const std::string& id, EAdUnitType::E type,
                             const std::string& message) override {
    // The message goes into text; rule and code stay 0 because this event has neither.
    requests.push_back({"showError", type, n, int32_t(p), 0, 0, "", id, message, false, nullptr});
  }
  void SendEventClick(EAdNetworkType::E n, EAdUnitType::E type, EAdUnitPrice p, int32_t rule,
                      const std::string& id) override {
    requests.push_back({"click", type, n, int32_t(p), rule, 0, "", id, "", false, nullptr});
  }
  void SendEventRewarded(Net::DL_OnReceive cb, EAdNetworkType::E n, EAdUnitPrice p, int32_t rule,
                         const std::string& id, bool ignore) override {
    // The call brings no unit type, so the reward type is filled in. The callback is kept, and the
    // reward answer stays open until the test calls reply().
    requests.push_back({"rewarded", EAdUnitType::_REWARD, n, int32_t(p), rule, 0, "", id, "", ignore, std::move(cb)});
  }
  void SendRateAppResult(Net::DL_OnReceive, EButtonResponse) override {}
  void CrashError(const std::string& c, const std::string& m, const std::string& code,
                  const std::string& msg) override {
    // The four strings are joined with bars into text, so "A", "B", "7" and "oops" become
    // "A|B|7|oops".
    requests.push_back({"crashError", 0, 0, 0, 0, 0, "", "", c + "|" + m + "|" + code + "|" + msg, false, nullptr});
  }
  void CrashWarn(const std::string& c, const std::string& m, const std::string& code,
                 const std::string& msg) override {
    requests.push_back({"crashWarn", 0, 0, 0, 0, 0, "", "", c + "|" + m + "|" + code + "|" + msg, false, nullptr});
  }
  void SendCrashReport(const std::string&, const std::string&) override {}
  void SetEventsUID(std::function<void(bool)>, const std::string&) override {}
  void AddEvents(const std::string&, const std::string&, const std::string&, float) override {}
};

// One call the engine made of a plugin object.
struct PluginCall {
  std::string cls, method;
  eng::JavaArgs args;
  std::string text() const { return eng::argString(args, 0); }
  int32_t number(size_t i) const { return eng::argInt(args, i); }
};

// The desktop stand-in plugin, with every object creation and call recorded on the main thread.
class RecordingBridge : public eng::JavaBridge {
 public:
  explicit RecordingBridge(eng::DesktopPluginSettings s) : plugin(std::make_shared<eng::DesktopPlugin>(std::move(s))) {}

  std::shared_ptr<eng::JavaObject> create(const std::string& cls, const eng::JavaArgs& args) override {
    // Recorded before the plugin is asked, so a class the plugin refuses to create is still
    // listed.
    created.push_back(cls);
    // Keyed by class name: a second object of the same class replaces the arguments, and any
    // proxy, kept for the first.
    ctorArgs[cls] = args;
    // A proxy among the arguments is the listener the plugin would call back; answer() finds it
    // here. With several in one call, the last one is kept.
    for (auto& a : args)
      if (auto* p = std::get_if<std::shared_ptr<eng::JavaProxy>>(&a)) proxies[cls] = *p;
    auto inner = plugin->create(cls, args);
    // The wrapper records calls and passes them on. A null from the plugin stays null, so the
    // engine sees the same failure it would without the recorder.
    return inner ? std::make_shared<Recorded>(this, inner) : nullptr;
  }

  // An empty class part matches every class, because finding an empty string succeeds at position
  // 0. The pointers lead into log and hold only until the next recorded call.
  std::vector<const PluginCall*> calls(const std::string& method, const std::string& clsPart = "") const {
    std::vector<const PluginCall*> out;
    for (auto& c : log)
      if (c.method == method && c.cls.find(clsPart) != std::string::npos) out.push_back(&c);
    return out;
  }
  int count(const std::string& method, const std::string& clsPart = "") const {
    return int(calls(method, clsPart).size());
  }
  // The unit ids of every "Load" of one class part, in order.
  std::vector<std::string> loads(const std::string& clsPart) const {
    std::vector<std::string> out;
    for (auto* c : calls("Load", clsPart)) out.push_back(c->text());
    return out;
  }

  // A listener call from a thread of its own, as the plugin makes them (class by its ending).
  void answer(const std::string& clsEnd, const std::string& method, eng::JavaArgs args = {}) {
    std::shared_ptr<eng::JavaProxy> proxy;
    // The loop does not stop at a match, so if several class names share the ending, the last in
    // name order is used. constructorArgs() returns the first instead; pass an ending that fits
    // one class.
    for (auto& [cls, p] : proxies)
      if (cls.size() >= clsEnd.size() && cls.compare(cls.size() - clsEnd.size(), clsEnd.size(), clsEnd) == 0) proxy = p;
    // Ends only this function, not the test that called it.
    ASSERT_TRUE(proxy) << clsEnd;
    // Joining keeps the captured references alive and means the listener has returned when
    // answer() does. Work it queued for the main thread still needs a step() or settle().
    std::thread([&] { proxy->invoke(method, args); }).join();
  }

  std::shared_ptr<eng::DesktopPlugin> plugin;
  std::vector<std::string> created;
  std::map<std::string, std::shared_ptr<eng::JavaProxy>> proxies;
  std::map<std::string, eng::JavaArgs> ctorArgs;
  // The constructor arguments of the class whose name ends so.
  eng::JavaArgs constructorArgs(const std::string& clsEnd) const {
    for (auto& [cls, a] : ctorArgs)
      if (cls.size() >= clsEnd.size() && cls.compare(cls.size() - clsEnd.size(), clsEnd.size(), clsEnd) == 0) return a;
    return {};
  }
  // Has no lock, so calls on recorded objects must come from one thread, the one that also reads
  // the log.
  std::vector<PluginCall> log;

 private:
  class Recorded : public eng::JavaObject {
   public:
    Recorded(RecordingBridge* b, std::shared_ptr<eng::JavaObject> inner) : b_(b), inner_(std::move(inner)) {}
    const std::string& className() const override { return inner_->className(); }
    void call(const std::string& method, const eng::JavaArgs& args) override {
      // Logged before forwarding, so the record stands ahead of anything the plugin does in
      // response.
      b_->log.push_back({inner_->className(), method, args});
      inner_->call(method, args);
    }
    float callFloat(const std::string& method, const eng::JavaArgs& args) override {
      b_->log.push_back({inner_->className(), method, args});
      return inner_->callFloat(method, args);
    }

   private:
    // A plain pointer back to the recorder, so the bridge must outlive the objects it made. The
    // fixture holds the bridge until after TearDown() has shut the units down.
    RecordingBridge* b_;
    std::shared_ptr<eng::JavaObject> inner_;
  };
};

// Instant plugin answers: no delays, every network fills unless a test says otherwise.
inline eng::DesktopPluginSettings instantPlugin() {
  eng::DesktopPluginSettings s;
  s.clientIdDelay = s.referrerDelay = s.orientationDelay = s.callbackDelay = 0;
  s.defaults.loadDelay = 0;
  s.defaults.fill = 1;
  // These two times are not zero, and the reward time is the smaller one.
  s.adCloseAfter = 1.0;
  s.rewardAfter = 0.5;
  return s;
}

// Builds by hand the object tree that TarnCenter::Create() gets from the template, and wires the
// component pointers between its parts. The returned root owns the layout and blocker branches as
// children.
inline eng::Object* buildServiceObject(eng::World& w, eng::Object* parent,
                                       const std::function<void(TarnAds&)>& configure) {
  eng::Object* root = w.create("TarnCenter", parent);
  root->add<TarnCenter>();
  auto* ads = root->add<TarnAds>();
  ads->m_bannerIsUse = ads->m_interstitialIsUse = ads->m_rewardIsUse = true;
  ads->m_isAdmob = true;
  ads->m_isTesting = true;
  ads->m_interstitialPeriodShow = 0;
  // Runs after the defaults above, so a test's switches win over them, and before the layout
  // objects exist, so it can only touch the TarnAds component.
  if (configure) configure(*ads);

  eng::Object* lo = w.create("Layouts", root);
  auto* layouts = lo->add<UI::Layouts>();
  eng::Object* camObj = w.create("ServiceCamera", lo);
  auto* cam = camObj->add<eng::Camera>();
  cam->layerMask = UI::Layouts::kLayerMask;
  layouts->mc_camera = cam;
  eng::Object* dark = w.create("BackgroundFullDark", camObj);
  layouts->mh_objBackgroundFullDark = dark->add<eng::SpriteRenderer>();
  dark->setActive(false);
  eng::Object* fo = w.create("Fader", camObj);
  auto* fader = fo->add<UI::Fader>();
  fader->mh_sprite = fo->add<eng::SpriteRenderer>();
  fader->mh_boxCollider = fo->add<eng::BoxCollider2D>();
  layouts->mc_fader = fader;

  eng::Object* blockers = w.create("ColliderForMainCameraGames", root);
  auto* blocker = blockers->add<UI::ColliderForMainCameraGames>();
  blocker->mh_colliderFullScreen_2D = w.create("FullScreen2D", blockers)->add<eng::BoxCollider2D>();
  blocker->mh_colliderBanner_2D = w.create("Banner2D", blockers)->add<eng::BoxCollider2D>();
  layouts->mc_colliderForMainCameraGames = blocker;
  return root;
}

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears whatever an earlier test left before this one connects its own.
    Seams::reset();
    dir = testsupport::freshServiceDevice("ns_ads_");
    // Log lines may come from threads other than the test's, so the sink takes the lock that
    // logged() and loggedCount() also take.
    eng::setLogSink([this](eng::LogLevel level, const std::string& text) {
      std::lock_guard lock(logMutex);
      logs.push_back({level, text});
    });
    clockMs = kStartMs;
    // Reads the member on each call, so a change to clockMs is seen at once without setting the
    // source again.
    AdClock::SetSource([this] { return clockMs; });
    SetAdsNet(&net);
    ConnectSeams();
    // Set after ConnectSeams() so that these two hooks are the ones that stand. This one adapts
    // the seam to FakeNet: the integer becomes the unit type, and the std::any of the reply is
    // dropped, with _SELECT passed on whatever type was asked for. The request thus lands in net
    // as an "init".
    Seams::net().duvoredInit = [this](Seams::Net::OnReceive onReceive, int32_t type, const std::string& list,
                                      bool reset) {
      net.DuvoredInit([onReceive](const std::string& reply, const std::any&) { onReceive(reply, EAdUnitType::_SELECT); },
                      EAdUnitType::GetName(type), list, reset);
    };
    Seams::net().sendSessionTime = [this](int t) { net.sessions.push_back(t); };
    world = std::make_unique<eng::World>();
  }

  void TearDown() override {
    // The units and their plugin objects go while the world (and any test ad view) is still there.
    Shutdown();
    world.reset();
    // The sources and hooks below capture or point to this fixture, so they are cleared before it
    // is destroyed.
    eng::setJavaBridge(nullptr);
    SetAdsNet(nullptr);
    AdClock::SetSource({});
    Seams::reset();
    ExampleAdUnit::HouseClients() = nullptr;
    // Removed late, so lines logged during shutdown still reach the sink while its vector and
    // mutex exist.
    eng::setLogSink({});
    std::filesystem::remove_all(dir);
  }

  // The plugin, then the service object's template with the facade's switches.
  void usePlugin(eng::DesktopPluginSettings s = instantPlugin()) {
    bridge = std::make_shared<RecordingBridge>(std::move(s));
    eng::setJavaBridge(bridge);
  }
  // Takes effect only if called before begin(), which copies the function into the template.
  void configure(std::function<void(TarnAds&)> f) { configureAds = std::move(f); }

  // Start-up up to the start-up request; true once it is out.
  bool begin() {
    if (!bridge) usePlugin();
    auto f = configureAds;
    world->registerTemplate(TarnCenter::kTemplatePath,
                            [f](eng::World& w, eng::Object* parent) { return buildServiceObject(w, parent, f); });
    // Each result is appended, so a test can check the whole sequence and not just the last one.
    TarnCenter::Create([this](ETarnResult r) { results.push_back(r); });
    settle();
    return net.last("init") != nullptr;
  }
  // The whole start-up with the text as its reply; true once _INSTA came.
  bool start(const std::string& startupReply) {
    if (!begin()) return false;
    // Answers the oldest open request, which is the start-up one as long as the test has made no
    // others wait.
    net.reply(startupReply);
    settle();
    return !results.empty() && results.back() == ETarnResult::_INSTA;
  }

  // One round: the plugin's answers so far reach the units.
  void step() {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (bridge->plugin->thread().pending() > 0 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    world->frame(0);
  }

  // Lets the plugin thread and the main-thread queue run dry without moving frame time.
  void settle() {
    for (int i = 0; i < 500; ++i) {
      auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (bridge && bridge->plugin->thread().pending() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      bool idle = world->mainQueue().pending() == 0 && (!bridge || bridge->plugin->thread().pending() == 0);
      // At least one frame runs even when all is quiet at the start: round 0 runs the frame, round
      // 1 may return. Every frame can hand new work to the plugin thread, and that thread can
      // queue more for the main one, so both are checked again each round.
      if (idle && i > 0) return;
      world->frame(0);
    }
    ADD_FAILURE() << "the plugin and the main-thread queue never went quiet";
  }

  // Frames of 0.1 s with the ad clock moving along, settling after each.
  void run(double seconds) {
    // Rounds to the nearest tenth: run(0.25) gives int(3.0), three frames, and run(0.04) gives
    // none.
    int n = int(seconds * 10 + 0.5);
    for (int i = 0; i < n; ++i) {
      // The clock moves before the frame, so code in that frame already sees the new time.
      clockMs += 100;
      world->frame(0.1f);
      settle();
    }
  }
  // The ad clock alone.
  void jump(double seconds) { clockMs += int64_t(seconds * 1000); }
  // Whole seconds, cut off: 900 ms after the start it is still 1,700,000,000.
  int32_t now() const { return int32_t(clockMs / 1000); }

  bool logged(const std::string& part) {
    std::lock_guard lock(logMutex);
    for (auto& [l, t] : logs)
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
  int loggedCount(const std::string& part) {
    std::lock_guard lock(logMutex);
    int n = 0;
    // Counts log entries, not occurrences: a line holding the part twice adds one.
    for (auto& [l, t] : logs) n += t.find(part) != std::string::npos;
    return n;
  }


  std::string dir;
  std::unique_ptr<eng::World> world;
  std::shared_ptr<RecordingBridge> bridge;
  FakeNet net;
  int64_t clockMs = kStartMs;
  std::function<void(TarnAds&)> configureAds;
  std::vector<ETarnResult> results;
  // Guards logs; a test that reads the vector directly should hold it too.
  std::mutex logMutex;
  std::vector<std::pair<eng::LogLevel, std::string>> logs;
};

}  // namespace ads_test
