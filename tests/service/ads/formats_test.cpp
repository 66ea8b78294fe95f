// The banner, interstitial and reward scenarios as the game reaches them through the facade, and the
// facade's answers for formats that are off.
#include "platform/java/test_ad_view.h"
#include "tests/service/ads/ads_fixture.h"
#include "tests/service/ads/scenario_text.h"

namespace ads_test {
namespace {

// The bridge records native calls under these class names. A test that counts calls for one of
// them sees that format and network only.
constexpr const char* kBanner = "ExampleBanner_ADMOB";
constexpr const char* kInter = "ExampleInterstitial_ADMOB";
constexpr const char* kReward = "ExampleReward_ADMOB";

// The banner, interstitial, reward and facade suites are aliases of this one fixture, so a change
// to its set-up reaches all four. Only the suite name in the test report differs.
class FormatsTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    // Replaces the band's switch with a recorder, so tests can check both the values and how often
    // the band was switched. It is set after the base set-up so that it is the one left in place.
    Seams::houseAds().setFon = [this](bool on) { fon.push_back(on); };
  }
  // Dereferences the singleton, so it may be used only after start() or begin() has brought the
  // service up.
  ITarnAds& ads() { return *TarnAds::This(); }
  // Answers false when there is no Layouts instance at all, so only a true answer also shows that
  // the layouts exist. inputBlocked() behaves the same way.
  bool darkScreen() {
    auto* l = UI::Layouts::Instance();
    return l && l->mh_objBackgroundFullDark->object().activeSelf();
  }
  bool inputBlocked() {
    auto* c = UI::ColliderForMainCameraGames::Instance();
    return c && c->mh_colliderFullScreen_2D->enabled();
  }
  std::vector<bool> fon;
};

using BannerTest = FormatsTest;

TEST_F(BannerTest, ShowIsOnceWhileShowingAndPauseDoesNothingBeforeTheFirstShow) {
  // With the other formats off, nothing but the game's own calls pauses or hides the banner.
  configure([](TarnAds& a) { a.m_interstitialIsUse = a.m_rewardIsUse = false; });
  ASSERT_TRUE(start(readData("startup.json")));
  ScenarioBanner& b = *ScenarioBanner::This();
  EXPECT_FALSE(b.SetPause(false));
  EXPECT_FALSE(b.SetPause(true));
  EXPECT_FALSE(b.isPause()) << "not stored before the game asked for the banner";
  EXPECT_EQ(bridge->count("Show", kBanner), 0);

  EXPECT_TRUE(ads().BannerShow());
  EXPECT_FALSE(ads().BannerShow());
  EXPECT_EQ(bridge->count("Show", kBanner), 1);
  EXPECT_TRUE(b.isShowing());

  // The false is not a refusal: the Hide call checked next shows that the pause took effect. This
  // time it is stored, because the game has asked for the banner.
  EXPECT_FALSE(b.SetPause(true));
  EXPECT_EQ(bridge->count("Hide", kBanner), 1);
  EXPECT_FALSE(b.isShowing());
  EXPECT_TRUE(ads().BannerShow());
  EXPECT_TRUE(b.isShowing()) << "the game's own show clears the pause";
  EXPECT_FALSE(b.isPause());
}

