/*
 * Passes banner calls on to the client unit and brings its events back; the loader and the banner
 * scenario hear of them only from the unit the ladder now runs on.
 */
#include "service/ads/example_banner.h"

#include "service/ads/scenario_banner.h"

namespace Tarn::SDK::Ads {

ExampleBanner::ExampleBanner(ScenarioBanner& scenario, EAdNetworkType::E network, AdUnitIds ids)
    : ExampleAdUnit(scenario, Kind::banner, network, std::move(ids)), m_banner(scenario) {}

void ExampleBanner::SetGravity(EGravity g) {
  if (mi_clientAdUnit) mi_clientAdUnit->SetGravity(g);
}

void ExampleBanner::Hide() {
  if (mi_clientAdUnit) mi_clientAdUnit->Hide();
}

void ExampleBanner::Destroy() {
  if (mi_clientAdUnit) {
    mi_clientAdUnit->Hide();
    mi_clientAdUnit->Destroy();
  }
  me_adUnitStatus = EAdUnitStatus::_NULL;
}

void ExampleBanner::OnLoaded() {
  me_adUnitStatus = EAdUnitStatus::_READY;
  // A late result still marks this unit ready but leaves the loader and the scenario alone.
  if (!IsCurrent()) return;
  mi_onAdUnitLoader->SetLoadReady();
  m_banner.OnLoaded();
}

void ExampleBanner::OnClicked() {
  ExampleAdUnit::OnClicked();
  // The clicked banner is replaced at the next whole second.
  if (IsCurrent()) mi_onAdUnitLoader->ShowTime() = 0;
}

void ExampleBanner::OnDestroy() {
  // Comes before the check, so a unit that is no longer current is hidden and freed too.
  Destroy();
  if (!IsCurrent()) return;
  m_banner.OnBannerGone();
  if (m_banner.AC_RunLoadNextAdUnit) m_banner.AC_RunLoadNextAdUnit();
}

}  // namespace Tarn::SDK::Ads
