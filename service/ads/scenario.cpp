/*
 * Feeds the format's loader from the head of a rule queue. SetScenario fills the queue and hands
 * back the step that starts loading; that step, RunLoadNextAdUnit, gives the head's price, id and
 * show time to the loader, or asks GetNewScenario for more once the queue is dry. The head stays
 * in the queue while its ad loads and shows, and OnShowing decides when it leaves. Units live in a
 * map by network and outlast the queues that needed them.
 */
#include "service/ads/scenario.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "service/ads/ad_clock.h"
#include "service/ads/ads_net.h"
#include "service/ads/duvored.h"
#include "service/ads/example_ad_unit.h"
#include "service/core/tarn_center.h"
#include "service/net/build_config.h"

namespace Tarn::SDK::Ads {

using Net::BuildConfig;

Scenario::Scenario(EAdUnitType::E type) : me_adUnitType(type) {
  AC_RunLoadNextAdUnit = [this] { RunLoadNextAdUnit(); };
  // A format's own server request waits until the start-up reply has had its time.
  m_timeLastScenarioGet = int64_t(AdClock::GetUnixTimeStampSeconds()) + BuildConfig::_TIMER_TO_NEXT_LOAD_SCENARIO_LOCAL;
}

// The wait routine runs on the service object and resumes into this scenario, so it has to end
// first. The loader was given a plain pointer to a unit that the map owns, and is made to let go
// of it before the members are destroyed.
Scenario::~Scenario() {
  m_threadScenarioLoadNext.stop();
  mc_adUnitLoader.SetAdUnit(nullptr);
}

// Both arguments are ignored: the answer is the same for every network and format.
bool Scenario::HasHouseClient(EAdNetworkType::E, EAdUnitType::E) { return bool(ExampleAdUnit::HouseClients()); }

ExampleAdUnit* Scenario::unit(EAdNetworkType::E network) const {
  auto it = md_adUnitExample.find(network);
  return it != md_adUnitExample.end() ? it->second.get() : nullptr;
}

// A unit is made only for a network that has none yet, so unit ids are looked up once per network
// and later scenarios reuse the unit. A network that yields no unit is tried again at its next
// rule. Its rules are queued all the same and GetRuleNext drops them.
DL_RunLoadNextAdUnit Scenario::SetScenario(std::vector<RulePtr> rules) {
  // An unset queue means no scenario was ever given, and RunLoadNextAdUnit then does nothing. An
  // empty one means the rules are used up and makes it fetch more.
  if (ml_listRules)
    ml_listRules->clear();
  else
    ml_listRules.emplace();
  mc_adUnitLoader.Clear();
  for (RulePtr& r : rules) {
    EAdNetworkType::E network = r->GetAdNetworkType();
    if (!md_adUnitExample.count(network)) {
      if (auto u = CreateTemplateAdUnit(network, GetAdUnitsData().GetUnitIds(network, me_adUnitType)))
        AddNetworks(network, std::move(u));
    }
    ml_listRules->push_back(std::move(r));
  }
  return [this] { RunLoadNextAdUnit(); };
}

// A null unit is refused, so the entries this makes can be used without a check. A second unit for
// the same network destroys the first, along with any pointer got from unit().
void Scenario::AddNetworks(EAdNetworkType::E network, std::unique_ptr<ExampleAdUnit> adUnit) {
  if (adUnit) md_adUnitExample[network] = std::move(adUnit);
}

void Scenario::RunLoadNextAdUnit() {
  if (!ml_listRules) return;
  RulePtr rule = GetRuleNext();
  if (!rule) {
    GetNewScenario();
    return;
  }
  mc_adUnitLoader.RunLoader(rule->GetAdUnitPrice(), rule->GetRuleId(), rule->GetShowTime(), rule->GetRuleCrossData());
}

// Besides finding the rule, this points the loader at its unit, which RunLoadNextAdUnit relies on.
// The rule is returned but not removed: with A lacking a unit, B used up and C usable, A and B are
// popped and C stays at the front for the next call too.
RulePtr Scenario::GetRuleNext() {
  if (!ml_listRules) return nullptr;
  while (!ml_listRules->empty()) {
    RulePtr head = ml_listRules->front();
    if (head->IsHaveSomethingToShow() && SetTypeAdUnit(head->GetAdNetworkType())) return head;
    ml_listRules->pop_front();
  }
  return nullptr;
}

bool Scenario::SetTypeAdUnit(EAdNetworkType::E network) {
  ExampleAdUnit* u = unit(network);
  if (!u) return false;
  mc_adUnitLoader.SetAdUnit(u);
  return true;
}

// With a limit of 3 and a value of 1, the first use makes it 2 and the rule stays, the second
// makes it 3 and the rule goes. A limit of 0 drops the rule at its first use. A negative limit
// means uncounted: a cross promotion rule still goes after one use, another only when the reported
// price equals its own, so a ladder that ended at that price removes it.
void Scenario::OnShowing(int32_t adUnitPrice) {
  if (!ml_listRules || ml_listRules->empty()) return;
  ARule& head = *ml_listRules->front();
  int32_t limit = head.GetCountShowingLimit();
  if (limit >= 0) {
    // "V" comes from the server: a head that was never chosen (a new queue under a showing ad) may hold any value.
    int32_t value = head.GetCountShowingValue();
    head.SetCountShowingValue(value < INT32_MAX ? value + 1 : value);
    if (limit == 0 || head.GetCountShowingValue() >= limit) RemovedRules();
    return;
  }
  if (head.GetAdNetworkType() == EAdNetworkType::_CROSS_PROMOTION || adUnitPrice == int32_t(head.GetAdUnitPrice()))
    RemovedRules();
}

void Scenario::RemovedRules() {
  if (ml_listRules && !ml_listRules->empty()) ml_listRules->pop_front();
}

// m_isSend lets one error event out per run of failures: the first failure clears it, and only a
// showing that succeeds sets it again. Other statuses leave it alone.
EAdUnitStatus Scenario::ShowFirstAvailableAdUnit() {
  EAdUnitStatus status = mc_adUnitLoader.ShowAdUnitReady();
  if (status == EAdUnitStatus::_READY) {
    m_isSend = true;
  } else if (status == EAdUnitStatus::_FAILED && m_isSend) {
    m_isSend = false;
    if (Net::INetRequest* net = AdsNet())
      net->SendEventShowingError(EAdNetworkType::_CROSS_PROMOTION, EAdUnitPrice::_LOW, "not333", me_adUnitType,
                                 "_ShowFirstAvailableAdUnit");
  }
  return status;
}

// Tries the server, then the stored queue, then a wait, each attempt being stamped so that a
// repeat within the same second falls to the next step. Since the constructor sets the server
// stamp ahead, a call right after start-up takes the stored queue first.
void Scenario::GetNewScenario() {
  eng::logError("--->> GetNewScenario: %s LOAD NEW 1", EAdUnitType::GetMemberName(me_adUnitType));
  if (m_threadScenarioLoadNext.running()) return;
  const int64_t now = AdClock::GetUnixTimeStampSeconds();
  const EAdUnitType::E type = me_adUnitType;

  if (now - m_timeLastScenarioGet >= 1) {
    m_timeLastScenarioGet = now;
    Duvored* duvored = Duvored::This();
    Net::INetRequest* net = AdsNet();
    bool initDone = duvored && duvored->isInitDone();
    // Takes the type and the start-up state by value instead of this scenario, and looks Duvored
    // up again, because the reply may come when either is gone. The state at the time of the
    // request decides which parser gets it.
    auto onReply = [type, initDone](const std::string& reply, const std::any&) {
      Duvored* d = Duvored::This();
      if (!d) return;
      if (initDone)
        d->ParseScenarioNew(type, reply, false);
      else
        d->OnInit(type, reply);
    };
    if (!net) {
      // As an unreachable server: the empty reply, on a later frame.
      eng::logError("Scenario: GetNewScenario: %s: no transport; the request fails", EAdUnitType::GetMemberName(type));
      if (eng::World* w = eng::World::current()) w->mainQueue().post([onReply] { onReply("", std::any()); });
    } else if (initDone) {
      net->DuvoredScenarioGet(onReply, type, true);
    } else {
      net->DuvoredInit(onReply, type, "", true);
    }
    return;
  }

  if (now - m_timeLastScenarioGetLocal >= 1) {
    m_timeLastScenarioGetLocal = now;
    if (Duvored* d = Duvored::This()) d->ParseScenarioNew(type, "", true);
    return;
  }

  int64_t until = std::min(m_timeLastScenarioGet + BuildConfig::_TIMER_TO_NEXT_LOAD_SCENARIO,
                           m_timeLastScenarioGetLocal + BuildConfig::_TIMER_TO_NEXT_LOAD_SCENARIO_LOCAL);
  // The extra second carries the wait past the one-second test above. If the server stamp were
  // 1010 and the wait began at 1000 with 1010 the earlier limit, it would last 11 seconds and end
  // at 1011, when a request is due.
  float wait = float(until - now + 1);
  ITarnCenter* center = TarnCenter::This();
  eng::Component* host = center ? center->serviceObject() : nullptr;
  if (!host) {
    eng::logError("Scenario: GetNewScenario: %s: no service object to wait on", EAdUnitType::GetMemberName(type));
    return;
  }
  m_threadScenarioLoadNext = host->startRoutine(IEWaitingLoadNextScenario(wait), "IEWaitingLoadNextScenario");
}

eng::Routine Scenario::IEWaitingLoadNextScenario(float secondWating) {
  while (secondWating > 0) {
    co_await eng::nextFrame();
    secondWating -= eng::time().dt();
  }
  // The handle is cleared first, because GetNewScenario returns at once while it counts as
  // running.
  m_threadScenarioLoadNext = {};
  GetNewScenario();
}

}  // namespace Tarn::SDK::Ads
