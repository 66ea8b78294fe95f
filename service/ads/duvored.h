#pragma once
// Turns scenario replies into rule queues: reads the per-format queues, builds the rules of the formats
// and networks in use, has the native layer initialise every network a rule names (once per process)
// and hands each format's rules to its scenario.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "service/ads/a_rule.h"
#include "service/core/tarn_types.h"
#include "service/net/t_duvored_scenario.h"

namespace Tarn::SDK::Ads {

class Scenario;

class Duvored {
 public:
  // Makes the instance and keeps the start-up callback; a second call does nothing.
  static void Create(DL_OnTarnDone _onTarnDone);
  static Duvored* This();
  static void Release();

  // The reply of an init request (empty when it failed).
  void OnInit(int32_t _eAdUnitType, const std::string& _json);
  void OnScenarioGet(int32_t _eAdUnitType, const std::string& _json, bool _isDefault) {
    ParseScenarioNew(_eAdUnitType, _json, _isDefault);
  }
  // Applies a scenario text; _isDefault: there is no server text, the stored queue is meant.
  void ParseScenarioNew(int32_t _eAdUnitType, const std::string& _json, bool _isDefault);
  void ScenarioUpdate(int32_t _eAdUnitType);
  // The reply of the rewarded event: the reward limits.
  static void OnRewardData(const std::string& _json, const std::any& _extra);
  bool isInitDone() const { return m_isInitDone; }

  // The rules of one queue for the networks in use, in order.
  static std::vector<RulePtr> CreateRulesInScenario(const Net::TQueue& _queue);
  // The scenario of a format, while it exists.
  static Scenario* GetScenario(int32_t _eAdUnitType);

  // Where the stored house-ad domains go after each init reply: the creative loaders (image, video) and
  // the house-ad layouts (click). Empty until the house ads are in the build.
  static std::function<void(const std::string& _domenUrlImage, const std::string& _domenUrlVideo)>&
  UrlDominsLoaders();
  static std::function<void(const std::string& _domenUrlClick)>& UrlDominsLayouts();

  DL_OnTarnDone mDL_onTarnDone;
  bool m_isInitDone = false;
  std::map<int32_t, std::vector<RulePtr>> md_scenarioRulesAdType;
  std::vector<AdNetworkInitStatus> ml_adNetworkInitStatus;

 private:
  Duvored() = default;
  void AddNetworks(const std::vector<RulePtr>& _rules);
};

}  // namespace Tarn::SDK::Ads
