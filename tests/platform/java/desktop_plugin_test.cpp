#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/app/app.h"
#include "platform/app/config.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/java/desktop_plugin.h"
#include "platform/java/test_ad_view.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"

using namespace eng;

namespace {

// Records what the plugin calls, and on which thread.
struct Listener : JavaProxy {
  explicit Listener(const char* iface) : JavaProxy(iface) {}
  void invoke(const std::string& method, const JavaArgs& args) override {
    std::lock_guard lock(mutex);
    calls.push_back({method, args});
    offMain = offMain && std::this_thread::get_id() != mainThread;
  }
  std::vector<std::string> methods() {
    std::lock_guard lock(mutex);
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.first);
    return out;
  }
  JavaArgs args(size_t i) {
    std::lock_guard lock(mutex);
    return calls.at(i).second;
  }
  std::mutex mutex;
  std::vector<std::pair<std::string, JavaArgs>> calls;
  std::thread::id mainThread = std::this_thread::get_id();
  bool offMain = true;
};

constexpr const char* kTarnAds = "com.tarnads.tarnplugin.TarnAds";
constexpr const char* kUnitListener = "com.tarnads.tarnplugin.exampleNetworks.IOnClientAdUnit";
constexpr const char* kPrefix = "com.tarnads.tarnplugin.exampleNetworks.";

class DesktopPluginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = (std::filesystem::temp_directory_path() / ("ns_plugin_" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    setDataDir(dir);
    app::setScreenSize(1280, 720);
    app::setOrientation(0);
    world = std::make_unique<World>();
  }
  void TearDown() override {
    world.reset();
    plugin.reset();
    app::setOrientation(0);
    std::filesystem::remove_all(dir);
  }

  void make(const std::string& configJson) {
    setConfig(*Config::parse(configJson));
    plugin = std::make_shared<DesktopPlugin>(DesktopPluginSettings::fromConfig());
  }

  // Waits until the plugin thread has answered everything scheduled so far.
  void settle() {
    for (int i = 0; i < 500 && plugin->thread().pending() > 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  std::shared_ptr<JavaObject> unit(const std::string& kind, const char* network, std::shared_ptr<Listener>& l,
                                   int gravity = 1) {
    l = std::make_shared<Listener>(kUnitListener);
    JavaArgs args{std::shared_ptr<JavaProxy>(l)};
    if (kind == "Banner") args.push_back(int32_t(gravity));
    return plugin->create(std::string(kPrefix) + "Example" + kind + network, args);
  }

  std::string dir;
  std::unique_ptr<World> world;
  std::shared_ptr<DesktopPlugin> plugin;
};

TEST_F(DesktopPluginTest, ClientIdIsStableAndAnswersComeFromThePluginThread) {
  make(R"({"tarn": {"plugin": {"client_id_delay": 0, "referrer_delay": 0, "bundle_code": "42", "install_referrer": "utm_source=t"}}})");
  auto l = std::make_shared<Listener>("com.tarnads.tarnplugin.IOnClient");
  auto sdk = plugin->create(kTarnAds, {JavaActivity{}, std::shared_ptr<JavaProxy>(l), true, int32_t(0)});
  ASSERT_TRUE(sdk);
  sdk->call("GetClientID");
  sdk->call("GetInstallRefferer", {int32_t(0)});
  settle();
  ASSERT_EQ(l->methods(), (std::vector<std::string>{"OnGetClientID", "OnGetInstallRefferer"}));
  EXPECT_TRUE(l->offMain);
  JavaArgs a = l->args(0);
  std::string id = argString(a, 1);
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(argInt(a, 0), 2);
  EXPECT_EQ(argString(a, 2).rfind("Linux", 0), 0u);
  EXPECT_EQ(argString(a, 3), "42");
  EXPECT_EQ(argString(l->args(1), 0), "utm_source=t");

  // Another run of the app on the same data folder keeps the id.
  auto again = std::make_shared<DesktopPlugin>(DesktopPluginSettings::fromConfig());
  EXPECT_EQ(again->clientId(), id);
  EXPECT_TRUE(dataFiles().exists(DesktopPlugin::kClientIdFile));

  // A stored id file far larger than any id is damaged: it is not read whole, and a new id replaces it.
  std::string huge(DesktopPlugin::kMaxClientIdFileBytes + 1, 'z');
  ASSERT_TRUE(dataFiles().writeText(DesktopPlugin::kClientIdFile, huge));
  std::string fresh = again->clientId();
  EXPECT_EQ(fresh.size(), 36u);
  EXPECT_EQ(*dataFiles().readText(DesktopPlugin::kClientIdFile), fresh + "\n");
}

TEST_F(DesktopPluginTest, OrientationBannerHeightAndTheEmptyIdCase) {
  make(R"({"tarn": {"plugin": {"client_id_delay": 0, "client_id_empty": true, "orientation_delay": 0,
                                "banner_height": 90}}})");
  auto l = std::make_shared<Listener>("com.tarnads.tarnplugin.IOnClient");
  auto sdk = plugin->create(kTarnAds, {JavaActivity{}, std::shared_ptr<JavaProxy>(l), false, int32_t(1)});
  sdk->call("ChangeOrientation", {int32_t(1)});
  EXPECT_EQ(app::orientation(), 1);
  sdk->call("ChangeOrientation", {int32_t(5)});
  EXPECT_EQ(app::orientation(), 3) << "automatic rotation follows the window's shape";
  sdk->call("GetClientID");
  EXPECT_FLOAT_EQ(sdk->callFloat("BannerGetHeight"), 90);
  settle();
  ASSERT_EQ(l->methods(), (std::vector<std::string>{"OnChangeOrientation", "OnChangeOrientation", "OnGetClientID"}));
  EXPECT_EQ(argInt(l->args(0), 0), 1);
  EXPECT_EQ(argInt(l->args(1), 0), 3);
  EXPECT_EQ(argString(l->args(2), 1), "");

  make("{}");
  auto sdk2 = plugin->create(kTarnAds, {JavaActivity{}, std::shared_ptr<JavaProxy>(l), false, int32_t(1)});
  EXPECT_FLOAT_EQ(sdk2->callFloat("BannerGetHeight"), 720 * 0.08f) << "the default is 8 % of the screen height";
  EXPECT_EQ(plugin->create("com.tarnads.tarnplugin.Nothing", {}), nullptr);
}