TEST_F(BannerTest, ShowTimeCountsOnlyVisibleSecondsAndTheBannerIsThenReplaced) {
  configure([](TarnAds& a) { a.m_interstitialIsUse = a.m_rewardIsUse = false; });
  ASSERT_TRUE(start(readData("startup.json")));  // banner rule: "S":30
  ScenarioBanner& b = *ScenarioBanner::This();
  ASSERT_EQ(b.loader().m_showTime, 30);
  ASSERT_TRUE(ads().BannerShow());
  run(10);
  // A copy is needed because m_showTime itself counts down. After 10 visible seconds of 30,
  // whole-second steps leave 20 or 21.
  int left = b.loader().m_showTime;
  EXPECT_GE(left, 20);
  EXPECT_LE(left, 21);
  ads().BannerHide();
  // Sixty hidden seconds are twice the whole show time, so the banner would have been replaced if
  // they counted.
  run(60);
  EXPECT_EQ(b.loader().m_showTime, left) << "hidden time does not count";
  EXPECT_EQ(bridge->count("Destroy", kBanner), 0);

  ASSERT_TRUE(ads().BannerShow());
  // With left at 20 this adds 18.5 s to the first 10, making 28.5 visible seconds; with 21 it
  // makes 29.5. Both stay short of 30, and the 2 s that follow take both past it.
  run(left - 1.5);
  EXPECT_EQ(bridge->count("Destroy", kBanner), 0);
  run(2);
  EXPECT_EQ(bridge->count("Destroy", kBanner), 1) << "30 visible seconds in all";
  EXPECT_EQ(bridge->count("Load", kBanner), 2) << "the next rule's banner";
  EXPECT_TRUE(b.isShowing());
}

TEST_F(BannerTest, GravityMovesEveryBannerUnit) {
  configure([](TarnAds& a) {
    a.m_interstitialIsUse = a.m_rewardIsUse = false;
    a.m_isUnityAds = true;
    a.me_bannerGravity = EGravity::TOP;
  });
  // Two rules for the banner queue, one for each network, so that two native banner units exist
  // when the placement changes.
  ASSERT_TRUE(start(reply({queue(0, {rule(1, 3, 1, 0, 30, 2), rule(2, 5, -1, 0, 30, 2)})})));
  // The configured placement reaches a unit through its constructor, as argument 1. Only a later
  // change goes through SetGravity.
  for (const char* cls : {"ExampleBanner_ADMOB", "ExampleBanner_UNITY_ADS"})
    EXPECT_EQ(eng::argInt(bridge->constructorArgs(cls), 1), int32_t(EGravity::TOP)) << cls;
  ads().BannerSetGravity(EGravity::BOTTOM_RIGHT);
  // The class name here is a common prefix, so the calls of both networks' banners are collected.
  auto calls = bridge->calls("SetGravity", "ExampleBanner_");
  ASSERT_EQ(calls.size(), 2u);
  for (auto* c : calls) EXPECT_EQ(c->number(0), int32_t(EGravity::BOTTOM_RIGHT)) << c->cls;
  EXPECT_EQ(TarnAds::thisGet()->eBannerGravity(), EGravity::BOTTOM_RIGHT);
}

using InterstitialTest = FormatsTest;

TEST_F(InterstitialTest, PacingPeriodHoldsRequestsUntilItHasPassedSinceTheLastStart) {
  configure([](TarnAds& a) {
    a.m_bannerIsUse = a.m_rewardIsUse = false;
    a.m_interstitialPeriodShow = 60;
  });
  ASSERT_TRUE(start(readData("startup.json")));
  // Both callbacks write to the same list, so the checks cover their order as well: the
  // before-show callback gets its false ahead of the closing status.
  std::vector<std::string> got;
  auto before = [&](bool b) { got.push_back(b ? "before true" : "before false"); };
  auto closed = [&](EAdUnitStatus s) { got.push_back(ToString(s)); };

  const int32_t first = now();
  ads().InterstitialShow(before, closed);  // the very first request is never held
  EXPECT_EQ(got, (std::vector<std::string>{"before true"}));
  EXPECT_TRUE(darkScreen());
  EXPECT_TRUE(inputBlocked());
  run(1.5);
  EXPECT_EQ(got, (std::vector<std::string>{"before true", "before false", "_SHOWED"}));
  EXPECT_FALSE(darkScreen());
  EXPECT_FALSE(inputBlocked());
  EXPECT_EQ(ads().IsInterstitialReady(), EAdUnitStatus::_READY) << "the next one has loaded";

  // 59 seconds after the last start: held; the before-show callback kept from that ad comes first.
  got.clear();
  // The widening has to come before the multiplication, since more than 2147483 seconds times 1000
  // does not fit in 32 bits.
  clockMs = int64_t(first + 59) * 1000;
  std::vector<EAdUnitStatus> second;
  ads().InterstitialShow(nullptr, [&](EAdUnitStatus s) { second.push_back(s); });
  EXPECT_TRUE(second.empty()) << "answered after Show has returned";
  settle();
  EXPECT_EQ(second, (std::vector<EAdUnitStatus>{EAdUnitStatus::_WAIT_PERIOD}));
  EXPECT_EQ(got, (std::vector<std::string>{"before false"}));
  EXPECT_EQ(bridge->count("Show", kInter), 1);

  // Exactly 60 seconds is enough, so the period includes its end. It still runs from the first
  // ad's start: the request held at 59 did not begin it anew.
  clockMs = int64_t(first + 60) * 1000;
  ads().InterstitialShow(before, closed);
  EXPECT_EQ(bridge->count("Show", kInter), 2);
}

