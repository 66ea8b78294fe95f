#include "service/ads/loader_interstitial.h"

#include "service/ui/layout_interstitial.h"

namespace Tarn::SDK::Ads {

void LoaderInterstitial::Load(EAdNetworkType::E network, const RuleCrossData* data, int32_t ruleId) {
  LoaderAdUnit::Load(network, data, ruleId);
  LoadIconThenScreen();
}

void LoaderInterstitial::Show() {
  UI::ILayoutInterstitial* l = UI::LayoutInterstitial::This();
  if (l) {
    l->Show(mi_onLoaderAdUnit, mi_onClientAdUnit, m_ruleCrossData.urlClick(), kCloseDelay);
  } else if (mi_onClientAdUnit) {
    // Without its layout the ad cannot be seen or closed; ending it at once lets the game go on.
    mi_onClientAdUnit->OnClosed();
    mi_onClientAdUnit->OnDestroy();
  }
}

void LoaderInterstitial::Hide() {
  if (UI::ILayoutInterstitial* l = UI::LayoutInterstitial::This()) l->Hide();
}

void LoaderInterstitial::Destroy() {
  LoaderAdUnit::Destroy();
  UI::LayoutAdUnits::ForgetLoader(this);
}

}  // namespace Tarn::SDK::Ads
