#pragma once
// One entry of a format's rule queue: which network to load from, the lowest price to try, how long a
// banner stays and how many uses the entry is good for.
#include <cstdint>
#include <memory>

#include "service/core/ad_types.h"

namespace Tarn::SDK::Ads {

class ARule {
 public:
  virtual ~ARule() = default;

  virtual int32_t GetRuleId() const { return -1; }
  // The house-ad creative, for cross-promotion rules only.
  virtual std::shared_ptr<const RuleCrossData> GetRuleCrossData() const { return nullptr; }

  EAdNetworkType::E GetAdNetworkType() const { return me_adNetworkType; }
  // No limit (-1), or uses left under a positive limit.
  bool IsHaveSomethingToShow() const {
    return m_countShowingLimit == -1 || (m_countShowingLimit > 0 && m_countShowingValue < m_countShowingLimit);
  }
  int32_t GetShowTime() const { return m_showTime; }
  EAdUnitPrice GetAdUnitPrice() const { return me_adUnitPrice; }
  // The order of the queue is the only precedence.
  int32_t GetPriority() const { return 0; }
  int32_t GetCountShowingLimit() const { return m_countShowingLimit; }
  void SetCountShowingValue(int32_t _value) { m_countShowingValue = _value; }
  int32_t GetCountShowingValue() const { return m_countShowingValue; }

 protected:
  ARule() = default;

  int32_t m_showTime = 0;
  EAdNetworkType::E me_adNetworkType = EAdNetworkType::_ERROR;
  EAdUnitPrice me_adUnitPrice = EAdUnitPrice::_HIGH;
  int32_t m_countShowingLimit = -1;
  int32_t m_countShowingValue = 0;
};

using RulePtr = std::shared_ptr<ARule>;

// A network that some rule has named, and whether the native layer was asked to initialise it.
struct AdNetworkInitStatus {
  EAdNetworkType::E me_adNetworkType = EAdNetworkType::_ERROR;
  bool m_status = false;
};

}  // namespace Tarn::SDK::Ads