TEST_F(InterstitialTest, PeriodSetByTheGameAndIgnoredWhenNotPositive) {
  configure([](TarnAds& a) {
    a.m_bannerIsUse = a.m_rewardIsUse = false;
    a.m_interstitialPeriodShow = 10;
  });
  ASSERT_TRUE(start(readData("startup.json")));
  // Neither zero nor a negative period is stored, so the configured 10 is still in force until the
  // game sets 45.
  ads().InterstitialSetPeriodShow(0);
  ads().InterstitialSetPeriodShow(-5);
  EXPECT_EQ(TarnAds::thisGet()->interstitialPeriodShow(), 10);
  ads().InterstitialSetPeriodShow(45);
  const int32_t first = now();
  ads().InterstitialShow(nullptr, nullptr);
  run(1.5);
  std::vector<EAdUnitStatus> got;
  // One second short of the 45 the request is held, and at 45 it shows. Both are made before
  // settle(), and only the held one has an answer by then because the other ad is still on screen.
  clockMs = int64_t(first + 44) * 1000;
  ads().InterstitialShow(nullptr, [&](EAdUnitStatus s) { got.push_back(s); });
  clockMs = int64_t(first + 45) * 1000;
  ads().InterstitialShow(nullptr, [&](EAdUnitStatus s) { got.push_back(s); });
  settle();
  EXPECT_EQ(got, (std::vector<EAdUnitStatus>{EAdUnitStatus::_WAIT_PERIOD}));
  EXPECT_EQ(bridge->count("Show", kInter), 2);
}

TEST_F(InterstitialTest, TheBannerPausesUnderTheAdAndReturnsOnlyIfTheGameHadStartedIt) {
  // The banner stays on beside the interstitial here, since the test is about how one pauses the
  // other.
  configure([](TarnAds& a) { a.m_rewardIsUse = false; });
  ASSERT_TRUE(start(readData("startup.json")));
  // Not started: it stays away, and the band follows.
  ads().InterstitialShow(nullptr, nullptr);
  run(1.5);
  EXPECT_EQ(bridge->count("Show", kBanner), 0);
  EXPECT_EQ(fon, (std::vector<bool>{false}));

  ASSERT_TRUE(ads().BannerShow());
  fon.clear();
  ads().InterstitialShow(nullptr, nullptr);
  EXPECT_TRUE(ScenarioBanner::This()->isPause());
  EXPECT_FALSE(ScenarioBanner::This()->isShowing());
  EXPECT_EQ(bridge->count("Hide", kBanner), 1);
  run(1.5);
  // Two Show calls: the game's own, and the one that brings the banner back when the ad has
  // closed.
  EXPECT_EQ(bridge->count("Show", kBanner), 2);
  EXPECT_TRUE(ScenarioBanner::This()->isShowing());
  EXPECT_FALSE(ScenarioBanner::This()->isPause());
  EXPECT_EQ(fon, (std::vector<bool>{true}));
}

