#pragma once
// One cross-promotion creative: a single use at the top price, reported back with its rule id.
#include "service/ads/rule_other.h"

namespace Tarn::SDK::Ads {

class RuleCross : public RuleOther {
 public:
  using RuleCrossData = Ads::RuleCrossData;

  void Set(EAdNetworkType::E _eAdNetworkType, int32_t _ruleId, int32_t _showTime, const Net::TBlock& _block);
  std::shared_ptr<const RuleCrossData> GetRuleCrossData() const override { return m_ruleCrossData; }

 private:
  std::shared_ptr<const RuleCrossData> m_ruleCrossData;
};

}  // namespace Tarn::SDK::Ads