TEST_F(DesktopPluginTest, SimulatedNetworksFillAndFailAsConfigured) {
  make(R"({"tarn": {"plugin": {"load_delay": 0,
                               "networks": {"admob": {"fill": 1},
                                            "unityads": {"fill": 0, "error": 2}}}}})");
  auto sdk = plugin->create(kTarnAds, {JavaActivity{}, std::shared_ptr<JavaProxy>(), false, int32_t(0)});
  std::shared_ptr<Listener> admob, unity, early;
  auto a = unit("Interstitial", "_ADMOB", admob);
  auto u = unit("Reward", "_UNITY_ADS", unity);
  a->call("Load", {std::string("id-high"), int32_t(2)});
  settle();
  ASSERT_EQ(admob->methods(), std::vector<std::string>{"OnFailedToLoad"});
  EXPECT_EQ(argInt(admob->args(0), 0), 6) << "a network must be initialised first";

  sdk->call("AddNetworkInit", {int32_t(3), std::string("app-admob")});
  sdk->call("AddNetworkInit", {int32_t(5), std::string("")});
  a->call("Load", {std::string(""), int32_t(2)});
  a->call("Load", {std::string("id-high"), int32_t(2)});
  u->call("Load", {std::string("id-u"), int32_t(1)});
  settle();
  EXPECT_EQ(admob->methods(), (std::vector<std::string>{"OnFailedToLoad", "OnFailedToLoad", "OnLoaded"}));
  EXPECT_EQ(argInt(admob->args(1), 0), 1) << "an empty unit id is an invalid request";
  ASSERT_EQ(unity->methods(), std::vector<std::string>{"OnFailedToLoad"});
  EXPECT_EQ(argInt(unity->args(0), 0), 2);
  EXPECT_TRUE(admob->offMain && unity->offMain);
}

