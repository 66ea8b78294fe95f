#pragma once
// An interstitial unit: refuses a request while it holds, loads or shows an ad, and hands the end of its
// ad to the interstitial scenario.
#include "service/ads/example_ad_unit.h"

namespace Tarn::SDK::Ads {

class ScenarioInterstitial;

class ExampleInterstitial : public ExampleAdUnit {
 public:
  ExampleInterstitial(ScenarioInterstitial& _scenario, EAdNetworkType::E _eAdNetworkType, AdUnitIds _adUnitsId);

  void OnLoaded() override;
  void OnClosed() override { me_adUnitStatus = EAdUnitStatus::_NULL; }
  void OnDestroy() override;

 protected:
  // Free and not locked, or failed (the lock is then not consulted).
  bool IsRefused() const override {
    return !((me_adUnitStatus == EAdUnitStatus::_NULL && !IsLock()) || me_adUnitStatus == EAdUnitStatus::_FAILED);
  }

 private:
  ScenarioInterstitial& m_interstitial;
};

}  // namespace Tarn::SDK::Ads