TEST_F(InterstitialTest, NothingReadyAnswersTheUnitStatusLater) {
  auto p = instantPlugin();
  // No load is ever filled, so the unit ends up failed instead of ready. The plugin is set before
  // begin() so that the first load already meets it.
  p.defaults.fill = 0;
  usePlugin(p);
  configure([](TarnAds& a) { a.m_bannerIsUse = a.m_rewardIsUse = false; });
  // begin() brings the service up without a start-up reply, which is what lets the test see _NULL
  // first. The reply is handed in later, and the same request then answers _FAILED.
  ASSERT_TRUE(begin());
  std::vector<EAdUnitStatus> early;
  ads().InterstitialShow(nullptr, [&](EAdUnitStatus s) { early.push_back(s); });
  settle();
  EXPECT_EQ(early, (std::vector<EAdUnitStatus>{EAdUnitStatus::_NULL})) << "before the start-up reply";
  net.reply(readData("startup.json"));
  settle();
  std::vector<EAdUnitStatus> got;
  ads().InterstitialShow([&](bool) { ADD_FAILURE() << "nothing went on screen"; },
                         [&](EAdUnitStatus s) { got.push_back(s); });
  EXPECT_TRUE(got.empty());
  settle();
  EXPECT_EQ(got, (std::vector<EAdUnitStatus>{EAdUnitStatus::_FAILED}));
  EXPECT_FALSE(darkScreen());
}

using RewardTest = FormatsTest;

TEST_F(RewardTest, LocalLimitsDecideWhetherARewardIsOffered) {
  configure([](TarnAds& a) { a.m_bannerIsUse = a.m_interstitialIsUse = false; });
  ASSERT_TRUE(start(readData("startup.json")));  // "R": no daily maximum
  ScenarioReward& r = *ScenarioReward::This();
  IdbLocal& db = *dbLocal::This();
  // The daily maximum (-1 for none), today's count, and the seconds from now to the next showing.
  // The two answers are separate: with no maximum a reward is on offer although 100 seconds are
  // reported, and with 5 of 5 used it is refused although the time is 0.
  struct Case {
    int max, counted, nextIn;
    bool available;
    int timeToShowing;
  } cases[] = {
      {-1, 55, 0, true, 0},     // first start
      {-1, 55, 100, true, 100},  // no maximum: the time does not matter
      {5, 5, 0, false, 0},      // all of today's showings used
      {5, 4, 0, true, 0},
      {10, 0, 100, false, 100},  // next showing 100 seconds ahead
      {10, 0, -1, true, 0},
  };
  for (const Case& c : cases) {
    // The next showing is stored as an absolute time, so it is worked out afresh for each case.
    // One second in the past must report 0 and not -1.
    db.SetRewardData(c.max, c.counted, now() + c.nextIn);
    EXPECT_EQ(r.IsRewardAvailable(), c.available) << c.max << "/" << c.counted << "/+" << c.nextIn;
    EXPECT_EQ(ads().RewardGetTimeToShowing(), c.timeToShowing) << c.max << "/" << c.counted << "/+" << c.nextIn;
  }

  db.SetRewardData(10, 0, now() + 100);
  // Lands exactly on the stored time, which already counts as passed.
  jump(100);
  EXPECT_EQ(ads().RewardGetTimeToShowing(), 0);
  EXPECT_TRUE(r.IsRewardAvailable()) << "once the time has passed";
}

