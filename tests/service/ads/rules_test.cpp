// Building rules from queue texts, and what a rule counts as "something to show".
#include "service/ads/rule_cross.h"
#include "tests/service/ads/ads_fixture.h"

namespace ads_test {
namespace {

// Turns queue texts from data files into rules, and checks which entries survive, what the rules
// carry and when one may still be shown. build() parses a file and passes the queue to
// Duvored::CreateRulesInScenario, whose result depends on the switches of the TarnAds object from
// facade(). Those switches must be set before build() runs. The last test uses neither helper and
// fills its rules directly.
class RulesTest : public AdsTest {
 protected:
  // Creates the object on the first call and returns the same one afterwards, so switches set
  // through one call still hold at the next.
  TarnAds& facade() {
    if (!ads) {
      ads = world->create("ads")->add<TarnAds>();
      ads->Init();
    }
    return *ads;
  }
  // A parse error marks the test as failed but does not stop it; rules are then built from
  // whatever the queue holds.
  std::vector<RulePtr> build(const std::string& file) {
    Net::TQueue q;
    std::string error;
    EXPECT_TRUE(Net::TDuvored_Scenario::ReadQueue(readData(file), q, &error)) << error;
    return Duvored::CreateRulesInScenario(q);
  }
  TarnAds* ads = nullptr;
};

// All three rules share id 7, so the ad id is what tells them apart and proves the order.
TEST_F(RulesTest, CrossPromotionGivesOneSingleUseTopPriceRulePerBlockInOrder) {
  facade().m_isCrossPromotion = true;
  std::vector<RulePtr> rules = build("cross_blocks.json");
  ASSERT_EQ(rules.size(), 3u);
  const char* ids[] = {"ad-a", "ad-b", "ad-c"};
  for (size_t i = 0; i < 3; ++i) {
    const ARule& r = *rules[i];
    EXPECT_EQ(r.GetAdNetworkType(), EAdNetworkType::_CROSS_PROMOTION);
    EXPECT_EQ(r.GetRuleId(), 7);
    EXPECT_EQ(r.GetShowTime(), 12);
    EXPECT_EQ(r.GetCountShowingLimit(), 1) << "the rule's \"L\":5 is not used";
    EXPECT_EQ(r.GetCountShowingValue(), 0) << "nor its \"V\":3";
    EXPECT_EQ(r.GetAdUnitPrice(), EAdUnitPrice::_HIGH) << "nor its \"P\":0";
    ASSERT_TRUE(r.GetRuleCrossData());
    EXPECT_EQ(r.GetRuleCrossData()->tarnAdId(), ids[i]);
  }
  const RuleCrossData& a = *rules[0]->GetRuleCrossData();
  EXPECT_EQ(a.urlClick(), "click/a");
  EXPECT_EQ(a.urlScreen(), "a_screen.png");
  EXPECT_EQ(a.urlIcon(), "a_icon.png");
  EXPECT_EQ(a.urlVideo(), "a.mp4");
  EXPECT_EQ(a.title(), "Title A");
  EXPECT_EQ(a.description(), "Desc A");
  const RuleCrossData& c = *rules[2]->GetRuleCrossData();
  EXPECT_EQ(c.urlClick(), "");
  EXPECT_EQ(c.urlIcon(), "");
  EXPECT_EQ(c.title(), "Title C");

  facade().m_isCrossPromotion = false;
  EXPECT_TRUE(build("cross_blocks.json").empty()) << "cross promotion switched off";
}

TEST_F(RulesTest, RulesOutsideTheNetworksOrPricesInUseNeverBecomeRules) {
  facade().m_isCrossPromotion = true;
  facade().m_isUnityAds = true;
  facade().m_isAdmob = true;
  facade().m_isAppLovin = false;
  // Kept: 1 (AdMob), 9 (cross promotion), 10 (Unity Ads, price 0). Dropped: network -1 and 10, "L" 0,
  // network 9, a network switched off, prices 3 and -1.
  std::vector<int32_t> kept;
  for (const RulePtr& r : build("filtered_rules.json")) kept.push_back(r->GetRuleId());
  EXPECT_EQ(kept, (std::vector<int32_t>{1, 9, 10}));
  EXPECT_TRUE(logged("price 3 is not 0-2"));

  std::vector<RulePtr> rules = build("filtered_rules.json");
  ASSERT_EQ(rules.size(), 3u);
  // The kept ids are 1, 9 and 10 in file order, so index 2 is rule 10.
  const ARule& unity = *rules[2];
  EXPECT_EQ(unity.GetAdNetworkType(), EAdNetworkType::_UNITY_ADS);
  EXPECT_EQ(unity.GetShowTime(), 15);
  EXPECT_EQ(unity.GetAdUnitPrice(), EAdUnitPrice::_LOW);
  EXPECT_EQ(unity.GetCountShowingLimit(), 4);
  EXPECT_EQ(unity.GetCountShowingValue(), 1);
  EXPECT_FALSE(unity.GetRuleCrossData());
}

TEST_F(RulesTest, SomethingToShowUnderTheLimit) {
  struct Case {
    int32_t limit, value;
    bool show;
  } cases[] = {{-1, 0, true}, {-1, 1000, true}, {3, 2, true}, {3, 3, false}, {1, 0, true},
               {0, 0, false}, {-2, 0, false}};
  for (const Case& c : cases) {
    Net::TRules t;
    t.L = c.limit;
    t.V = c.value;
    RuleOther r;
    // Set() bypasses the filtering done when a queue is built, which is how a limit of 0 can get
    // into a rule here.
    r.Set(EAdNetworkType::_ADMOB, t);
    EXPECT_EQ(r.IsHaveSomethingToShow(), c.show) << "L " << c.limit << " V " << c.value;
    EXPECT_EQ(r.GetPriority(), 0);
  }
}

}  // namespace
}  // namespace ads_test
