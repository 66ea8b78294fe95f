/*
 * Runs one full-screen request from the game's call to its answer. Show refuses early with a
 * status, or keeps the closed callback, pauses the banner, darkens the screen, blocks input and
 * shows the unit. Destroy undoes this when the ad is gone, answers the game and loads the next
 * rule. Answers go through Deliver and the main queue, so the game's callback does not run inside
 * these steps.
 */
#include "service/ads/scenario_interstitial.h"

#include "platform/core/world.h"
#include "service/ads/ad_clock.h"
#include "service/ads/ads_net.h"
#include "service/ads/example_interstitial.h"
#include "service/ads/scenario_banner.h"
#include "service/core/tarn_ads.h"
#include "service/ui/collider_for_main_camera_games.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::Ads {
namespace {

std::unique_ptr<ScenarioInterstitial> g_this;

void fullScreen(bool on) {
  if (UI::ILayout* l = UI::Layouts::This()) l->SetFullDarkScreen(on);
}

void blockInput(bool on) {
  if (UI::IColliderForMainCameraGames* c = UI::ColliderForMainCameraGames::This()) c->SetFullScreen(on);
}

}  // namespace

ScenarioInterstitial::ScenarioInterstitial() : Scenario(EAdUnitType::_INTERSTITIAL) {}

void ScenarioInterstitial::Create() {
  if (!g_this) g_this.reset(new ScenarioInterstitial());
}
ScenarioInterstitial* ScenarioInterstitial::This() { return g_this.get(); }
void ScenarioInterstitial::Release() { g_this.reset(); }

int64_t ScenarioInterstitial::GetTimeCur() { return AdClock::GetUnixTimeStampSeconds(); }

std::unique_ptr<ExampleAdUnit> ScenarioInterstitial::CreateTemplateAdUnit(EAdNetworkType::E network, AdUnitIds ids) {
  if (network == EAdNetworkType::_ERROR || network == EAdNetworkType::_GAME_OFFERS) return nullptr;
  if (ExampleAdUnit::IsHouse(network) && !HasHouseClient(network, me_adUnitType)) return nullptr;
  return std::make_unique<ExampleInterstitial>(*this, network, std::move(ids));
}

// Only a showing that succeeded moves m_timeShowingLast, to the time the request began, so refused
// requests do not lengthen the wait.
void ScenarioInterstitial::Show(DL_OnInterstitialBeforeShow onBefore, DL_OnInterstitialClosed onClosed) {
  ITarnAdsGet* get = TarnAds::thisGet();
  const int64_t now = GetTimeCur();
  const bool inUse = get && get->interstitialIsUse();
  // With the last showing at 1000 and a period of 30, a request at 1029 is refused and one at 1030
  // goes on. A format that is switched off, or a missing facade, gets the same _WAIT_PERIOD
  // answer.
  if (!inUse || now < m_timeShowingLast + (get ? get->interstitialPeriodShow() : 0)) {
    Deliver(std::move(onClosed), EAdUnitStatus::_WAIT_PERIOD);
    return;
  }
  EAdUnitStatus status = mc_adUnitLoader.eAdUnitStatus();
  if (status != EAdUnitStatus::_READY) {
    Deliver(std::move(onClosed), status);
    return;
  }
  // Only a request that reaches the screen is kept: its answer comes when the ad is gone.
  mDL_OnInterstitialClosed = std::move(onClosed);
  ScenarioBanner* banner = ScenarioBanner::This();
  if (banner && banner->m_isStartered) {
    // Besides hiding the banner, the flag stops its OnLoaded from bringing a new one up under the
    // interstitial.
    banner->m_isPause = true;
    banner->Hide();
  }
  fullScreen(true);
  blockInput(true);
  mDL_OnInterstitialBeforeShow = std::move(onBefore);
  // This call is made at once, before the ad covers the screen; the matching false comes later
  // through Deliver.
  if (mDL_OnInterstitialBeforeShow) mDL_OnInterstitialBeforeShow(true);
  if (ShowFirstAvailableAdUnit() != EAdUnitStatus::_READY)
    AdsCrashError("ScenarioInterstitial", "Show", "11122", "this should never happen");
  else
    m_timeShowingLast = now;
}

void ScenarioInterstitial::Deliver(DL_OnInterstitialClosed onClosed, EAdUnitStatus status) {
  // Copied, not moved: the task needs its own callback because the member may be replaced before
  // the queue runs it.
  DL_OnInterstitialBeforeShow before = mDL_OnInterstitialBeforeShow;
  auto answer = [before, onClosed = std::move(onClosed), status] {
    if (before) before(false);
    if (onClosed) onClosed(status);
  };
  // Without a world there is no queue, and the answer is given on the spot.
  if (eng::World* w = eng::World::current())
    w->mainQueue().post(std::move(answer));
  else
    answer();
}

// The callback is taken out of the member and the member emptied, so a second status for the same
// request cannot answer the game twice.
void ScenarioInterstitial::OnShowStatus(EAdUnitStatus status) {
  DL_OnInterstitialClosed closed = std::move(mDL_OnInterstitialClosed);
  mDL_OnInterstitialClosed = nullptr;
  Deliver(std::move(closed), status);
}

void ScenarioInterstitial::Destroy() {
  fullScreen(false);
  bool bannerBack = false;
  ScenarioBanner* banner = ScenarioBanner::This();
  if (banner && banner->m_isStartered) {
    // The pause has to end before Show, which returns true only if the banner came back by this
    // call. That result goes on to BannerSetFon, so a banner that was wanted but not loaded counts
    // as absent.
    banner->m_isPause = false;
    bannerBack = banner->Show();
  }
  if (ITarnAds* ads = TarnAds::This()) ads->BannerSetFon(bannerBack);
  blockInput(false);
  OnShowStatus(EAdUnitStatus::_SHOWED);
  RunLoadNextAdUnit();
}

}  // namespace Tarn::SDK::Ads
