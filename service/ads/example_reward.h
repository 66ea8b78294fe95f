#pragma once
// A rewarded unit: remembers whether the reward was earned, reports it to the server (whose reply sets
// the reward limits) and tells the reward scenario when its ad closes.
#include "service/ads/example_ad_unit.h"

namespace Tarn::SDK::Ads {

class ScenarioReward;

class ExampleReward : public ExampleAdUnit {
 public:
  ExampleReward(ScenarioReward& _scenario, EAdNetworkType::E _eAdNetworkType, AdUnitIds _adUnitsId);

  void OnRewarded() override;
  void OnLoaded() override;
  void OnClosed() override;
  void OnDestroy() override;

  bool m_isRewardFinished = false;

 protected:
  bool IsRefused() const override {
    return !((me_adUnitStatus == EAdUnitStatus::_NULL && !IsLock()) || me_adUnitStatus == EAdUnitStatus::_FAILED);
  }

 private:
  ScenarioReward& m_reward;
};

}  // namespace Tarn::SDK::Ads
