/*
 * Picks the banner's form by its paths, then keeps one flag from the load to the first show, so
 * that repeated shows of a banner report OnShowing once per load.
 */
#include "service/ads/loader_banner.h"

#include "service/ui/layout_banner.h"

namespace Tarn::SDK::Ads {

void LoaderBanner::Load(EAdNetworkType::E network, const RuleCrossData* data, int32_t ruleId) {
  LoaderAdUnit::Load(network, data, ruleId);
  m_screenOnly.reset();
  m_isFirstShowAfterLoading = false;
  // The icon path decides: an icon without a screen path is not shown as a single picture but
  // fails with 102 in OnIcon.
  if (!m_ruleCrossData.urlIcon().empty()) {
    Fetch(m_ruleCrossData.urlIcon(), "icon", &LoaderBanner::OnIcon);
  } else if (!m_ruleCrossData.urlScreen().empty()) {
    Fetch(m_ruleCrossData.urlScreen(), "single picture", static_cast<OnPicture>(&LoaderBanner::OnScreenOnly));
  } else {
    Failed(kNoPicturePath, "eeeeee");
  }
}

void LoaderBanner::OnScreenOnly(std::shared_ptr<eng::Texture> picture) {
  if (!picture) {
    Failed(kSingleFailed, "yyyy");
    return;
  }
  m_screenOnly = std::move(picture);
  OnLoadedDone();
}

void LoaderBanner::OnLoadedDone() {
  // Set before the unit is told, so a Show made from within OnLoaded still reports OnShowing.
  m_isFirstShowAfterLoading = true;
  LoaderAdUnit::OnLoadedDone();
}

void LoaderBanner::Show() {
  if (UI::ILayoutBanner* l = UI::LayoutBanner::This()) l->Show(mi_onLoaderAdUnit, mi_onClientAdUnit, m_ruleCrossData.urlClick());
  if (m_isFirstShowAfterLoading) {
    m_isFirstShowAfterLoading = false;
    if (mi_onClientAdUnit) mi_onClientAdUnit->OnShowing();
  }
}

void LoaderBanner::Hide() {
  if (UI::ILayoutBanner* l = UI::LayoutBanner::This()) l->Hide();
}

void LoaderBanner::Destroy() {
  LoaderAdUnit::Destroy();
  m_screenOnly.reset();
  UI::LayoutAdUnits::ForgetLoader(this);
}

}  // namespace Tarn::SDK::Ads
