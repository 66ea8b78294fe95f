/*
 * Carries the earned flag through one rewarded ad: loading clears it, the reward sets it, closing
 * hands it to the scenario, and destruction clears it before the next load is asked for.
 */
#include "service/ads/example_reward.h"

#include "service/ads/ads_net.h"
#include "service/ads/duvored.h"
#include "service/ads/scenario_reward.h"

namespace Tarn::SDK::Ads {

ExampleReward::ExampleReward(ScenarioReward& scenario, EAdNetworkType::E network, AdUnitIds ids)
    : ExampleAdUnit(scenario, Kind::reward, network, std::move(ids)), m_reward(scenario) {}

void ExampleReward::OnLoaded() {
  m_isRewardFinished = false;
  me_adUnitStatus = EAdUnitStatus::_READY;
  if (IsCurrent()) mi_onAdUnitLoader->SetLoadReady();
  if (IsHouse(me_adNetworkType))
    if (Net::INetRequest* net = AdsNet()) net->SendEventLoaded(me_adNetworkType, EAdUnitType::_REWARD, price(), m_tarnAdId);
}

void ExampleReward::OnClosed() {
  // Freed first, so the unit no longer counts as showing while the scenario handles the result.
  me_adUnitStatus = EAdUnitStatus::_NULL;
  m_reward.OnRewardFinished(m_isRewardFinished);
}

void ExampleReward::OnDestroy() {
  m_isRewardFinished = false;
  if (m_reward.AC_RunLoadNextAdUnit) m_reward.AC_RunLoadNextAdUnit();
}

void ExampleReward::OnRewarded() {
  m_isRewardFinished = true;
  // Without a transport no event goes out, but the flag stays set and closing still counts as
  // earned.
  if (Net::INetRequest* net = AdsNet())
    net->SendEventRewarded([](const std::string& reply, const std::any& extra) { Duvored::OnRewardData(reply, extra); },
                           me_adNetworkType, price(), m_ruleId, m_tarnAdId, m_reward.m_isShowIgnorem);
}

}  // namespace Tarn::SDK::Ads
