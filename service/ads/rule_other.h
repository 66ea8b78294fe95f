#pragma once
// A rule of any network but cross promotion, taken as the scenario text gives it.
#include "service/ads/a_rule.h"
#include "service/net/t_duvored_scenario.h"

namespace Tarn::SDK::Ads {

class RuleOther : public ARule {
 public:
  // Rule id, show time, price, limit and counted uses from "U", "S", "P", "L", "V".
  void Set(EAdNetworkType::E _eAdNetworkType, const Net::TRules& _template);
  int32_t GetRuleId() const override { return m_ruleId; }

 protected:
  int32_t m_ruleId = -1;
};

}  // namespace Tarn::SDK::Ads
