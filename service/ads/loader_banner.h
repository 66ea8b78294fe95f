#pragma once
// The house banner's loader: icon and screen picture, or one picture when the creative has only a
// screen path. OnShowing goes to the unit at the first show after each load only.
#include "service/ads/loader_ad_unit.h"

namespace Tarn::SDK::Ads {

class LoaderBanner : public LoaderAdUnit {
 public:
  using LoaderAdUnit::LoaderAdUnit;

  void OnLoadedDone() override;
  void Load(EAdNetworkType::E _eAdNetworkType, const RuleCrossData* _ruleCrossData, int32_t _ruleId) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  std::shared_ptr<eng::Texture> GetScreenOnly() const override { return m_screenOnly; }

  bool m_isFirstShowAfterLoading = false;
  std::shared_ptr<eng::Texture> m_screenOnly;

 private:
  void OnScreenOnly(std::shared_ptr<eng::Texture> _picture);
};

}  // namespace Tarn::SDK::Ads
