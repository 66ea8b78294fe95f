/*
 * Remembers that the game wants a banner and puts one up whenever a loaded unit, the pause flag
 * and the previous banner allow it. A Show that comes too early leaves m_isStartered set, and
 * OnLoaded then repeats it. From there the cycle runs by itself: the timer ends the banner, the
 * next rule loads, and its OnLoaded shows the new one.
 */
#include "service/ads/scenario_banner.h"

#include "service/ads/example_banner.h"
#include "service/core/tarn_ads.h"
#include "service/core/thread_timer.h"

namespace Tarn::SDK::Ads {
namespace {
std::unique_ptr<ScenarioBanner> g_this;
}

ScenarioBanner::ScenarioBanner() : Scenario(EAdUnitType::_BANNER) {}

void ScenarioBanner::Create() {
  if (!g_this) g_this.reset(new ScenarioBanner());
}
ScenarioBanner* ScenarioBanner::This() { return g_this.get(); }
void ScenarioBanner::Release() { g_this.reset(); }

std::unique_ptr<ExampleAdUnit> ScenarioBanner::CreateTemplateAdUnit(EAdNetworkType::E network, AdUnitIds ids) {
  // Null leaves the network without a unit, and the queue then skips its rules.
  if (network == EAdNetworkType::_ERROR || network == EAdNetworkType::_GAME_OFFERS) return nullptr;
  if (ExampleAdUnit::IsHouse(network) && !HasHouseClient(network, me_adUnitType)) return nullptr;
  return std::make_unique<ExampleBanner>(*this, network, std::move(ids));
}

// The wish is noted before any test, so it survives a unit that is not ready. A banner already up
// gives false and its timer is not started again. A pause is lifted only when a banner really
// appears.
bool ScenarioBanner::Show() {
  bool wasShowing = m_isShowing;
  m_isStartered = true;
  if (wasShowing) return false;
  if (mc_adUnitLoader.ShowAdUnitReady() != EAdUnitStatus::_READY) {
    m_isShowing = false;
    return false;
  }
  m_isPause = false;
  m_isShowing = true;
  if (ThreadTimer* timer = ThreadTimer::This()) timer->BannerStartTimer(&mc_adUnitLoader);
  return true;
}

void ScenarioBanner::Hide() {
  mc_adUnitLoader.Hide();
  m_isShowing = false;
}

// Has no effect before the first Show. Ending a pause returns what Show returns, so false can also
// mean that no banner was ready yet.
bool ScenarioBanner::SetPause(bool isPause) {
  if (!m_isStartered) return false;
  m_isPause = isPause;
  if (isPause) {
    Hide();
    return false;
  }
  return Show();
}

void ScenarioBanner::SetGravity() {
  ITarnAdsGet* get = TarnAds::thisGet();
  EGravity g = get ? get->eBannerGravity() : EGravity::BOTTOM;
  for (auto& [network, u] : md_adUnitExample)
    if (network != EAdNetworkType::_ERROR) u->SetGravity(g);
}

void ScenarioBanner::OnLoaded() {
  if (m_isStartered && !m_isPause) Show();
}

void ScenarioBanner::OnTimerFinish() {
  // Cleared before the next load starts, since Show turns back while the flag is set and the new
  // banner would never come up.
  m_isShowing = false;
  mc_adUnitLoader.OnTimerFinish();
  RunLoadNextAdUnit();
}

}  // namespace Tarn::SDK::Ads
