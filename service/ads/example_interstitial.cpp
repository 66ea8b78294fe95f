/*
 * Keeps the interstitial's status in step with its load; a result for a unit the ladder has left
 * still makes it ready but leaves the loader alone.
 */
#include "service/ads/example_interstitial.h"

#include "service/ads/scenario_interstitial.h"

namespace Tarn::SDK::Ads {

ExampleInterstitial::ExampleInterstitial(ScenarioInterstitial& scenario, EAdNetworkType::E network, AdUnitIds ids)
    : ExampleAdUnit(scenario, Kind::interstitial, network, std::move(ids)), m_interstitial(scenario) {}

void ExampleInterstitial::OnLoaded() {
  me_adUnitStatus = EAdUnitStatus::_READY;
  if (IsCurrent()) mi_onAdUnitLoader->SetLoadReady();
}

void ExampleInterstitial::OnDestroy() { m_interstitial.Destroy(); }

}  // namespace Tarn::SDK::Ads
