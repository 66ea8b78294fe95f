/*
 * Turns scenario texts into rule lists and passes them to the format scenarios. ParseScenarioNew
 * builds one list per format in md_scenarioRulesAdType and notes the networks named.
 * ScenarioUpdate then requests the initialisation of new networks, runs the start-up callback
 * once, moves the lists to their scenarios and starts loading. The order matters, because the
 * callback creates the scenarios that receive the lists.
 */
#include "service/ads/duvored.h"

#include <algorithm>
#include <memory>

#include "platform/core/log.h"
#include "service/ads/ads_net.h"
#include "service/ads/rule_cross.h"
#include "service/ads/scenario_banner.h"
#include "service/ads/scenario_interstitial.h"
#include "service/ads/scenario_reward.h"
#include "service/core/center.h"
#include "service/core/db_local.h"
#include "service/core/tarn_ads.h"
#include "service/core/thread_timer.h"
#include "service/net/replies.h"

namespace Tarn::SDK::Ads {
namespace {

std::unique_ptr<Duvored> g_this;

bool networkOn(const ITarnAdsGet& get, int32_t network) {
  switch (network) {
    case EAdNetworkType::_CROSS_PROMOTION: return get.isCrossPromotion();
    case EAdNetworkType::_EXCHANGE: return get.isExchange();
    case EAdNetworkType::_TARN_ADVERTISING: return get.isTarnAdvertising();
    case EAdNetworkType::_ADMOB: return get.isAdmob();
    case EAdNetworkType::_FACEBOOK: return get.isFacebook();
    case EAdNetworkType::_UNITY_ADS: return get.isUnityAds();
    case EAdNetworkType::_HUADS: return get.isHuAds();
    case EAdNetworkType::_APPLOVIN: return get.isAppLovin();
    case EAdNetworkType::_IRON_SOURCE: return get.isIronSource();
    // A network without a switch of its own counts as off, so its rules are left out.
    default: return false;
  }
}

}  // namespace

void Duvored::Create(DL_OnTarnDone onTarnDone) {
  if (g_this) return;
  g_this.reset(new Duvored());
  g_this->mDL_onTarnDone = std::move(onTarnDone);
  // Drops cached unit ids, so a new engine reads the configuration afresh.
  ReloadAdUnitsData();
}

Duvored* Duvored::This() { return g_this.get(); }
void Duvored::Release() { g_this.reset(); }

std::function<void(const std::string&, const std::string&)>& Duvored::UrlDominsLoaders() {
  static std::function<void(const std::string&, const std::string&)> f;
  return f;
}

std::function<void(const std::string&)>& Duvored::UrlDominsLayouts() {
  static std::function<void(const std::string&)> f;
  return f;
}

Scenario* Duvored::GetScenario(int32_t type) {
  switch (type) {
    case EAdUnitType::_BANNER: return ScenarioBanner::This();
    case EAdUnitType::_INTERSTITIAL: return ScenarioInterstitial::This();
    case EAdUnitType::_REWARD: return ScenarioReward::This();
    default: return nullptr;
  }
}

void Duvored::OnInit(int32_t type, const std::string& json) {
  // An empty reply leaves m_isInitDone as it was. The method still goes on to ParseScenarioNew,
  // because the start-up callback has to run after a failed request too.
  if (!json.empty()) m_isInitDone = Net::TDuvored_Init::Parse(json);
  IdbLocal* db = dbLocal::This();
  if (db) {
    // The setters may be empty functions, and calling one of those would throw.
    if (auto& set = UrlDominsLoaders()) set(db->domenUrlImage(), db->domenUrlVideo());
    if (auto& set = UrlDominsLayouts()) set(db->domenUrlClick());
    if (ThreadTimer* timer = ThreadTimer::This()) timer->SetSessionPeriod(db->sessionPeriod());
  }
  ParseScenarioNew(type, json, false);
}

std::vector<RulePtr> Duvored::CreateRulesInScenario(const Net::TQueue& queue) {
  std::vector<RulePtr> out;
  ITarnAdsGet* get = TarnAds::thisGet();
  if (!get || !queue.R) return out;
  for (const Net::TRules& r : *queue.R) {
    if (r.A < 0 || r.A > 9 || r.L == 0) continue;
    if (r.A == EAdNetworkType::_GAME_OFFERS || !networkOn(*get, r.A)) continue;
    if (r.A == EAdNetworkType::_CROSS_PROMOTION) {
      // Cross promotion gives one rule per block, in block order, where the other networks give
      // one rule per entry. It also leaves the loop body before the price check below.
      for (const Net::TBlock& b : r.B) {
        auto rule = std::make_shared<RuleCross>();
        rule->Set(EAdNetworkType::_CROSS_PROMOTION, r.U, r.S, b);
        out.push_back(std::move(rule));
      }
      continue;
    }
    // The ladder indexes the three unit ids and locks by price.
    if (r.P < int32_t(EAdUnitPrice::_LOW) || r.P > int32_t(EAdUnitPrice::_HIGH)) {
      // Price 3 would index past the three ids. Only this rule is lost; the loop goes on with the
      // next one.
      eng::logError("Duvored: rule %d of network %s dropped: price %d is not 0-2", r.U,
                    EAdNetworkType::GetString(r.A), r.P);
      continue;
    }
    auto rule = std::make_shared<RuleOther>();
    rule->Set(EAdNetworkType::E(r.A), r);
    out.push_back(std::move(rule));
  }
  return out;
}

// Adds each network once and never removes one. Rules for admob, facebook and admob again add two
// entries, and a later reply naming admob finds its entry with the status already set.
void Duvored::AddNetworks(const std::vector<RulePtr>& rules) {
  for (const RulePtr& r : rules) {
    EAdNetworkType::E n = r->GetAdNetworkType();
    bool known = std::any_of(ml_adNetworkInitStatus.begin(), ml_adNetworkInitStatus.end(),
                             [n](const AdNetworkInitStatus& s) { return s.me_adNetworkType == n; });
    if (!known) ml_adNetworkInitStatus.push_back({n, false});
  }
}

void Duvored::ParseScenarioNew(int32_t type, const std::string& json, bool isDefault) {
  std::vector<Net::TQueue> queues = Net::TDuvored_Scenario::ParseScenario(EAdUnitType::GetName(type), json, isDefault);
  // Lists that the last ScenarioUpdate did not hand over, being for formats it was not asked
  // about, are dropped here.
  md_scenarioRulesAdType.clear();
  for (const Net::TQueue& q : queues) {
    if (!q.R) continue;
    // One list per format: the first queue that yields rules holds, later ones are dropped whole.
    if (md_scenarioRulesAdType.count(q.A)) {
      eng::logError("Duvored: ParseScenarioNew: a second %s queue in one reply is ignored",
                    EAdUnitType::GetString(q.A));
      continue;
    }
    std::vector<RulePtr> rules = CreateRulesInScenario(q);
    // An empty list is not stored, so the format's scenario keeps the rules it has, and a later
    // queue of the same format may still supply some.
    if (rules.empty()) continue;
    AddNetworks(rules);
    md_scenarioRulesAdType[q.A] = std::move(rules);
  }
  // Runs even when no queue gave rules, since the start-up callback is called from there.
  ScenarioUpdate(type);
}

void Duvored::ScenarioUpdate(int32_t type) {
  for (AdNetworkInitStatus& s : ml_adNetworkInitStatus) {
    if (s.m_status) continue;
    if (Platforms::Center* c = Platforms::Center::This()) c->AddNetworkInit(s.me_adNetworkType);
    s.m_status = true;
  }

  // It makes the format scenarios, so it runs before any rules are handed over.
  if (mDL_onTarnDone) {
    // Moved out and cleared before the call, so the callback runs once even if it leads back into
    // this method.
    DL_OnTarnDone done = std::move(mDL_onTarnDone);
    mDL_onTarnDone = nullptr;
    done();
  }

  std::vector<int32_t> formats;
  // _SELECT and _ALL stand for all three formats; any other type updates itself alone.
  if (type == EAdUnitType::_SELECT || type == EAdUnitType::_ALL)
    formats = {EAdUnitType::_BANNER, EAdUnitType::_INTERSTITIAL, EAdUnitType::_REWARD};
  else
    formats = {type};
  std::vector<DL_RunLoadNextAdUnit> runs;
  for (int32_t f : formats) {
    auto it = md_scenarioRulesAdType.find(f);
    if (it == md_scenarioRulesAdType.end()) continue;
    // The list leaves the map before the scenario is looked up, so rules for a format without a
    // scenario are discarded and not kept for later.
    std::vector<RulePtr> rules = std::move(it->second);
    md_scenarioRulesAdType.erase(it);
    if (Scenario* s = GetScenario(f)) runs.push_back(s->SetScenario(std::move(rules)));
  }
  // Loading starts only after the loop above, so every format in this update has its new rules
  // before the first request goes out.
  for (DL_RunLoadNextAdUnit& run : runs) run();
}

void Duvored::OnRewardData(const std::string& json, const std::any&) {
  if (json.empty()) {
    // An empty reply is reported and never reaches Parse.
    AdsCrashError("Duvored", "OnRewardData", "403", "_json.Length = 0");
    return;
  }
  Net::TDuvored_Reward::Parse(json);
}

}  // namespace Tarn::SDK::Ads
