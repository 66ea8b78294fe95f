#pragma once
// The interstitial: paced by the facade's period, covering the screen with the dark screen and the
// input-blocking collider while it is up, pausing the banner, and telling the game before and after.
#include <memory>

#include "service/ads/scenario.h"

namespace Tarn::SDK::Ads {

class ScenarioInterstitial : public Scenario {
 public:
  static void Create();
  static ScenarioInterstitial* This();
  static void Release();

  EAdUnitStatus IsReady() const { return mc_adUnitLoader.eAdUnitStatus(); }
  // The closed callback is called once, on the main thread after Show has returned.
  void Show(DL_OnInterstitialBeforeShow _onInterstitialBeforeShow, DL_OnInterstitialClosed _onInterstitialClosed);
  // The unit on screen is gone.
  void Destroy();
  // The result of the request on screen.
  void OnShowStatus(EAdUnitStatus _status);
  static int64_t GetTimeCur();

  std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E _eAdNetworkType,
                                                      AdUnitIds _adUnits) override;

  int64_t m_timeShowingLast = -999;
  DL_OnInterstitialClosed mDL_OnInterstitialClosed;
  DL_OnInterstitialBeforeShow mDL_OnInterstitialBeforeShow;

 private:
  ScenarioInterstitial();
  // Posts the answer of one request: before-show false (when one is kept), then the result.
  void Deliver(DL_OnInterstitialClosed _onInterstitialClosed, EAdUnitStatus _status);
};

}  // namespace Tarn::SDK::Ads
