#pragma once
// The house reward's layout. It only keeps what it is given and draws nothing: a house reward never
// loads (its video clip is not fetched), so nothing would be shown here. Main thread only.
#include "service/ui/layout_ad_units.h"

namespace Tarn::SDK::UI {

class LayoutReward : public LayoutAdUnits, public ILayoutInterstitial {
 public:
  static constexpr const char* kPath = "LayoutReward";
  static constexpr float kZ = 3;

  static LayoutReward* Create();
  static ILayoutInterstitial* This();
  static LayoutReward* Instance();

  void Show(Ads::IOnLoaderAdUnit* _iOnLoaderAdUnit, Ads::IOnClientAdUnit* _iOnClientAdUnit,
            const std::string& _urlClick, float _timeShow) override;
  void Hide() override;
  void Destroy() override { LayoutAdUnits::Destroy(); }
  bool SetSprites() override { return false; }
  void OnClosed() override;

 protected:
  void onDestroy() override;
};

}  // namespace Tarn::SDK::UI
