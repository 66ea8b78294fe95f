// Scenario replies becoming rule queues, rules consumed from the head, and the refresh of an empty
// queue from the server, the stored queue or after a wait.
#include "tests/service/ads/ads_fixture.h"
#include "tests/service/ads/scenario_text.h"

namespace ads_test {
namespace {

constexpr const char* kBannerAdmob = "ExampleBanner_ADMOB";
constexpr const char* kInterAdmob = "ExampleInterstitial_ADMOB";

// A missing scenario and a missing queue both give an empty list, so a wrong state fails the
// comparison instead of crashing. Tests that must tell no queue from an empty one look at
// ml_listRules itself.
std::vector<int32_t> ruleIds(const Scenario* s) {
  std::vector<int32_t> out;
  if (s && s->ml_listRules)
    for (const RulePtr& r : *s->ml_listRules) out.push_back(r->GetRuleId());
  return out;
}

// Takes the first argument of each recorded AddNetworkInit in call order, so one comparison pins
// both the order of the networks and that none is asked for twice.
std::vector<int32_t> networkInits(const RecordingBridge& b) {
  std::vector<int32_t> out;
  for (auto* c : b.calls("AddNetworkInit")) out.push_back(c->number(0));
  return out;
}

class ScenarioTest : public AdsTest {};

TEST_F(ScenarioTest, StartUpAppliesTheQueuesOfFormatsInUseOnly) {
  // The switch is set before the start because the start decides which formats get a scenario
  // object.
  configure([](TarnAds& a) { a.m_interstitialIsUse = false; });
  // One reply covers three situations: a queue for a format in use (0), a queue for a format
  // switched off (1) and no queue at all for a format in use (2).
  ASSERT_TRUE(start(reply({queue(0, {rule(11, 3, -1, 0, 30, 2)}), queue(1, {rule(21, 3, -1, 0, 3, 2)})})));
  EXPECT_EQ(results, (std::vector<ETarnResult>{ETarnResult::_INSTA}));
  EXPECT_EQ(net.last("init")->type, EAdUnitType::_SELECT);
  // The list joins the numbers of the formats in use: banner is 0 and reward is 2, while 1 is left
  // out because the interstitial is off.
  EXPECT_EQ(net.last("init")->list, "0,2");
  EXPECT_TRUE(net.last("init")->flag) << "queue reset";

  ASSERT_TRUE(ScenarioBanner::This());
  EXPECT_FALSE(ScenarioInterstitial::This());
  EXPECT_EQ(ruleIds(ScenarioBanner::This()), (std::vector<int32_t>{11}));
  EXPECT_FALSE(ScenarioReward::This()->ml_listRules) << "no reward queue in the reply: none taken";
  EXPECT_FALSE(logged("402")) << "a queue of a format not in use is dropped without a warning";
  EXPECT_EQ(bridge->count("Load", "ExampleInterstitial"), 0);
  // Rule 11 has price 2, the top step, so its ladder begins and ends at the high unit and exactly
  // one id is loaded.
  EXPECT_EQ(bridge->loads(kBannerAdmob), (std::vector<std::string>{"test-admob-banner_high"}));
  EXPECT_EQ(networkInits(*bridge), (std::vector<int32_t>{3}));
}

TEST_F(ScenarioTest, UnreadableStartUpReplyGivesNoRulesYetStartsAndALaterRefreshTakesTheStoredQueue) {
  ASSERT_TRUE(start("not json"));
  EXPECT_EQ(results.size(), 1u);
  EXPECT_TRUE(logged("ParseScenario : _SELECT: 402:"));
  // The text "not json" has 8 characters, which is the count the log line reports.
  EXPECT_TRUE(logged(":: _json.count = 8"));
  // The casts give the braced list a single element type; three unrelated pointer types would
  // leave the loop nothing to deduce.
  for (Scenario* s : {(Scenario*)ScenarioBanner::This(), (Scenario*)ScenarioInterstitial::This(),
                      (Scenario*)ScenarioReward::This()}) {
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->ml_listRules) << "no stored queue is taken for the start-up request";
  }
  EXPECT_EQ(bridge->count("Load"), 0);
  // The start has given its one result, yet init does not count as done. That state makes the
  // refresh below send "init" where it would otherwise send "get".
  EXPECT_FALSE(Duvored::This()->isInitDone());

