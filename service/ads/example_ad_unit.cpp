/*
 * Runs one network's ad unit between its client and the price ladder. Load refuses a request or
 * passes it to the client, which reports back through the On methods. A failure goes to the
 * loader, which retries one price lower, and once the ladder is spent the scenario is told to run
 * the next unit.
 */
#include "service/ads/example_ad_unit.h"

#include "service/ads/ad_clock.h"
#include "service/ads/ads_net.h"
#include "service/ads/scenario.h"
#include "service/core/client_ad_unit_type.h"
#include "service/net/build_config.h"

namespace Tarn::SDK::Ads {

ExampleAdUnit::HouseClientFactory& ExampleAdUnit::HouseClients() {
  static HouseClientFactory f;
  return f;
}

ExampleAdUnit::ExampleAdUnit(Scenario& scenario, Kind kind, EAdNetworkType::E network, AdUnitIds ids)
    : mm_adUnitsId(std::move(ids)),
      me_adNetworkType(network),
      mi_onAdUnitLoader(&scenario.loader()),
      m_scenario(scenario),
      me_adUnitType(scenario.eAdUnitType()) {
  if (network == EAdNetworkType::_ERROR) return;
  if (IsHouse(network)) {
    if (auto& make = HouseClients()) mi_clientAdUnit = make(me_adUnitType, network, this);
    return;
  }
  // The client gets this unit while it is still under construction; a report made now would reach
  // this class's handlers, not a derived one's.
  auto client = std::make_unique<Platforms::ClientAdUnitType>(this);
  switch (kind) {
    case Kind::banner: client->CreateBanner(network); break;
    case Kind::interstitial: client->CreateInterstitial(network); break;
    case Kind::reward: client->CreateReward(network); break;
  }
  mi_clientAdUnit = std::move(client);
}

// The client goes first, so that no report of its ad reaches a unit that is half gone.
ExampleAdUnit::~ExampleAdUnit() { mi_clientAdUnit.reset(); }

bool ExampleAdUnit::IsLock() const {
  if (!PriceInRange()) return false;
  // The last second counts as locked: with a period of 60, a stamp of 1000 locks through 1060. A
  // stamp of 0 also locks while a test clock is still within the first period.
  return mm_timeLock[m_adUnitPrice] + Net::BuildConfig::_MIN_REQUEST_PERIOD_ADUTIN >=
         AdClock::GetUnixTimeStampSeconds();
}

void ExampleAdUnit::SetLock() {
  // A failure during a lock does not extend it.
  if (!PriceInRange() || IsLock()) return;
  mm_timeLock[m_adUnitPrice] = AdClock::GetUnixTimeStampSeconds();
}

void ExampleAdUnit::Load(int32_t adUnitPrice, int32_t ruleId, std::shared_ptr<const RuleCrossData> crossData) {
  // Set first, because the checks below and OnFailedToLoad read it.
  m_adUnitPrice = adUnitPrice;
  if (!PriceInRange() || IsRefused()) {
    // A refusal takes the path of a failure, so the ladder may call Load again at a lower price
    // before this returns.
    OnFailedToLoad(kRefusedLocally, "refused locally");
    return;
  }
  // Set before the client is asked, so that a failure reported inside its Load is not overwritten.
  me_adUnitStatus = EAdUnitStatus::_LOADING;
  if (!IsHouse(me_adNetworkType)) {
    m_ruleId = 0;
    m_tarnAdId.clear();
    if (mi_clientAdUnit) mi_clientAdUnit->Load(mm_adUnitsId ? (*mm_adUnitsId)[m_adUnitPrice] : std::string(),
                                               m_adUnitPrice);
    return;
  }
  m_ruleId = ruleId;
  m_tarnAdId = crossData ? crossData->tarnAdId() : std::string();
  if (mi_clientAdUnit) mi_clientAdUnit->Load(me_adNetworkType, crossData.get(), ruleId);
}

EAdUnitStatus ExampleAdUnit::Show() {
  if (me_adUnitStatus != EAdUnitStatus::_READY) return me_adUnitStatus;
  if (mi_clientAdUnit) mi_clientAdUnit->Show();
  // Read again, as the client may have changed it while showing.
  return me_adUnitStatus;
}

void ExampleAdUnit::OnFailedToLoad(int32_t errorCode, const std::string&) {
  me_adUnitStatus = EAdUnitStatus::_FAILED;
  // A local refusal neither locks the price nor sends an event, since no request was made.
  if (errorCode != kRefusedLocally) {
    if (!IsHouse(me_adNetworkType)) {
      SetLock();
    } else if (errorCode != EAdUnitLoadFailed::_ERROR_CODE_NETWORK_ERROR) {
      if (Net::INetRequest* net = AdsNet())
        net->SendEventLoadFailed(me_adNetworkType, me_adUnitType, price(), m_tarnAdId, errorCode);
    }
  }
  // A late failure of a replaced unit still counts above but must not move the ladder.
  if (!IsCurrent()) return;
  // Refusals at 2, 1 and 0 nest inside each other, and only the innermost gets false, so the
  // scenario moves on once.
  if (!mi_onAdUnitLoader->SetLoadFailed()) {
    m_scenario.OnShowing(m_adUnitPrice);
    if (m_scenario.AC_RunLoadNextAdUnit) m_scenario.AC_RunLoadNextAdUnit();
  }
}

void ExampleAdUnit::OnShowing() {
  m_scenario.OnShowing(Scenario::kPriceShowing);
  if (Net::INetRequest* net = AdsNet())
    net->SendEventShowing(me_adNetworkType, me_adUnitType, price(), m_ruleId, m_tarnAdId);
}

void ExampleAdUnit::OnClicked() {
  if (Net::INetRequest* net = AdsNet())
    net->SendEventClick(me_adNetworkType, me_adUnitType, price(), m_ruleId, m_tarnAdId);
}

}  // namespace Tarn::SDK::Ads
