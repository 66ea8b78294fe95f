/*
 * Runs the icon and screen chain, but reports success only from OnLoadVideoClip; pictures that
 * arrive without a clip end in code 103.
 */
#include "service/ads/loader_reward.h"

#include "service/ui/layout_reward.h"

namespace Tarn::SDK::Ads {

void LoaderReward::Load(EAdNetworkType::E network, const RuleCrossData* data, int32_t ruleId) {
  LoaderAdUnit::Load(network, data, ruleId);
  // A clip left from the last creative would make OnLoadedDone silent, neither loaded nor failed.
  m_videoClip.reset();
  LoadIconThenScreen();
}

void LoaderReward::OnLoadedDone() {
  if (!m_videoClip) Failed(kSingleFailed, "yyyy");
}

void LoaderReward::OnLoadVideoClip(std::shared_ptr<void> clip) {
  if (!clip) {
    Failed(kSingleFailed, "yyyy");
    return;
  }
  m_videoClip = std::move(clip);
  // The base version is named because the override reports nothing once a clip is set.
  LoaderAdUnit::OnLoadedDone();
}

void LoaderReward::Show() {
  if (UI::ILayoutInterstitial* l = UI::LayoutReward::This())
    l->Show(mi_onLoaderAdUnit, mi_onClientAdUnit, m_ruleCrossData.urlClick(), kCloseDelay);
}

void LoaderReward::Hide() {
  if (UI::ILayoutInterstitial* l = UI::LayoutReward::This()) l->Hide();
}

void LoaderReward::Destroy() {
  LoaderAdUnit::Destroy();
  m_videoClip.reset();
  UI::LayoutAdUnits::ForgetLoader(this);
}

}  // namespace Tarn::SDK::Ads