TEST_F(RewardTest, UsedUpLimitsRefuseUntilTheServerLowersTheCountButIgnoreStillShows) {
  configure([](TarnAds& a) { a.m_bannerIsUse = a.m_interstitialIsUse = false; });
  ASSERT_TRUE(start(readData("startup.json")));
  dbLocal::This()->SetRewardData(5, 5, 0);
  std::vector<std::string> got;
  // Joins the result with the key and value, so each check also shows that the game gets its own
  // pair back.
  auto cb = [&](bool f, const std::string& k, const std::string& v) {
    got.push_back(std::string(f ? "true " : "false ") + k + "=" + v);
  };
  ads().RewardShow(cb, "coins", "10");
  EXPECT_EQ(got, (std::vector<std::string>{"false coins=10"})) << "at once, key and value unchanged";
  EXPECT_EQ(bridge->count("Show", kReward), 0);

  ads().RewardShowIgnore(cb, "gems", "2");
  EXPECT_EQ(bridge->count("Show", kReward), 1);
  run(1.5);  // shown past the reward time, then closed
  EXPECT_EQ(got, (std::vector<std::string>{"false coins=10", "true gems=2"}));
  // One event for two requests: the refused one sent nothing.
  ASSERT_EQ(net.count("rewarded"), 1);
  EXPECT_TRUE(net.last("rewarded")->flag) << "the rewarded event carries the ignore flag";
  EXPECT_EQ(net.last("rewarded")->network, EAdNetworkType::_ADMOB);
  EXPECT_FALSE(inputBlocked());

  // The rewarded event's reply lowers the count.
  net.reply(R"({"I":false,"D":5,"S":4,"N":0})");
  EXPECT_TRUE(ScenarioReward::This()->IsRewardAvailable());
  EXPECT_EQ(ads().RewardIsReady(), EAdUnitStatus::_READY) << "the next one loaded after the last closed";
  ads().RewardShow(cb, "coins", "20");
  EXPECT_EQ(bridge->count("Show", kReward), 2);
  run(1.5);
  EXPECT_EQ(got.back(), "true coins=20");
  EXPECT_FALSE(net.last("rewarded")->flag);
}

TEST_F(RewardTest, RewardDataRepliesThatAreEmptyOrIgnoredChangeNothing) {
  configure([](TarnAds& a) { a.m_bannerIsUse = a.m_interstitialIsUse = false; });
  ASSERT_TRUE(start(readData("startup.json")));
  dbLocal::This()->SetRewardData(5, 5, 0);
  Duvored::OnRewardData("", {});
  ASSERT_EQ(net.count("crashError"), 1);
  EXPECT_EQ(net.last("crashError")->text, "Duvored|OnRewardData|403|_json.Length = 0");
  Duvored::OnRewardData(R"({"I":true,"D":9,"S":0,"N":0})", {});
  // The fallback of 0 differs from the stored 5, so a key that had been erased would fail here
  // too.
  EXPECT_EQ(eng::settings().getInt(dbLocal::mk_rewardCountPerDayMax, 0), 5);
  EXPECT_EQ(eng::settings().getInt(dbLocal::mk_rewardCountShowing24, 0), 5);
  EXPECT_FALSE(ScenarioReward::This()->IsRewardAvailable());
}

TEST_F(RewardTest, AnAdClosedBeforeTheRewardTimeEarnsNothing) {
  auto p = instantPlugin();
  // The ad closes at 0.5 s and the reward would come at 3 s. The callback must still be answered,
  // once and with false.
  p.adCloseAfter = 0.5;
  p.rewardAfter = 3;
  usePlugin(p);
  configure([](TarnAds& a) { a.m_bannerIsUse = a.m_interstitialIsUse = false; });
  ASSERT_TRUE(start(readData("startup.json")));
  std::vector<bool> got;
  ads().RewardShow([&](bool f, const std::string&, const std::string&) { got.push_back(f); }, "k", "v");
  run(1);
  EXPECT_EQ(got, (std::vector<bool>{false}));
  EXPECT_EQ(net.count("rewarded"), 0);
}

using FacadeTest = FormatsTest;

