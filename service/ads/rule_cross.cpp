/*
 * Turns one Net::TBlock into a rule good for a single show: count 0, limit 1, top price.
 */
#include "service/ads/rule_cross.h"

namespace Tarn::SDK::Ads {

void RuleCross::Set(EAdNetworkType::E network, int32_t ruleId, int32_t showTime, const Net::TBlock& b) {
  m_showTime = showTime;
  me_adNetworkType = network;
  m_ruleId = ruleId;
  m_countShowingValue = 0;
  me_adUnitPrice = EAdUnitPrice::_HIGH;
  m_countShowingLimit = 1;
  // A new object each time, so whoever still holds the last creative sees it unchanged.
  auto data = std::make_shared<RuleCrossData>();
  data->m_tarnAdId = b.Y;
  data->m_urlClick = b.C;
  data->m_urlScreen = b.S;
  data->m_urlIcon = b.I;
  data->m_urlVideo = b.V;
  data->m_title = b.T;
  data->m_description = b.D;
  m_ruleCrossData = std::move(data);
}

}  // namespace Tarn::SDK::Ads