  // A refresh before any init succeeded is an init request of its own, with an empty format list.
  jump(40);
  // The jump of 40 seconds leaves behind the first 34 seconds of the scenario's life, during which
  // it may not send a server request.
  ScenarioBanner::This()->GetNewScenario();
  const Request* init = net.last("init");
  ASSERT_EQ(net.count("init"), 2);
  EXPECT_EQ(init->type, EAdUnitType::_BANNER);
  EXPECT_EQ(init->list, "");
  EXPECT_TRUE(init->flag);
  net.reply("");  // the request failed
  settle();
  EXPECT_TRUE(logged("ParseScenario : _BANNER: 402: "));
  // Rule id 0 with a show time of 30 comes from the stored banner text, as the server has supplied
  // no rule in this test.
  EXPECT_EQ(ruleIds(ScenarioBanner::This()), (std::vector<int32_t>{0})) << "the stored banner queue";
  EXPECT_EQ(ScenarioBanner::This()->ml_listRules->front()->GetShowTime(), 30);
  EXPECT_EQ(bridge->loads(kBannerAdmob), (std::vector<std::string>{"test-admob-banner_high"}));
  EXPECT_FALSE(ScenarioInterstitial::This()->ml_listRules) << "only the refreshed format";
}

TEST_F(ScenarioTest, TwoQueuesForOneFormatTheFirstHoldsAndStartUpRunsOnce) {
  // Network 5 is switched on so that the second banner queue would be usable on its own. Otherwise
  // its absence from the network inits would prove nothing about duplicates.
  configure([](TarnAds& a) { a.m_isUnityAds = true; });
  ASSERT_TRUE(start(reply({queue(0, {rule(1, 3, -1, 0, 30, 2)}), queue(0, {rule(2, 5, -1, 0, 30, 2)}),
                           queue(1, {rule(3, 3, -1, 0, 3, 2)})})));
  EXPECT_EQ(results.size(), 1u);
  EXPECT_EQ(ruleIds(ScenarioBanner::This()), (std::vector<int32_t>{1}));
  EXPECT_EQ(ruleIds(ScenarioInterstitial::This()), (std::vector<int32_t>{3})) << "the rest of the reply still applies";
  EXPECT_TRUE(logged("a second Banner queue in one reply is ignored"));
  EXPECT_EQ(networkInits(*bridge), (std::vector<int32_t>{3})) << "the dropped queue registers no network";
}

TEST_F(ScenarioTest, AQueueWithoutUsableRulesLeavesTheFormatAsItWas) {
  // Network 4 is switched on so that the limit of 0 in rule 5 is the only thing that makes the
  // later queue unusable.
  configure([](TarnAds& a) { a.m_isFacebook = true; });
  ASSERT_TRUE(start(reply({queue(0, {rule(1, 3, -1, 0, 30, 2)})})));
  Duvored& d = *Duvored::This();
  d.ParseScenarioNew(EAdUnitType::_BANNER, reply({queue(0, {rule(5, 4, 0, 0, 30, 2)})}), false);
  settle();
  EXPECT_EQ(ruleIds(ScenarioBanner::This()), (std::vector<int32_t>{1}));
  // Network 4 must not appear here: a queue that is turned down may not leave its networks
  // registered.
  ASSERT_EQ(d.ml_adNetworkInitStatus.size(), 1u);
  EXPECT_EQ(d.ml_adNetworkInitStatus[0].me_adNetworkType, EAdNetworkType::_ADMOB);
  EXPECT_EQ(networkInits(*bridge), (std::vector<int32_t>{3}));
  EXPECT_EQ(bridge->count("Load", "ExampleBanner"), 1) << "no new ladder";
}

TEST_F(ScenarioTest, AHouseRuleWithoutHouseAdsInTheBuildIsPassedOverAtTheHead) {
  // The switch for house ads is on, yet no unit exists for them below, so the setting alone does
  // not make a house rule usable. The other formats are off to keep every load and init the
  // banner's.
  configure([](TarnAds& a) {
    a.m_isCrossPromotion = true;
    a.m_interstitialIsUse = a.m_rewardIsUse = false;
  });
  // Written by hand because rule() has no "B" list. With limit 1 and value 0 the rule still has a
  // use left, so it is not passed over for being used up.
  const std::string cross = R"({"U":1,"A":0,"L":1,"V":0,"S":20,"P":2,"B":[{"Y":"h","I":"i.png","S":"s.png"}]})";
  ASSERT_TRUE(start(reply({queue(0, {cross, rule(2, 3, -1, 0, 30, 2)})})));
  EXPECT_FALSE(ScenarioBanner::This()->unit(EAdNetworkType::_CROSS_PROMOTION));
  EXPECT_EQ(ruleIds(ScenarioBanner::This()), (std::vector<int32_t>{2}));
  EXPECT_EQ(bridge->loads(kBannerAdmob), (std::vector<std::string>{"test-admob-banner_high"}));
  EXPECT_EQ(networkInits(*bridge), (std::vector<int32_t>{3})) << "house networks are not the plugin's";
}

TEST_F(ScenarioTest, ANetworkNamedByTwoFormatsIsInitialisedOnceForTheProcess) {
  configure([](TarnAds& a) { a.m_isFacebook = true; });
  ASSERT_TRUE(start(reply({queue(0, {rule(1, 4, -1, 0, 30, 2)}), queue(1, {rule(2, 4, -1, 0, 3, 2)}),
                           queue(2, {rule(3, 3, -1, 0, 30, 2)})})));
  // Banner and interstitial both name 4 and reward names 3, so the order of first mention gives 4,
  // then 3.
  EXPECT_EQ(networkInits(*bridge), (std::vector<int32_t>{4, 3}));
  // A later reply naming both again asks for nothing more.
  Duvored::This()->ParseScenarioNew(EAdUnitType::_ALL,
                                    reply({queue(1, {rule(4, 3, -1, 0, 3, 2), rule(5, 4, -1, 0, 3, 2)})}), false);
  settle();
  EXPECT_EQ(networkInits(*bridge), (std::vector<int32_t>{4, 3}));
  EXPECT_EQ(ruleIds(ScenarioInterstitial::This()), (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(bridge->count("Load", "ExampleBanner_FACEBOOK"), 1);
  // The new interstitial queue has rule 4 on network 3 at its head. Rule 5 on network 4 waits
  // behind it and loads nothing, so the one load from the start stays the only one.
  EXPECT_EQ(bridge->count("Load", "ExampleInterstitial_FACEBOOK"), 1);
}

TEST_F(ScenarioTest, ThreeRefreshesInOneSecondRequestThenStoredQueueThenWait) {
  configure([](TarnAds& a) { a.m_interstitialIsUse = a.m_rewardIsUse = false; });
  ASSERT_TRUE(start(readData("startup.json")));
  // With init done, a refresh goes out as "get", which is the request counted from here on.
  ASSERT_TRUE(Duvored::This()->isInitDone());
  ScenarioBanner& s = *ScenarioBanner::This();

  // Within the first 34 seconds of the scenario's life its own server request may not go out.
  s.GetNewScenario();
  EXPECT_EQ(net.count("get"), 0);
  EXPECT_EQ(ruleIds(&s), (std::vector<int32_t>{0})) << "the stored queue instead";

  jump(40);
  // The count is taken after the first stored queue was applied, so that only ladders started by
  // the calls below show up in the difference.
  int loadsBefore = bridge->count("Load");
  s.GetNewScenario();
  ASSERT_EQ(net.count("get"), 1);
  EXPECT_EQ(net.last("get")->type, EAdUnitType::_BANNER);
  EXPECT_TRUE(net.last("get")->flag);
  // The clock has not moved since the request went out, so the server is not asked again. The
  // stored queue may be used, since 40 seconds have passed since it was last taken, more than the
  // 34 it needs.
  s.GetNewScenario();
  EXPECT_EQ(bridge->count("Load"), loadsBefore + 1) << "the stored queue starts a ladder";
  EXPECT_FALSE(s.m_threadScenarioLoadNext.running());
  // Request and stored queue have now both been used in this same second, so the only course left
  // is to wait.
  s.GetNewScenario();
  EXPECT_TRUE(s.m_threadScenarioLoadNext.running());
  s.GetNewScenario();
  s.GetNewScenario();
  EXPECT_EQ(net.count("get"), 1) << "while it waits, calls only log";
  // One call before the jump and five after it make six, so the calls made during the wait are
  // logged too.
  EXPECT_EQ(loggedCount("--->> GetNewScenario: _BANNER LOAD NEW 1"), 6);
  EXPECT_EQ(bridge->count("Load"), loadsBefore + 1);

  // About 35 seconds of frames: min(get + 55, local + 34) - now + 1.
  run(34.5);
  EXPECT_EQ(net.count("get"), 1);
  EXPECT_TRUE(s.m_threadScenarioLoadNext.running());
  // Request and stored queue share the same moment, so the wait is min(55, 34) + 1 = 35 seconds.
  // After 34.5 it still runs; this second brings the total to 35.5 and ends it.
  run(1.0);
  EXPECT_FALSE(s.m_threadScenarioLoadNext.running());
  EXPECT_EQ(net.count("get"), 2) << "the wait ends in a refresh, which may ask the server again";
}

TEST_F(ScenarioTest, AMissingStoredQueueGivesTheFormatNoRules) {
  configure([](TarnAds& a) { a.m_bannerIsUse = a.m_rewardIsUse = false; });
  ASSERT_TRUE(start(readData("startup.json")));
  // The key is the common prefix followed by the format's name, so removing it leaves the stored
  // queues of the other formats in place.
  eng::settings().remove(std::string(dbLocal::mk_scenarioRules) + "Interstitial");
  ScenarioInterstitial& s = *ScenarioInterstitial::This();
  int loads = bridge->count("Load");
  // The last argument marks the text as the stored queue. An empty text then gives the missing
  // queue message instead of warning 402, and the rules in use stay.
  Duvored::This()->ParseScenarioNew(EAdUnitType::_INTERSTITIAL, "", true);
  EXPECT_TRUE(logged("the stored Interstitial queue is missing"));
  EXPECT_FALSE(logged("402")) << "no parse warning for the stored queue";
  EXPECT_EQ(ruleIds(&s), (std::vector<int32_t>{21})) << "nothing replaces the queue";
  EXPECT_EQ(bridge->count("Load"), loads);
}

TEST_F(ScenarioTest, UnlimitedRuleSurvivesShowingsAndLeavesWhenItsLadderEndsAtItsOwnPrice) {
  auto p = instantPlugin();
  p.networks["unityads"] = {0.0, 0.0, 3};  // never fills
  // The plugin's behaviour is replaced before the start, because the start already runs the ladder
  // that has to fail.
  usePlugin(p);
  configure([](TarnAds& a) {
    a.m_isUnityAds = true;
    a.m_bannerIsUse = a.m_rewardIsUse = false;
  });
  ASSERT_TRUE(start(reply({queue(1, {rule(1, 5, -1, 0, 3, 1), rule(2, 3, -1, 0, 3, 2)})})));
  // The ladder starts at high, price 2, and steps down to the rule's own price, here 1 for medium.
  // When that fails too the rule leaves, although its limit of -1 never runs out.
  EXPECT_EQ(bridge->loads("ExampleInterstitial_UNITY_ADS"),
            (std::vector<std::string>{"test-unityads-interstitial_high", "test-unityads-interstitial_medium"}));
  EXPECT_EQ(ruleIds(ScenarioInterstitial::This()), (std::vector<int32_t>{2}));
  EXPECT_EQ(ScenarioInterstitial::This()->IsReady(), EAdUnitStatus::_READY);

  for (int i = 0; i < 2; ++i) {
    std::vector<EAdUnitStatus> closed;
    TarnAds::This()->InterstitialShow(nullptr, [&](EAdUnitStatus st) { closed.push_back(st); });
    run(1.5);  // the stand-in closes its ad after a second
    EXPECT_EQ(closed, (std::vector<EAdUnitStatus>{EAdUnitStatus::_SHOWED}));
    EXPECT_EQ(ruleIds(ScenarioInterstitial::This()), (std::vector<int32_t>{2})) << "showing " << i;
  }
  EXPECT_EQ(net.count("showing"), 2);
  // One load came when rule 2 reached the head and one after each of the two showings, which makes
  // three.
  EXPECT_EQ(bridge->count("Load", kInterAdmob), 3);
}

TEST_F(ScenarioTest, LimitedRuleServesOneMoreUseWhetherAShowingOrAFailedLadder) {
  auto p = instantPlugin();
  p.networks["unityads"] = {0.0, 0.0, 3};
  usePlugin(p);
  configure([](TarnAds& a) {
    a.m_isUnityAds = true;
    a.m_rewardIsUse = false;
  });
  // Rules 1 and 3 have limit 3 and value 2, so each has 3 - 2 = 1 use left. The banner spends it
  // on a showing and the interstitial on a failed ladder.
  ASSERT_TRUE(start(reply({queue(0, {rule(1, 3, 3, 2, 30, 2), rule(2, 3, -1, 0, 30, 2)}),
                           queue(1, {rule(3, 5, 3, 2, 3, 2), rule(4, 3, -1, 0, 3, 2)})})));
  // Interstitial: the ladder at HIGH fails once; that is the rule's third use.
  EXPECT_EQ(bridge->count("Load", "ExampleInterstitial_UNITY_ADS"), 1);
  // Price 2 gives the ladder a single step, so one failed load ends it. The value goes from 2 to
  // 3, reaches the limit, and rule 4 becomes the head.
  EXPECT_EQ(ruleIds(ScenarioInterstitial::This()), (std::vector<int32_t>{4}));
  // Banner: one showing is its third use.
  EXPECT_EQ(ruleIds(ScenarioBanner::This()), (std::vector<int32_t>{1, 2}));
  // The value is still 2 although the banner has loaded: loading is not a use, only the showing
  // below is.
  EXPECT_EQ(ScenarioBanner::This()->ml_listRules->front()->GetCountShowingValue(), 2);
  ASSERT_TRUE(TarnAds::This()->BannerShow());
  settle();
  EXPECT_EQ(ruleIds(ScenarioBanner::This()), (std::vector<int32_t>{2}));
}

TEST_F(ScenarioTest, OneShowingErrorEventBetweenSuccessfulShows) {
  configure([](TarnAds& a) { a.m_bannerIsUse = a.m_rewardIsUse = false; });
  ASSERT_TRUE(start(readData("startup.json")));
  ScenarioInterstitial& s = *ScenarioInterstitial::This();
  ExampleAdUnit& unit = *s.unit(EAdNetworkType::_ADMOB);
  ASSERT_EQ(unit.eAdUnitStatus(), EAdUnitStatus::_READY);

  unit.me_adUnitStatus = EAdUnitStatus::_FAILED;
  EXPECT_EQ(s.ShowFirstAvailableAdUnit(), EAdUnitStatus::_FAILED);
  EXPECT_EQ(s.ShowFirstAvailableAdUnit(), EAdUnitStatus::_FAILED);
  ASSERT_EQ(net.count("showError"), 1);
  const Request& e = *net.last("showError");
  // No unit could be shown, so the event does not name the AdMob unit at hand but carries fixed
  // values for network, price and id.
  EXPECT_EQ(e.network, EAdNetworkType::_CROSS_PROMOTION);
  EXPECT_EQ(e.price, 0);
  EXPECT_EQ(e.tarnAdId, "not333");
  EXPECT_EQ(e.type, EAdUnitType::_INTERSTITIAL);
  EXPECT_EQ(e.text, "_ShowFirstAvailableAdUnit");

  unit.me_adUnitStatus = EAdUnitStatus::_READY;
  EXPECT_EQ(s.ShowFirstAvailableAdUnit(), EAdUnitStatus::_READY);
  // The failed calls above never reached the plugin's Show; only the call that found a ready unit
  // did.
  EXPECT_EQ(bridge->count("Show", kInterAdmob), 1);
  unit.me_adUnitStatus = EAdUnitStatus::_FAILED;
  s.ShowFirstAvailableAdUnit();
  s.ShowFirstAvailableAdUnit();
  // The first pair of failures gave one event and this pair, after the successful show, gave the
  // second. Repeated failures still return _FAILED but send nothing.
  EXPECT_EQ(net.count("showError"), 2) << "a successful show re-arms it";
  EXPECT_EQ(s.ShowFirstAvailableAdUnit(), EAdUnitStatus::_FAILED);
}

}  // namespace
}  // namespace ads_test
