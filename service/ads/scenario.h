#pragma once
// The rule queue of one ad format: the head rule's unit is loaded through the format's loader, uses
// are counted against the rule's limit, used-up rules are dropped, and an empty queue is refilled from
// the server, from the queue stored on the device, or after a wait.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/routine.h"
#include "service/ads/a_rule.h"
#include "service/ads/ad_unit_loader.h"
#include "service/ads/ad_units_data.h"

namespace Tarn::SDK::Ads {

class ExampleAdUnit;

using DL_RunLoadNextAdUnit = std::function<void()>;

class Scenario {
 public:
  virtual ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  // Replaces the queue (a unit that is loading or showing goes on) and makes the units it needs; the
  // returned delegate starts loading.
  virtual DL_RunLoadNextAdUnit SetScenario(std::vector<RulePtr> _rules);
  // This format's unit kind for a network; null when the build has no client for it.
  virtual std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E _eAdNetworkType,
                                                              AdUnitIds _adUnits) = 0;
  virtual eng::Routine IEWaitingLoadNextScenario(float _secondWating);

  void AddNetworks(EAdNetworkType::E _eAdNetworkType, std::unique_ptr<ExampleAdUnit> _adUnit);
  void RunLoadNextAdUnit();
  // The head rule that still has uses and a unit; rules without either are dropped on the way.
  RulePtr GetRuleNext();
  bool SetTypeAdUnit(EAdNetworkType::E _eAdNetworkType);
  // One use of the head rule: 99 for a showing, else the last price of a ladder that found no ad.
  void OnShowing(int32_t _adUnitPrice);
  void RemovedRules();
  EAdUnitStatus ShowFirstAvailableAdUnit();
  void GetNewScenario();

  EAdUnitType::E eAdUnitType() const { return me_adUnitType; }
  AdUnitLoader& loader() { return mc_adUnitLoader; }
  ExampleAdUnit* unit(EAdNetworkType::E _eAdNetworkType) const;
  static constexpr int32_t kPriceShowing = 99;

  DL_RunLoadNextAdUnit AC_RunLoadNextAdUnit;
  int64_t m_timeLastScenarioGet = 0;
  int64_t m_timeLastScenarioGetLocal = 0;
  eng::RoutineHandle m_threadScenarioLoadNext;
  EAdUnitType::E me_adUnitType = EAdUnitType::_ERROR;
  std::optional<std::deque<RulePtr>> ml_listRules;
  std::map<EAdNetworkType::E, std::unique_ptr<ExampleAdUnit>> md_adUnitExample;
  AdUnitLoader mc_adUnitLoader;
  bool m_isSend = true;

 protected:
  explicit Scenario(EAdUnitType::E _eAdUnitType);
  // House networks are drawn by the service layer itself; true when this build can.
  static bool HasHouseClient(EAdNetworkType::E _eAdNetworkType, EAdUnitType::E _eAdUnitType);
};

}  // namespace Tarn::SDK::Ads
