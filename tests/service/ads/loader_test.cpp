// The price ladder, the per-price locks after native failures, local refusals, the client events of
// native and house units, and results that come back after the ladder has moved on.
#include "service/ads/example_reward.h"
#include "tests/service/ads/ads_fixture.h"
#include "tests/service/ads/scenario_text.h"

namespace ads_test {
namespace {

// Drives ad loading through a fake plugin and a fake network, and checks which requests go out,
// which rules stay queued and which events are reported. The tests feed in a queue reply, move the
// clock or answer a client, then compare the recorded calls. LoaderTest covers the native
// networks, while HouseUnitTest puts hand-answered clients behind cross promotion. Prices run from
// 2 (HIGH) to 0 (LOW), and the last number of a rule() is the lowest price its ladder may reach.
// Call counts add up over a whole test, so later expectations include earlier loads.
constexpr const char* kBannerUnity = "ExampleBanner_UNITY_ADS";
constexpr const char* kInterUnity = "ExampleInterstitial_UNITY_ADS";

// An empty result can mean no scenario, no rule list or no rules left.
std::vector<int32_t> ruleIds(const Scenario* s) {
  std::vector<int32_t> out;
  if (s && s->ml_listRules)
    for (const RulePtr& r : *s->ml_listRules) out.push_back(r->GetRuleId());
  return out;
}

// Keeps the order given, because recorded loads are compared as whole vectors: "unityads",
// "banner" and {"high", "medium"} give test-unityads-banner_high, then
// test-unityads-banner_medium.
std::vector<std::string> ladder(const char* network, const char* format, std::initializer_list<const char*> prices) {
  std::vector<std::string> out;
  for (const char* p : prices) out.push_back(std::string("test-") + network + "-" + format + "_" + p);
  return out;
}

class LoaderTest : public AdsTest {
 protected:
  // Unity Ads never fills; AdMob always does.
  void SetUp() override {
    // The base fixture comes first, as the plugin and the switches below are applied on top of it.
    AdsTest::SetUp();
    auto p = instantPlugin();
    p.networks["unityads"] = {0.0, 0.0, EAdUnitLoadFailed::_ERROR_CODE_NO_FILL};
    usePlugin(p);
    configure([](TarnAds& a) {
      a.m_isUnityAds = true;
      a.m_rewardIsUse = false;
    });
  }
};

// Rule 1 is for network 5 (Unity Ads) with minimum price 0, so it gets three tries, at 2, 1 and 0.
// Rule 2 is for network 3 (AdMob) and waits behind it. Each step() lets one failure through, so
// the list of loads grows by one id at a time.
TEST_F(LoaderTest, LadderStepsFromHighToTheRuleMinimumOneLoadPerFailure) {
  ASSERT_TRUE(begin());
  net.reply(reply({queue(0, {rule(1, 5, -1, 0, 30, 0), rule(2, 3, -1, 0, 30, 2)})}));
  EXPECT_EQ(bridge->loads(kBannerUnity), ladder("unityads", "banner", {"high"}));
  step();
  EXPECT_EQ(bridge->loads(kBannerUnity), ladder("unityads", "banner", {"high", "medium"}));
  step();
  EXPECT_EQ(bridge->loads(kBannerUnity), ladder("unityads", "banner", {"high", "medium", "low"}));
  ASSERT_EQ(bridge->calls("Load", kBannerUnity).back()->number(1), 0) << "the price goes with the id";
  // Rule 1 has to stay queued while its LOW request is unanswered, and AdMob is not asked before
  // that request fails.
  EXPECT_EQ(ruleIds(ScenarioBanner::This()), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(bridge->count("Load", "ExampleBanner_ADMOB"), 0);
  step();
  // The third failure ends the ladder at the rule's own price: its use is counted and it goes.
  EXPECT_EQ(ruleIds(ScenarioBanner::This()), (std::vector<int32_t>{2}));
  EXPECT_EQ(bridge->count("Load", "ExampleBanner_ADMOB"), 1);
  settle();
  EXPECT_EQ(bridge->count("Load", kBannerUnity), 3);
  EXPECT_EQ(net.count("loadFailed"), 0) << "native failures send no event";
  ExampleAdUnit& unity = *ScenarioBanner::This()->unit(EAdNetworkType::_UNITY_ADS);
  // The slots are indexed by price, and the clock has not moved on by a second between the three
  // failures, so all of them hold the current time.
  EXPECT_EQ(unity.mm_timeLock, (std::array<int64_t, 3>{now(), now(), now()}));
  EXPECT_EQ(ScenarioBanner::This()->loader().m_eAdUnitPriceStep, 2) << "a load succeeded: back to HIGH";
}

TEST_F(LoaderTest, LockedPricesAreRefusedAtOnceWithoutAPluginCall) {
  // The banner's Unity rule goes down to price 0 and the interstitial's stops at 2, so the same
  // failing network is asked three times for the banner but once for the interstitial.
  ASSERT_TRUE(start(reply({queue(0, {rule(1, 5, -1, 0, 30, 0), rule(2, 3, -1, 0, 30, 2)}),
                           queue(1, {rule(3, 5, -1, 0, 3, 2), rule(4, 3, -1, 0, 3, 2)})})));
  ASSERT_EQ(bridge->count("Load", kBannerUnity), 3);
  ASSERT_EQ(bridge->count("Load", kInterUnity), 1);
  int admobBanner = bridge->count("Load", "ExampleBanner_ADMOB");
  int admobInter = bridge->count("Load", "ExampleInterstitial_ADMOB");

  // A lock holds through second 37, so at 36 the banner's prices are still refused; the later jump
  // of 2 makes it 38 and frees them.
  jump(36);
  Duvored& d = *Duvored::This();
  d.ParseScenarioNew(EAdUnitType::_ALL,
                     reply({queue(0, {rule(5, 5, -1, 0, 30, 0), rule(6, 3, -1, 0, 30, 2)}),
                            queue(1, {rule(7, 5, -1, 0, 3, 2), rule(8, 3, -1, 0, 3, 2)})}),
                     false);
  // Banner: all three prices refused within the call, the rule passed over, no event.
  EXPECT_EQ(bridge->count("Load", kBannerUnity), 3);
  EXPECT_EQ(ruleIds(ScenarioBanner::This()), (std::vector<int32_t>{6}));
  EXPECT_EQ(bridge->count("Load", "ExampleBanner_ADMOB"), admobBanner + 1);
  EXPECT_EQ(net.count("loadFailed"), 0);
  // Interstitial: the failed unit asks the plugin again, the lock is not consulted after a failure.
  EXPECT_EQ(bridge->count("Load", kInterUnity), 2);
  settle();
  EXPECT_EQ(bridge->count("Load", "ExampleInterstitial_ADMOB"), admobInter) << "its ready unit refuses locally";

  // Past the 37 seconds the banner's prices are free again.
  jump(2);
  d.ParseScenarioNew(EAdUnitType::_BANNER, reply({queue(0, {rule(9, 5, -1, 0, 30, 2)})}), false);
  EXPECT_EQ(bridge->count("Load", kBannerUnity), 4);
}

// The first failure locks slot 2 at time T. The one at T + 20 does reach the plugin, yet the slot
// keeps T. Had it moved, the lock would last until T + 57 and the IsLock() check at T + 38 would
// fail. Once the lock has run out, the next failure writes a new time.
TEST_F(LoaderTest, AFailureInsideTheLockDoesNotMoveIt) {
  ASSERT_TRUE(start(reply({queue(1, {rule(1, 5, -1, 0, 3, 2), rule(2, 3, -1, 0, 3, 2)})})));
  ExampleAdUnit& unity = *ScenarioInterstitial::This()->unit(EAdNetworkType::_UNITY_ADS);
  const int64_t first = now();
  EXPECT_EQ(unity.mm_timeLock[2], first);
  EXPECT_TRUE(unity.IsLock());

  jump(20);
  Duvored::This()->ParseScenarioNew(EAdUnitType::_INTERSTITIAL, reply({queue(1, {rule(3, 5, -1, 0, 3, 2)})}), false);
  settle();
  EXPECT_EQ(bridge->count("Load", kInterUnity), 2);
  EXPECT_EQ(unity.mm_timeLock[2], first);

  jump(18);
  EXPECT_FALSE(unity.IsLock()) << "locked while lock time + 37 >= now";
  Duvored::This()->ParseScenarioNew(EAdUnitType::_INTERSTITIAL, reply({queue(1, {rule(4, 5, -1, 0, 3, 2)})}), false);
  settle();
  EXPECT_EQ(unity.mm_timeLock[2], now());
}

// The unit already holds a HIGH ad, so the second HIGH request is refused before it reaches the
// plugin. Rule 2 allows prices down to 1, so the ladder tries MEDIUM next and that call goes
// through. The recorded ids are therefore high, medium and not high, high.
TEST_F(LoaderTest, AReadyInterstitialRefusesANewLoadAndTheLadderGoesOnAtMedium) {
  configure([](TarnAds& a) { a.m_bannerIsUse = a.m_rewardIsUse = false; });
  ASSERT_TRUE(start(reply({queue(1, {rule(1, 3, -1, 0, 3, 2)})})));
  ExampleAdUnit& admob = *ScenarioInterstitial::This()->unit(EAdNetworkType::_ADMOB);
  ASSERT_EQ(admob.eAdUnitStatus(), EAdUnitStatus::_READY);
  Duvored::This()->ParseScenarioNew(EAdUnitType::_INTERSTITIAL, reply({queue(1, {rule(2, 3, -1, 0, 3, 1)})}), false);
  EXPECT_EQ(bridge->loads("ExampleInterstitial_ADMOB"), ladder("admob", "interstitial", {"high", "medium"}));
  EXPECT_EQ(admob.mm_timeLock[2], 0) << "a refusal locks nothing";
  settle();
  EXPECT_EQ(admob.eAdUnitStatus(), EAdUnitStatus::_READY);
}

TEST_F(LoaderTest, NativeBannerEventsAndAClickEndingItsShowTime) {
  configure([](TarnAds& a) { a.m_interstitialIsUse = a.m_rewardIsUse = false; });
  ASSERT_TRUE(start(reply({queue(0, {rule(17, 3, -1, 0, 30, 2)})})));
  ASSERT_TRUE(TarnAds::This()->BannerShow());
  settle();
  ASSERT_EQ(net.count("showing"), 1);
  const Request& showing = *net.last("showing");
  EXPECT_EQ(showing.network, EAdNetworkType::_ADMOB);
  EXPECT_EQ(showing.type, EAdUnitType::_BANNER);
  EXPECT_EQ(showing.price, 2);
  EXPECT_EQ(showing.ruleId, 0) << "native units report rule 0";
  EXPECT_EQ(showing.tarnAdId, "");

  run(5);
  // The rule gives 30 seconds, so five seconds of running leave 25; 26 is accepted too, in case
  // the last whole second has not been counted yet.
  EXPECT_GE(ScenarioBanner::This()->loader().m_showTime, 25);
  EXPECT_LE(ScenarioBanner::This()->loader().m_showTime, 26);
  bridge->answer("ExampleBanner_ADMOB", "OnClicked");
  settle();
  ASSERT_EQ(net.count("click"), 1);
  EXPECT_EQ(net.last("click")->ruleId, 0);
  EXPECT_EQ(net.last("click")->tarnAdId, "");
  // The click only brings the remaining time to zero. The banner is still there at this point, and
  // its replacement is left to a later frame.
  EXPECT_EQ(ScenarioBanner::This()->loader().m_showTime, 0);
  EXPECT_EQ(bridge->count("Destroy", "ExampleBanner_ADMOB"), 0);
  int frames = 0;
  // Ten frames of 0.1 make one second and the eleventh allows for rounding. The cap of 20 ends the
  // loop if Destroy never comes, and the check after it then fails.
  while (bridge->count("Destroy", "ExampleBanner_ADMOB") == 0 && frames < 20) {
    run(0.1);
    ++frames;
  }
  EXPECT_LE(frames, 11) << "replaced at the next whole second";
  EXPECT_EQ(bridge->count("Destroy", "ExampleBanner_ADMOB"), 1);
  EXPECT_EQ(bridge->count("Load", "ExampleBanner_ADMOB"), 2);
  EXPECT_TRUE(ScenarioBanner::This()->isShowing()) << "the next banner shows as it loads";
  // The limit of -1 keeps rule 17 in the queue, so the second banner starts again with the full 30
  // seconds.
  EXPECT_EQ(ScenarioBanner::This()->loader().m_showTime, 30);
}

// A house-ad client that the test answers by hand.
struct FakeHouse : IClientAdUnit {
  // Receives this client's results: the tests call OnLoaded, OnFailedToLoad and the like on it to
  // play the part of the ad source.
  IOnClientAdUnit* unit = nullptr;
  EAdUnitType::E type = EAdUnitType::_ERROR;
  std::vector<std::string> loads;
  int shows = 0;
  void SetGravity(EGravity) override {}
  // Leaves a distinct mark, so a house unit loaded through this overload would not match the
  // expected "id/rule" entries.
  void Load(const std::string&, int32_t) override { loads.push_back("native"); }
  // Joins ad id and rule id, as in "hb/101", so one comparison checks both; "-" stands in for the
  // id when there is no cross data.
  void Load(EAdNetworkType::E, const RuleCrossData* d, int32_t ruleId) override {
    loads.push_back((d ? d->tarnAdId() : std::string("-")) + "/" + std::to_string(ruleId));
  }
  void Show() override { ++shows; }
  void Hide() override {}
  void Destroy() override {}
};

class HouseUnitTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    // Ownership goes to the caller and the map keeps a plain pointer, usable only while the unit
    // holds on to its client. The pointer must be stored before the return moves c away. A second
    // client of the same type would replace the first entry.
    ExampleAdUnit::HouseClients() = [this](EAdUnitType::E type, EAdNetworkType::E, IOnClientAdUnit* unit) {
      auto c = std::make_unique<FakeHouse>();
      c->unit = unit;
      c->type = type;
      house[type] = c.get();
      return c;
    };
    configure([](TarnAds& a) { a.m_isCrossPromotion = true; });
  }
  // cross(101, "hb") gives rule id 101, network 0, limit 1, showings so far 0, show time 20 and
  // price 2, with one block for ad "hb". Minimum price 2 means a single try per rule. The ad id is
  // pasted in unescaped, so it must not contain quotes or backslashes.
  static std::string cross(int id, const std::string& adId) {
    return "{\"U\":" + std::to_string(id) + ",\"A\":0,\"L\":1,\"V\":0,\"S\":20,\"P\":2,\"B\":[{\"Y\":\"" + adId +
           "\",\"I\":\"icon.png\",\"S\":\"screen.png\"}]}";
  }
  std::map<int32_t, FakeHouse*> house;
};

TEST_F(HouseUnitTest, HouseUnitsReportTheirRuleAndAdIdAndOnlyTheRewardReportsLoading) {
  ASSERT_TRUE(start(reply({queue(0, {cross(101, "hb")}), queue(1, {cross(201, "hi")}), queue(2, {cross(301, "hr")})})));
  ASSERT_EQ(house.size(), 3u);
  EXPECT_EQ(house[EAdUnitType::_BANNER]->loads, (std::vector<std::string>{"hb/101"}));
  EXPECT_EQ(house[EAdUnitType::_REWARD]->loads, (std::vector<std::string>{"hr/301"}));
  // Banner and interstitial report success here as well, so a count of one shows that their loads
  // send no event.
  for (auto& [type, c] : house) c->unit->OnLoaded();
  ASSERT_EQ(net.count("loaded"), 1);
  const Request& loaded = *net.last("loaded");
  EXPECT_EQ(loaded.type, EAdUnitType::_REWARD);
  EXPECT_EQ(loaded.network, EAdNetworkType::_CROSS_PROMOTION);
  EXPECT_EQ(loaded.price, 2);
  EXPECT_EQ(loaded.tarnAdId, "hr");

  std::vector<bool> finished;
  TarnAds::This()->RewardShow([&](bool f, const std::string&, const std::string&) { finished.push_back(f); }, "k", "v");
  EXPECT_EQ(house[EAdUnitType::_REWARD]->shows, 1);
  IOnClientAdUnit* reward = house[EAdUnitType::_REWARD]->unit;
  reward->OnShowing();
  reward->OnClicked();
  // The reward is granted before the close, and by the end the callback must have run exactly
  // once, with true.
  reward->OnRewarded();
  reward->OnClosed();
  EXPECT_EQ(finished, (std::vector<bool>{true}));
  for (const char* kind : {"showing", "click", "rewarded"}) {
    const Request* r = net.last(kind);
    ASSERT_TRUE(r) << kind;
    EXPECT_EQ(r->ruleId, 301) << kind;
    EXPECT_EQ(r->tarnAdId, "hr") << kind;
  }
  EXPECT_EQ(ruleIds(ScenarioReward::This()), (std::vector<int32_t>{})) << "a cross rule goes after one showing";
}

// Each rule stops at price 2, so a failure moves on to the next rule and not to a lower price. The
// same client gets all three loads: h1 fails with the network error and stays unreported, h2 fails
// with 101 and is reported, and h3 is left loading.
TEST_F(HouseUnitTest, HouseFailuresSendTheLoadFailedEventExceptNetworkErrorsAndLockNothing) {
  configure([](TarnAds& a) {
    a.m_isCrossPromotion = true;
    a.m_bannerIsUse = a.m_rewardIsUse = false;
  });
  ASSERT_TRUE(start(reply({queue(1, {cross(201, "h1"), cross(202, "h2"), cross(203, "h3")})})));
  FakeHouse& c = *house[EAdUnitType::_INTERSTITIAL];
  c.unit->OnFailedToLoad(EAdUnitLoadFailed::_ERROR_CODE_NETWORK_ERROR, "offline");
  c.unit->OnFailedToLoad(101, "rrrrrr");
  EXPECT_EQ(c.loads, (std::vector<std::string>{"h1/201", "h2/202", "h3/203"}));
  ASSERT_EQ(net.count("loadFailed"), 1);
  EXPECT_EQ(net.last("loadFailed")->code, 101);
  EXPECT_EQ(net.last("loadFailed")->tarnAdId, "h2");
  EXPECT_EQ(ScenarioInterstitial::This()->unit(EAdNetworkType::_CROSS_PROMOTION)->mm_timeLock,
            (std::array<int64_t, 3>{0, 0, 0}));
}

// The AdMob rule allows prices down to 1. If the late house failure were taken for AdMob's own,
// the ladder would step from 2 to 1 and load again, so both the step and the load count must stay
// as they are.
TEST_F(HouseUnitTest, AResultThatComesAfterTheLadderMovedOnLeavesTheLadderAlone) {
  configure([](TarnAds& a) {
    a.m_isCrossPromotion = true;
    a.m_interstitialIsUse = a.m_rewardIsUse = false;
  });
  ASSERT_TRUE(start(reply({queue(0, {cross(101, "hb")})})));
  FakeHouse& c = *house[EAdUnitType::_BANNER];
  ASSERT_EQ(c.loads.size(), 1u);
  // A new reply moves the ladder to AdMob while the house banner is still loading.
  Duvored::This()->ParseScenarioNew(EAdUnitType::_BANNER, reply({queue(0, {rule(2, 3, -1, 0, 30, 1)})}), false);
  ASSERT_EQ(bridge->count("Load", "ExampleBanner_ADMOB"), 1);
  c.unit->OnFailedToLoad(102, "tttttt");
  EXPECT_EQ(bridge->count("Load", "ExampleBanner_ADMOB"), 1) << "no second request at MEDIUM";
  EXPECT_EQ(net.count("loadFailed"), 1) << "the event still goes";
  EXPECT_EQ(ruleIds(ScenarioBanner::This()), (std::vector<int32_t>{2}));
  EXPECT_EQ(ScenarioBanner::This()->loader().m_eAdUnitPriceStep, 2);
}

}  // namespace
}  // namespace ads_test
