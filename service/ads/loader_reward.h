#pragma once
// The house reward's loader. It fetches icon and screen like the interstitial; only a video clip
// handed to OnLoadVideoClip would make it loaded. Nothing in this system fetches or plays such a clip,
// so once the pictures are in it reports code 103 (the clip cannot be had): the reward ladder moves on
// to the next rule instead of waiting behind this one for the rest of the session.
#include "service/ads/loader_ad_unit.h"

namespace Tarn::SDK::Ads {

class LoaderReward : public LoaderAdUnit {
 public:
  // Seconds before the close button would be offered.
  static constexpr float kCloseDelay = 5;
  using LoaderAdUnit::LoaderAdUnit;

  // The pictures are in; without a clip to come the load fails with 103.
  void OnLoadedDone() override;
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