TEST_F(FacadeTest, FormatsThatAreOffAnswerAtOnce) {
  configure([](TarnAds& a) { a.m_bannerIsUse = a.m_interstitialIsUse = a.m_rewardIsUse = false; });
  ASSERT_TRUE(start(readData("startup.json")));
  EXPECT_FALSE(ScenarioBanner::This() || ScenarioInterstitial::This() || ScenarioReward::This());
  // No class name is given, so this covers the loads of every native unit.
  EXPECT_EQ(bridge->count("Load"), 0);

  EXPECT_FALSE(ads().BannerShow());
  EXPECT_EQ(ads().BannerGetHeight(), 0.f);
  ads().BannerSetFon(true);
  EXPECT_EQ(fon, (std::vector<bool>{true})) << "the band shows whether or not banners are used";

  std::vector<EAdUnitStatus> closed;
  ads().InterstitialShow([](bool) { ADD_FAILURE() << "no before-show when off"; },
                         [&](EAdUnitStatus s) { closed.push_back(s); });
  EXPECT_EQ(closed, (std::vector<EAdUnitStatus>{EAdUnitStatus::_NOT_USED})) << "synchronously";
  EXPECT_EQ(ads().IsInterstitialReady(), EAdUnitStatus::_NOT_USED);

  // With rewards off a fixed 99 comes back and not 0, so a game that looks only at the time does
  // not take a reward to be due.
  EXPECT_EQ(ads().RewardGetTimeToShowing(), 99);
  EXPECT_EQ(ads().RewardIsReady(), EAdUnitStatus::_NOT_USED);
  std::vector<std::string> reward;
  ads().RewardShow([&](bool f, const std::string& k, const std::string& v) { reward.push_back((f ? "t " : "f ") + k + v); },
                   "key", "value");
  EXPECT_EQ(reward, (std::vector<std::string>{"f keyvalue"}));
}

TEST_F(FacadeTest, BannerHeightIsThePluginsPixelsOverTheScreenHeight) {
  auto p = instantPlugin();
  p.bannerHeight = 90;
  usePlugin(p);
  configure([](TarnAds& a) { a.m_interstitialIsUse = a.m_rewardIsUse = false; });
  ASSERT_TRUE(start(readData("startup.json")));
  // 90 pixels on the 720 pixel test screen give 0.125. The facade's height is a share of the
  // screen, not pixels.
  EXPECT_FLOAT_EQ(ads().BannerGetHeight(), 90.f / 720.f);
}

TEST(FacadePackageName, PerStore) {
  eng::World w;
  auto* ads = w.create("ads")->add<TarnAds>();
  // The app's own id is the answer expected wherever the store's entry is not used.
  const std::string own = eng::app::packageId();
  struct Case {
    EStoreType store;
    std::string google, huawei, apple, amazon, expected;
  } cases[] = {
      {EStoreType::_GOOGLE_PLAY, "a.b.c", "", "", "", own},
      {EStoreType::_GOOGLE_PLAY, "a.b.cd", "", "", "", "a.b.cd"},
      {EStoreType::_HUAWEI, "a.b.cd", "123", "", "", "123"},
      {EStoreType::_HUAWEI, "", "", "", "", ""},
      {EStoreType::_APPLE, "", "", "9", "", "9"},
      {EStoreType::_AMAZON, "", "", "", "x.y.z", own},
      {EStoreType::_AMAZON, "", "", "", "x.y.zz", "x.y.zz"},
      {EStoreType(7), "a.b.cd", "", "", "", own},
  };
  // All the fields are written in every pass, so nothing carries over from the case before. Google
  // Play and Amazon names of five characters fall back to the app's own id while six are taken.
  // Huawei and Apple ids are returned as they stand, even when empty.
  for (const Case& c : cases) {
    ads->me_storeType = c.store;
    ads->m_GooglePlay_PackageName = c.google;
    ads->m_Huawei_AppID = c.huawei;
    ads->m_Apple_AppID = c.apple;
    ads->m_Amazon_PackageName = c.amazon;
    EXPECT_EQ(ads->GetPackageName(), c.expected) << int(c.store) << " " << c.google << c.amazon;
  }
}

}  // namespace
}  // namespace ads_test
