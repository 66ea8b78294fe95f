#pragma once
// The house interstitial's loader: icon, then screen picture; shown with a close countdown.
#include "service/ads/loader_ad_unit.h"

namespace Tarn::SDK::Ads {

class LoaderInterstitial : public LoaderAdUnit {
 public:
  // Seconds before the close button is offered.
  static constexpr float kCloseDelay = 3;
  using LoaderAdUnit::LoaderAdUnit;

  void Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData* _ruleCrossData, int32_t _ruleId) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
};

}  // namespace Tarn::SDK::Ads
