/*
 * Checks that what the plugin reports on its own thread reaches the service only on the main
 * thread, during a world frame. The fixture tests fire callbacks from a short-lived thread, join
 * it, and look at the result after a frame has drained the queue. Work queued for an object that
 * is destroyed before that frame must vanish. Calls in the other direction, and the table of which
 * network needs a start-up on which store, are checked without threads.
 */
#include <gtest/gtest.h>

#include "service/core/center.h"
#include "service/core/client_ad_unit_type.h"
#include "tests/service/core/service_fixture.h"

using namespace Tarn::SDK;

namespace {

// Listener that writes each callback as one line of text, so order and arguments can be compared
// as a list. It keeps only the thread of the latest callback.
struct Unit : Ads::IOnClientAdUnit {
  std::vector<std::string> got;
  std::thread::id thread;
  void note(std::string s) {
    got.push_back(std::move(s));
    thread = std::this_thread::get_id();
  }
  void OnLoaded() override { note("OnLoaded"); }
  void OnFailedToLoad(int32_t code, const std::string& m) override { note("OnFailedToLoad " + std::to_string(code) + " " + m); }
  void OnShowing() override { note("OnShowing"); }
  void OnClicked() override { note("OnClicked"); }
  void OnClosed() override { note("OnClosed"); }
  void OnDestroy() override { note("OnDestroy"); }
  void OnRewarded() override { note("OnRewarded"); }
};

// Class name the client asks the bridge for. FakePlugin files the proxy and the constructor
// arguments under it, so a different name would make at() throw.
constexpr const char* kBanner = "com.tarnads.tarnplugin.exampleNetworks.ExampleBanner_UNITY_ADS";

class PluginQueueTest : public svc_test::ServiceTest {};

TEST_F(PluginQueueTest, ThreeCallbacksFromThePluginThreadRunInOrderAtTheNextFrame) {
  Unit unit;
  Platforms::ClientAdUnitType client(&unit);
  client.CreateBanner(Ads::EAdNetworkType::_UNITY_ADS);
  ASSERT_TRUE(client.created());
  auto proxy = plugin->proxies.at(kBanner);
  EXPECT_EQ(proxy->interfaceName(), "com.tarnads.tarnplugin.exampleNetworks.IOnClientAdUnit");
  EXPECT_EQ(eng::argInt(plugin->constructorArgs.at(kBanner), 1), int32_t(Ads::EGravity::BOTTOM));

  // Joined before the checks, so got can be read without a lock and all three callbacks are queued
  // by then.
  std::thread t([&] {
    proxy->invoke("OnFailedToLoad", {int32_t(3), std::string("no fill")});
    proxy->invoke("OnLoaded", {});
    proxy->invoke("OnShowing", {});
  });
  t.join();
  EXPECT_TRUE(unit.got.empty()) << "nothing touches the unit off the main thread";
  world->frame(0.1f);
  EXPECT_EQ(unit.got, (std::vector<std::string>{"OnFailedToLoad 3 no fill", "OnLoaded", "OnShowing"}));
  EXPECT_EQ(unit.thread, std::this_thread::get_id());

  client.Load("unit-high", 2);
  client.SetGravity(Ads::EGravity::TOP);
  client.Show();
  client.Load(Ads::EAdNetworkType::_CROSS_PROMOTION, nullptr, 5);  // house form: not the plugin's
  std::vector<std::string> methods;
  // The house form of Load above must leave no entry, so four client calls give three names.
  for (auto& c : plugin->calls) methods.push_back(c.method);
  EXPECT_EQ(methods, (std::vector<std::string>{"Load", "SetGravity", "Show"}));
  EXPECT_EQ(eng::argString(plugin->calls[0].args, 0), "unit-high");
  EXPECT_EQ(eng::argInt(plugin->calls[0].args, 1), 2);
}

TEST_F(PluginQueueTest, CallbacksOfAClientThatIsGoneAreDropped) {
  Unit unit;
  auto client = std::make_unique<Platforms::ClientAdUnitType>(&unit);
  client->CreateInterstitial(Ads::EAdNetworkType::_ADMOB);
  auto proxy = plugin->proxies.at("com.tarnads.tarnplugin.exampleNetworks.ExampleInterstitial_ADMOB");
  // Queued while the client still lives; the OnDestroy below comes after its end. The frame must
  // drop both, so neither may reach the deleted client or its unit.
  std::thread([&] { proxy->invoke("OnClosed", {}); }).join();
  client.reset();
  std::thread([&] { proxy->invoke("OnDestroy", {}); }).join();
  world->frame(0.1f);
  EXPECT_TRUE(unit.got.empty());
}

TEST_F(PluginQueueTest, CentreCallbacksWaitForTheMainThreadAndNetworksInitByStore) {
  struct Fake : Platforms::IClientAds {
    void GetClientID() override {}
    void GetInstallRefferer(int) override {}
    void AddNetworkInit(int n, const std::string& id) override { inits.push_back({n, id}); }
    void ChangeOrientation(int) override {}
    float BannerGetHeight() override { return 54; }
    void AppQuit() override {}
    std::vector<std::pair<int, std::string>> inits;
  };
  std::vector<std::pair<std::string, std::string>> crashes;
  Seams::net().sendCrashReport = [&](const std::string& d, const std::string& e) { crashes.push_back({d, e}); };
  auto* ads = world->create("ads")->add<Ads::TarnAds>();
  // The store decides which AddNetworkInit calls get through further down.
  ads->me_storeType = EStoreType::_HUAWEI;
  ads->Init();
  Platforms::Center::Create();
  Platforms::Center& c = *Platforms::Center::This();
  std::thread([&] { c.OnCrashReport("stack", "boom"); }).join();
  EXPECT_TRUE(crashes.empty());
  world->frame(0.1f);
  EXPECT_EQ(crashes, (std::vector<std::pair<std::string, std::string>>{{"stack", "boom"}}));

  auto fake = std::make_unique<Fake>();
  // The centre takes ownership of the fake, so f is good only until Destroy.
  Fake* f = fake.get();
  c.mi_clientAds = std::move(fake);
  EXPECT_FLOAT_EQ(c.BannerGetHeight(), 54.f / 720.f) << "pixels over the screen height";
  Seams::scenario().adNetworkAppId = [](Ads::EAdNetworkType::E n) { return "app-" + std::to_string(n); };
  c.AddNetworkInit(Ads::EAdNetworkType::_ADMOB);
  c.AddNetworkInit(Ads::EAdNetworkType::_HUADS);
  c.AddNetworkInit(Ads::EAdNetworkType::_CROSS_PROMOTION);
  // With the Huawei store, AdMob and cross promotion are filtered out. Only _HUADS passes, with
  // its value 6 and the id the seam builds from it, "app-6".
  EXPECT_EQ(f->inits, (std::vector<std::pair<int, std::string>>{{6, "app-6"}}));

  // Queued before Destroy, with the frame after it: the count must stay at the one report from
  // above.
  std::thread([&] { c.OnCrashReport("late", "x"); }).join();
  Platforms::Center::Destroy();
  world->frame(0.1f);
  EXPECT_EQ(crashes.size(), 1u) << "work queued for a centre that is gone is dropped";
}

TEST(NetworkInit, DependsOnTheNetworkAndTheStore) {
  using N = Ads::EAdNetworkType;
  struct Case {
    N::E network;
    bool google, huawei, apple, amazon;
  };
  // The columns are Google Play, Huawei, Apple, Amazon. AdMob is refused on Huawei only, _HUADS is
  // accepted there only, and the last three rows need no start-up on any of the four stores.
  const Case cases[] = {
      {N::_ADMOB, true, false, true, true},          {N::_FACEBOOK, true, true, true, true},
      {N::_UNITY_ADS, true, true, true, true},       {N::_APPLOVIN, true, true, true, true},
      {N::_IRON_SOURCE, true, true, true, true},     {N::_HUADS, false, true, false, false},
      {N::_CROSS_PROMOTION, false, false, false, false}, {N::_GAME_OFFERS, false, false, false, false},
      {N::_ERROR, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(N::GetString(c.network));
    EXPECT_EQ(Platforms::Center::NeedsNetworkInit(c.network, EStoreType::_GOOGLE_PLAY), c.google);
    EXPECT_EQ(Platforms::Center::NeedsNetworkInit(c.network, EStoreType::_HUAWEI), c.huawei);
    EXPECT_EQ(Platforms::Center::NeedsNetworkInit(c.network, EStoreType::_APPLE), c.apple);
    EXPECT_EQ(Platforms::Center::NeedsNetworkInit(c.network, EStoreType::_AMAZON), c.amazon);
  }
}

}  // namespace
