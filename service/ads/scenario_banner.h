#pragma once
// The banner: shown once the game has asked for it, held back while paused, kept up for its rule's
// show time (counted by the session timer) and then replaced by the next rule's banner.
#include <memory>

#include "service/ads/scenario.h"

namespace Tarn::SDK::Ads {

class ScenarioBanner : public Scenario {
 public:
  static void Create();
  static ScenarioBanner* This();
  // Ends the instance (with the service object).
  static void Release();

  bool isShowing() const { return m_isShowing; }
  bool isStartered() const { return m_isStartered; }
  bool isPause() const { return m_isPause; }
  // True when a banner went on screen by this call.
  bool Show();
  void Hide();
  bool SetPause(bool _isPause);
  void SetGravity();
  // A banner unit has loaded.
  void OnLoaded();
  // The show time is over.
  void OnTimerFinish();
  // The plugin ended the banner on screen.
  void OnBannerGone() { m_isShowing = false; }

  std::unique_ptr<ExampleAdUnit> CreateTemplateAdUnit(EAdNetworkType::E _eAdNetworkType,
                                                      AdUnitIds _adUnits) override;

  bool m_isShowing = false;
  bool m_isStartered = false;
  bool m_isPause = false;

 private:
  ScenarioBanner();
};

}  // namespace Tarn::SDK::Ads
