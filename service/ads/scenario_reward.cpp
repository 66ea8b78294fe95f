/*
 * Handles one rewarded request at a time. Show keeps the callback with its key and value, checks
 * the stored limits and tries the ready unit; OnRewardFinished closes the request and hands the
 * same key and value back with the outcome. A request that fails to reach the screen ends through
 * that same method, while one refused at the door is answered directly and leaves the kept request
 * untouched.
 */
#include "service/ads/scenario_reward.h"

#include "platform/io/settings.h"
#include "service/ads/ad_clock.h"
#include "service/ads/example_reward.h"
#include "service/core/db_local.h"
#include "service/core/tarn_ads.h"
#include "service/ui/collider_for_main_camera_games.h"

namespace Tarn::SDK::Ads {
namespace {

std::unique_ptr<ScenarioReward> g_this;

// With 1050 stored and a clock of 1000 this gives 50. Nothing stored counts as 0, which gives a
// negative number, a time long past. Both sides are widened to 64 bits so that the subtraction
// cannot overflow.
int64_t secondsToNextShow() {
  return int64_t(eng::settings().getInt(dbLocal::mk_rewardNextShowAvailable, 0)) -
         int64_t(AdClock::GetUnixTimeStampSeconds());
}

}  // namespace

ScenarioReward::ScenarioReward() : Scenario(EAdUnitType::_REWARD) {}

void ScenarioReward::Create() {
  if (!g_this) g_this.reset(new ScenarioReward());
}
ScenarioReward* ScenarioReward::This() { return g_this.get(); }
void ScenarioReward::Release() { g_this.reset(); }

std::unique_ptr<ExampleAdUnit> ScenarioReward::CreateTemplateAdUnit(EAdNetworkType::E network, AdUnitIds ids) {
  if (network == EAdNetworkType::_ERROR || network == EAdNetworkType::_GAME_OFFERS) return nullptr;
  if (ExampleAdUnit::IsHouse(network) && !HasHouseClient(network, me_adUnitType)) return nullptr;
  return std::make_unique<ExampleReward>(*this, network, std::move(ids));
}

int ScenarioReward::RewardGetTimeToShowing() const {
  int64_t left = secondsToNextShow();
  return left > 0 ? int(left) : 0;
}

// A negative maximum, also the default when none is stored, lifts the next-show time as well as
// the count. With a maximum of 5, a count of 4 passes once the time is reached and a count of 5
// does not; a maximum of 0 allows none.
bool ScenarioReward::IsRewardAvailable() const {
  const eng::Settings& s = eng::settings();
  int max = s.getInt(dbLocal::mk_rewardCountPerDayMax, -1);
  if (max < 0) return true;
  return s.getInt(dbLocal::mk_rewardCountShowing24, 0) < max && secondsToNextShow() <= 0;
}

void ScenarioReward::Show(DL_OnRewardFinished onFinished, bool isShowIgnore, const std::string& key,
                          const std::string& value) {
  ITarnAdsGet* get = TarnAds::thisGet();
  // A second request while an ad is up would take over the first one's answer.
  if (!get || !get->rewardIsUse() || m_isOnScreen) {
    if (onFinished) onFinished(false, key, value);
    return;
  }
  // The request is stored before the unit is shown, because OnRewardFinished reads these members
  // to answer it, even when it is called at the end of this method.
  mDl_onRewardFinished = std::move(onFinished);
  m_key = key;
  m_value = value;
  m_isShowIgnorem = isShowIgnore;
  // Ignoring the limits skips only the local check; a unit must still be ready.
  if ((isShowIgnore || IsRewardAvailable()) && ShowFirstAvailableAdUnit() == EAdUnitStatus::_READY) {
    m_isOnScreen = true;
    return;
  }
  OnRewardFinished(false);
}

void ScenarioReward::OnRewardFinished(bool isRewardFinished) {
  m_isOnScreen = false;
  if (UI::IColliderForMainCameraGames* c = UI::ColliderForMainCameraGames::This()) c->SetFullScreen(false);
  // The callback is moved out and the member emptied before the call, so a second report finds
  // nothing to call and each request is answered once.
  DL_OnRewardFinished cb = std::move(mDl_onRewardFinished);
  mDl_onRewardFinished = nullptr;
  if (cb) cb(isRewardFinished, m_key, m_value);
}

}  // namespace Tarn::SDK::Ads
