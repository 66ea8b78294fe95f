/*
 * Lets the service run without a real plugin and lets a test decide when the plugin speaks. SetUp
 * installs FakePlugin as the Java bridge; objects created through it append their calls to one
 * shared list, and listeners passed to a constructor are kept so that a test can answer through
 * them from another thread. Those answers take effect in a later world frame, which frames()
 * supplies. A typical test registers the service template, creates the service, answers the client
 * id and then runs frames.
 */
#pragma once
// Shared by the service tests: a stand-in plugin that records every call and answers on request, and
// a fixture with a fresh data folder, settings store, configuration and world per test.
#include <gtest/gtest.h>

#include "tests/support/service_env.h"
#include <unistd.h>

#include <atomic>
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
#include "platform/input/input.h"
#include "platform/io/settings.h"
#include "platform/java/java_bridge.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/physics/box_collider.h"
#include "service/core/seams.h"
#include "service/core/tarn_ads.h"
#include "service/core/tarn_center.h"
#include "service/ui/collider_for_main_camera_games.h"
#include "service/ui/fader.h"
#include "service/ui/layouts.h"

namespace svc_test {

struct FakeCall {
  std::string cls, method;
  eng::JavaArgs args;
};

class FakePlugin : public eng::JavaBridge {
 public:
  std::vector<std::string> created;
  std::vector<FakeCall> calls;
  std::map<std::string, std::shared_ptr<eng::JavaProxy>> proxies;  // the listener given to each class
  std::map<std::string, eng::JavaArgs> constructorArgs;
  float bannerHeightPx = 0;
  // Runs after the arguments are stored but before the object exists, so the hook can already find
  // the listener in proxies.
  std::function<void(const std::string& cls)> onCreate;
  // Gets a reference into calls, which is good only until the next call is recorded.
  std::function<void(const FakeCall&)> onCall;

  std::shared_ptr<eng::JavaObject> create(const std::string& cls, const eng::JavaArgs& args) override {
    created.push_back(cls);
    constructorArgs[cls] = args;
    // If several arguments are proxies the last one is kept, and a later object of the same class
    // that brings its own replaces it.
    for (auto& a : args)
      if (auto* p = std::get_if<std::shared_ptr<eng::JavaProxy>>(&a)) proxies[cls] = *p;
    if (onCreate) onCreate(cls);
    return std::make_shared<Object>(this, cls);
  }

  // Calls a listener method from a thread of its own, as the plugin does, and waits for it.
  void answerFromThread(const std::string& cls, const std::string& method, eng::JavaArgs args = {}) {
    // at() throws if no object of this class was created with a listener.
    auto proxy = proxies.at(cls);
    std::thread t([&] { proxy->invoke(method, args); });
    t.join();
  }

  int count(const std::string& method) const {
    int n = 0;
    for (auto& c : calls) n += c.method == method;
    return n;
  }
  // Searches from the newest call back, over all classes, and gives null if the method was not
  // called. The pointer is no longer good once calls grows or is cleared.
  const FakeCall* last(const std::string& method) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->method == method) return &*it;
    return nullptr;
  }

 private:
  class Object : public eng::JavaObject {
   public:
    Object(FakePlugin* p, std::string cls) : p_(p), cls_(std::move(cls)) {}
    const std::string& className() const override { return cls_; }
    void call(const std::string& method, const eng::JavaArgs& args) override {
      p_->calls.push_back({cls_, method, args});
      if (p_->onCall) p_->onCall(p_->calls.back());
    }
    float callFloat(const std::string& method, const eng::JavaArgs& args) override {
      // Goes through call() so that float queries are recorded and seen by onCall too.
      call(method, args);
      return method == "BannerGetHeight" ? p_->bannerHeightPx : 0.f;
    }

   private:
    FakePlugin* p_;
    std::string cls_;
  };
};

constexpr const char* kTarnAdsClass = "com.tarnads.tarnplugin.TarnAds";

// What a test template of the service object carries.
struct TemplateOptions {
  // Runs before the layouts are built, and may be left empty.
  std::function<void(Tarn::SDK::TarnCenter&, Tarn::SDK::Ads::TarnAds&)> configure;
  bool withLayouts = true;
};

