/*
 * Fills a rule from one Net::TRules entry, taking the count so far from it instead of starting at
 * 0.
 */
#include "service/ads/rule_other.h"

namespace Tarn::SDK::Ads {

void RuleOther::Set(EAdNetworkType::E network, const Net::TRules& t) {
  me_adNetworkType = network;
  m_ruleId = t.U;
  m_showTime = t.S;
  me_adUnitPrice = EAdUnitPrice(t.P);
  m_countShowingLimit = t.L;
  m_countShowingValue = t.V;
}

}  // namespace Tarn::SDK::Ads
