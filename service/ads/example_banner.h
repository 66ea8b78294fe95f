#pragma once
// A banner unit: shows and hides with the banner scenario and is destroyed when its show time is over.
#include "service/ads/example_ad_unit.h"

namespace Tarn::SDK::Ads {

class ScenarioBanner;

class ExampleBanner : public ExampleAdUnit {
 public:
  ExampleBanner(ScenarioBanner& _scenario, EAdNetworkType::E _eAdNetworkType, AdUnitIds _adUnitsId);

  void SetGravity(EGravity _eGravity) override;
  void Hide() override;
  void Destroy() override;

  void OnLoaded() override;
  void OnClicked() override;
  void OnClosed() override {}
  void OnDestroy() override;

 protected:
  bool IsRefused() const override { return IsLock(); }

 private:
  ScenarioBanner& m_banner;
};

}  // namespace Tarn::SDK::Ads