TEST_F(DesktopPluginTest, ShownAdsAreDrawnAndCloseWithTheirButton) {
  make(R"({"tarn": {"plugin": {"load_delay": 0, "callback_delay": 0, "reward_after": 0.5}}})");
  auto sdk = plugin->create(kTarnAds, {JavaActivity{}, std::shared_ptr<JavaProxy>(), false, int32_t(0)});
  sdk->call("AddNetworkInit", {int32_t(3), std::string("")});
  std::shared_ptr<Listener> inter, reward, banner;
  auto i = unit("Interstitial", "_ADMOB", inter);
  auto r = unit("Reward", "_ADMOB", reward);
  auto b = unit("Banner", "_ADMOB", banner, 0);
  for (auto* o : {&i, &r, &b}) (*o)->call("Load", {std::string("x"), int32_t(2)});
  settle();
  i->call("Show");
  EXPECT_EQ(TestAdView::count(), 1);
  settle();
  EXPECT_EQ(inter->methods(), (std::vector<std::string>{"OnLoaded", "OnShowing"}));

  TestAdView* view = nullptr;
  for (Object* o : world->roots())
    if (auto* v = o->get<TestAdView>()) view = v;
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->tap({640, 360})) << "a full-screen ad takes every tap";
  EXPECT_EQ(TestAdView::count(), 1) << "only the close button closes it";
  Object* close = view->object().findChild("close");
  ASSERT_NE(close, nullptr);
  Vec3 c = close->transform().localPosition();
  // The view's camera shows y -1..1 over 720 pixels, x over 1280.
  Vec2 px{(c.x / (16.f / 9.f) + 1) / 2 * 1280, (1 - c.y) / 2 * 720};
  EXPECT_TRUE(view->tap(px));
  settle();
  EXPECT_EQ(inter->methods(), (std::vector<std::string>{"OnLoaded", "OnShowing", "OnClosed", "OnDestroy"}));
  world->frame(0.1f);
  EXPECT_EQ(TestAdView::count(), 0);

  // A rewarded ad earns its reward once it has been up long enough.
  r->call("Show");
  world->setFixedDt(0.2f);
  for (int k = 0; k < 4; ++k) world->frame(0.2f);
  for (Object* o : world->roots())
    if (auto* v = o->get<TestAdView>()) view = v;
  EXPECT_TRUE(view->earned());
  EXPECT_TRUE(view->tap(px));
  settle();
  EXPECT_EQ(reward->methods(),
            (std::vector<std::string>{"OnLoaded", "OnShowing", "OnRewarded", "OnClosed", "OnDestroy"}));

  // A banner: shown at the top, tapped, hidden, destroyed.
  b->call("Show");
  settle();
  for (Object* o : world->roots())
    if (auto* v = o->get<TestAdView>(); v && v->setup().kind == TestAdView::Kind::banner) view = v;
  EXPECT_TRUE(view->tap({100, 20}));
  EXPECT_FALSE(view->tap({100, 700})) << "the strip is at the top";
  b->call("Hide");
  EXPECT_FALSE(view->object().activeSelf());
  b->call("Destroy");
  world->frame(0.1f);
  settle();
  EXPECT_EQ(TestAdView::count(), 0);
  EXPECT_EQ(banner->methods(), (std::vector<std::string>{"OnLoaded", "OnShowing", "OnClicked"}));
}

TEST(TestAdDrawing, TheTestInterstitialIsLabelledAndDrawnAboveTheScene) {
  Options o;
  o.headless = true;
  o.width = 320;
  o.height = 180;
  auto display = std::make_unique<GlDisplay>();
  std::string err;
  ASSERT_TRUE(display->open(o, err)) << err;
  app::setScreenSize(320, 180);
  auto world = std::make_unique<World>();
  auto* cam = world->create("Camera")->add<Camera>();
  cam->background = Color::rgb(0xE3F6F1);
  TestAdView::AdSetup setup;
  setup.kind = TestAdView::Kind::interstitial;
  setup.network = "_ADMOB";
  TestAdView::show(setup);
  display->renderer()->renderAll(*world);
  auto shot = display->readScreen();
  shot->savePng(std::string(NS_BINARY_DIR) + "/test_ad_interstitial.png");
  auto at = [&](int x, int yTop) { return shot->getPixel(x, shot->height() - 1 - yTop); };
  // Header band in the accent lilac, the dimmed backdrop at the edge, the close button in pink.
  Color32 header = at(60, 30);
  EXPECT_NEAR(header.r, 0x9B, 4);
  EXPECT_NEAR(header.b, 0xF0, 4);
  Color32 edge = at(2, 90);
  EXPECT_LT(int(edge.r) + edge.g + edge.b, 200) << "the scene behind is dimmed";

  for (Object* r : std::vector<Object*>(world->roots()))
    if (r->get<TestAdView>()) world->destroyNow(r);
  setup.kind = TestAdView::Kind::banner;
  setup.gravity = 1;
  setup.bannerHeightPx = 30;
  TestAdView::show(setup);
  display->renderer()->renderAll(*world);
  shot = display->readScreen();
  shot->savePng(std::string(NS_BINARY_DIR) + "/test_ad_banner.png");
  Color32 strip = at(300, 175), above = at(300, 140);
  EXPECT_NEAR(strip.b, 0xFF, 4) << "the banner strip along the bottom";
  EXPECT_NEAR(strip.r, 0x3F, 4);
  EXPECT_NEAR(above.g, 0xF6, 4) << "the scene above the banner is not covered";
  world.reset();
  display.reset();
}

}  // namespace
