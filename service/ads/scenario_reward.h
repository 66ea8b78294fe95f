#pragma once
// The rewarded ad: offered within the daily limits that the server sets (or regardless of them on the
// game's request), and reported back to the game with whether the reward was earned.
#include <memory>
#include <string>

#include "service/ads/scenario.h"

namespace Tarn::SDK::Ads {

class ScenarioReward : public Scenario {
 public:
  static void Create();
  static ScenarioReward* This();
  static void Release();

  // Seconds until the next rewarded showing is allowed, never below 0.
  int RewardGetTimeToShowing() const;
  // The local limits: no daily maximum, or fewer showings than it and the next-show time reached.
  bool IsRewardAvailable() const;
  EAdUnitStatus IsReady() const { return mc_adUnitLoader.eAdUnitStatus(); }
  void Show(DL_OnRewardFinished _onRewardFinished, bool _isShowIgnore, const std::string& _key,
            const std::string& _value);
  void OnRewardFinished(bool _isRewardFinished);

  std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E _eAdNetworkType,
                                                      AdUnitIds _adUnits) override;

  bool m_isShowIgnorem = false;
  DL_OnRewardFinished mDl_onRewardFinished;
  std::string m_key, m_value;
  // A rewarded ad of a request is on screen.
  bool m_isOnScreen = false;

 private:
  ScenarioReward();
};

}  // namespace Tarn::SDK::Ads
