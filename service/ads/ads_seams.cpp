/*
 * Fills the table of functions through which the core reaches the ad engine. The show, hide and
 * state entries look up their scenario at each call instead of capturing it, so they can be
 * connected before a scenario exists and called after Shutdown. A missing scenario gives a neutral
 * answer such as false, 0 or _NULL.
 */
#include "service/ads/ads_seams.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "service/ads/ad_units_data.h"
#include "service/ads/ads_owner.h"
#include "service/ads/duvored.h"
#include "service/ads/scenario_banner.h"
#include "service/ads/scenario_interstitial.h"
#include "service/ads/scenario_reward.h"
#include "service/core/seams.h"
#include "service/core/tarn_center.h"

namespace Tarn::SDK::Ads {

void Shutdown() {
  ScenarioBanner::Release();
  ScenarioInterstitial::Release();
  ScenarioReward::Release();
  Duvored::Release();
}

void ConnectSeams() {
  Seams::Scenario& s = Seams::scenario();
  s.duvoredCreate = [](DL_OnTarnDone onTarnDone) {
    // Must be read before Create, after which This() is no longer null. It keeps a repeated call
    // from adding a second AdsOwner to the service object.
    bool fresh = !Duvored::This();
    Duvored::Create(std::move(onTarnDone));
    if (TarnCenter* center = TarnCenter::Instance(); center && fresh) center->object().add<AdsOwner>();
  };
  s.duvoredOnInit = [](int32_t type, const std::string& json) {
    if (Duvored* d = Duvored::This())
      d->OnInit(type, json);
    else
      eng::logError("Duvored: OnInit: the scenario engine was not created");
  };
  s.createBanner = [] { ScenarioBanner::Create(); };
  s.createInterstitial = [] { ScenarioInterstitial::Create(); };
  s.createReward = [] { ScenarioReward::Create(); };

  s.bannerIsShowing = [] {
    ScenarioBanner* b = ScenarioBanner::This();
    return b && b->isShowing();
  };
  s.bannerOnTimerFinish = [] {
    if (ScenarioBanner* b = ScenarioBanner::This()) b->OnTimerFinish();
  };
  s.adNetworkAppId = [](EAdNetworkType::E network) {
    const IAdUnitsData* d = GetAdUnitsData().GetNetwork(network);
    // A network without data and one without an application id both give an empty text.
    return d ? d->GetAppId() : std::string();
  };

  s.bannerShow = [] {
    ScenarioBanner* b = ScenarioBanner::This();
    return b && b->Show();
  };
  s.bannerHide = [] {
    if (ScenarioBanner* b = ScenarioBanner::This()) b->Hide();
  };
  s.bannerSetGravity = [] {
    if (ScenarioBanner* b = ScenarioBanner::This()) b->SetGravity();
  };
  s.interstitialIsReady = [] {
    ScenarioInterstitial* i = ScenarioInterstitial::This();
    return i ? i->IsReady() : EAdUnitStatus::_NULL;
  };
  s.interstitialShow = [](DL_OnInterstitialBeforeShow onBefore, DL_OnInterstitialClosed onClosed) {
    if (ScenarioInterstitial* i = ScenarioInterstitial::This()) {
      i->Show(std::move(onBefore), std::move(onClosed));
      return;
    }
    // Before the start-up reply there is no scenario yet: nothing can be ready.
    if (!onClosed) return;
    // The answer is posted to the main queue, so the caller gets it from there and not from inside
    // its own call; without a world there is no queue and it is called directly. onBefore is not
    // called, since nothing will be shown.
    if (eng::World* w = eng::World::current())
      w->mainQueue().post([onClosed] { onClosed(EAdUnitStatus::_NULL); });
    else
      onClosed(EAdUnitStatus::_NULL);
  };
  s.rewardGetTimeToShowing = [] {
    ScenarioReward* r = ScenarioReward::This();
    return r ? r->RewardGetTimeToShowing() : 0;
  };
  s.rewardIsReady = [] {
    ScenarioReward* r = ScenarioReward::This();
    return r ? r->IsReady() : EAdUnitStatus::_NULL;
  };
  s.rewardShow = [](DL_OnRewardFinished onFinished, bool isShowIgnore, const std::string& key,
                    const std::string& value) {
    if (ScenarioReward* r = ScenarioReward::This()) {
      r->Show(std::move(onFinished), isShowIgnore, key, value);
      return;
    }
    // Answers false inside the call, unlike the interstitial entry, and hands key and value back
    // unchanged.
    if (onFinished) onFinished(false, key, value);
  };
}

}  // namespace Tarn::SDK::Ads
