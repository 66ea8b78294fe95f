#pragma once
// The house reward's loader. It fetches icon and screen like the interstitial, but reports loaded only
// for a video clip handed to OnLoadVideoClip; nothing in this system fetches or plays that clip, so a
// house reward never becomes ready and its rules pass over to the next ones.
#include "service/ads/loader_ad_unit.h"

namespace Tarn::SDK::Ads {

class LoaderReward : public LoaderAdUnit {
 public:
  // Seconds before the close button would be offered.
  static constexpr float kCloseDelay = 5;
  using LoaderAdUnit::LoaderAdUnit;

  void OnLoadedDone() override {}
  void Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData* _ruleCrossData, int32_t _ruleId) override;
  // A clip (or none: code 103) for the current creative.
  void OnLoadVideoClip(std::shared_ptr<void> _videoClip);
  void Show() override;
  void Hide() override;
  void Destroy() override;
  std::shared_ptr<void> GetVideoClip() const override { return m_videoClip; }

  std::shared_ptr<void> m_videoClip;
};

}  // namespace Tarn::SDK::Ads