// The service object as the scenes build it, reduced to what the service core relies on.
inline eng::Object* buildServiceObject(eng::World& w, eng::Object* parent, const TemplateOptions& opt) {
  using namespace Tarn::SDK;
  eng::Object* root = w.create("TarnCenter", parent);
  auto* center = root->add<TarnCenter>();
  auto* ads = root->add<Ads::TarnAds>();
  ads->m_bannerIsUse = ads->m_interstitialIsUse = ads->m_rewardIsUse = true;
  ads->m_isAdmob = true;
  if (opt.configure) opt.configure(*center, *ads);
  if (!opt.withLayouts) return root;
  eng::Object* lo = w.create("Layouts", root);
  auto* layouts = lo->add<UI::Layouts>();
  eng::Object* camObj = w.create("ServiceCamera", lo);
  auto* cam = camObj->add<eng::Camera>();
  cam->layerMask = UI::Layouts::kLayerMask;
  layouts->mc_camera = cam;
  eng::Object* fo = w.create("Fader", camObj);
  auto* fader = fo->add<UI::Fader>();
  fader->mh_sprite = fo->add<eng::SpriteRenderer>();
  fader->mh_boxCollider = fo->add<eng::BoxCollider2D>();
  layouts->mc_fader = fader;
  camObj->setLayer(UI::Layouts::kLayer, true);
  return root;
}

class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tarn::SDK::Seams::reset();
    dir = testsupport::freshServiceDevice("ns_svc_");
    plugin = std::make_shared<FakePlugin>();
    eng::setJavaBridge(plugin);
    eng::setLogSink([this](eng::LogLevel level, const std::string& text) {
      std::lock_guard lock(logMutex);
      logs.push_back({level, text});
    });
    world = std::make_unique<eng::World>();
    world->setFixedDt(0.1f);
  }

  void TearDown() override {
    // The world goes first, so the service objects end while the bridge, the sink and the seams
    // are still in place. The sink captures this and must be removed before the fixture ends.
    world.reset();
    eng::setJavaBridge(nullptr);
    eng::setLogSink({});
    Tarn::SDK::Seams::reset();
    std::filesystem::remove_all(dir);
  }

  void registerTemplate(TemplateOptions opt = {}) {
    // The template is registered with the current world, so this must be called again after
    // newWorld().
    world->registerTemplate(Tarn::SDK::TarnCenter::kTemplatePath,
                            [opt](eng::World& w, eng::Object* parent) { return buildServiceObject(w, parent, opt); });
  }

  // A fresh world (the old one, and the service layer in it, go first).
  void newWorld() {
    // Emptied before the new world is made; otherwise both would exist for a moment. The plugin,
    // its recorded calls, the seams, the settings and the logs carry over.
    world.reset();
    world = std::make_unique<eng::World>();
    world->setFixedDt(0.1f);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) world->frame(0.1f);
  }

  // Matches a substring at exactly this level, so information lines need the level spelled out.
  bool logged(const std::string& part, eng::LogLevel level = eng::LogLevel::error) {
    std::lock_guard lock(logMutex);
    for (auto& [l, t] : logs)
      if (l == level && t.find(part) != std::string::npos) return true;
    return false;
  }
  int loggedCount(const std::string& part) {
    std::lock_guard lock(logMutex);
    int n = 0;
    for (auto& [l, t] : logs) n += t.find(part) != std::string::npos;
    return n;
  }

  // The plugin's client-id answer.
  void answerClientId(const std::string& id = "client-1") {
    // TarnCenter::GetData later hands these out as type 2, the id, the system version and the
    // bundle version 7. The call only queues the answer, so a frame has to follow.
    plugin->answerFromThread(kTarnAdsClass, "OnGetClientID", {int32_t(2), id, std::string("Linux 6"), std::string("7")});
  }


  std::string dir;
  std::shared_ptr<FakePlugin> plugin;
  std::unique_ptr<eng::World> world;
  std::mutex logMutex;
  std::vector<std::pair<eng::LogLevel, std::string>> logs;
};

}  // namespace svc_test
