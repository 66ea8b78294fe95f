#pragma once
// One network's ad unit of one format: the ad's status, the per-price locks after native failures, the
// refusal of requests that come too soon, the events reported to the server, and the client that
// really loads and shows (the plugin's ad object, or a house-ad loader).
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "service/ads/ad_units_data.h"
#include "service/ads/i_example_ad_unit.h"

namespace Tarn::SDK::Ads {

class Scenario;

class ExampleAdUnit : public IExampleAdUnit, public IOnClientAdUnit {
 public:
  // The error code of a request the unit refuses itself.
  static constexpr int32_t kRefusedLocally = -9999;

  // Makes the client of a house network for a format (none until the house ads are in the build).
  using HouseClientFactory =
      std::function<std::unique_ptr<IClientAdUnit>(EAdUnitType::E, EAdNetworkType::E, IOnClientAdUnit*)>;
  static HouseClientFactory& HouseClients();
  static bool IsHouse(int32_t _eAdNetworkType) { return _eAdNetworkType >= 0 && _eAdNetworkType <= 2; }

  ~ExampleAdUnit() override;

  // IExampleAdUnit
  EAdUnitStatus eAdUnitStatus() const override { return me_adUnitStatus; }
  void SetGravity(EGravity) override {}
  void Load(int32_t _adUnitPrice, int32_t _ruleId, std::shared_ptr<const RuleCrossData> _ruleCrossData) override;
  EAdUnitStatus Show() override;
  void Hide() override {}
  void OnRewarded() override {}
  void Destroy() override {}

  // IOnClientAdUnit: the common part of the formats' events.
  void OnFailedToLoad(int32_t _errorCode, const std::string& _errorMessage) override;
  void OnShowing() override;
  void OnClicked() override;

  // Locks of the last failure per price, _MIN_REQUEST_PERIOD_ADUTIN seconds long.
  bool IsLock() const;
  void SetLock();

  EAdNetworkType::E adNetworkType() const { return me_adNetworkType; }
  EAdUnitType::E adUnitType() const { return me_adUnitType; }
  IClientAdUnit* client() const { return mi_clientAdUnit.get(); }

  int32_t m_ruleId = 0;
  std::string m_tarnAdId;
  AdUnitIds mm_adUnitsId;
  std::array<int64_t, 3> mm_timeLock{0, 0, 0};
  std::unique_ptr<IClientAdUnit> mi_clientAdUnit;
  int32_t m_adUnitPrice = int32_t(EAdUnitPrice::_HIGH);
  EAdNetworkType::E me_adNetworkType;
  EAdUnitStatus me_adUnitStatus = EAdUnitStatus::_NULL;
  IOnAdUnitLoader* mi_onAdUnitLoader;

 protected:
  enum class Kind { banner, interstitial, reward };
  ExampleAdUnit(Scenario& _scenario, Kind _kind, EAdNetworkType::E _eAdNetworkType, AdUnitIds _adUnitsId);

  // Whether a request at m_adUnitPrice is refused without asking the client.
  virtual bool IsRefused() const = 0;
  // A load result for this unit; false when the ladder has moved on to another unit meanwhile.
  bool IsCurrent() const { return mi_onAdUnitLoader->IsCurrent(this); }
  EAdUnitPrice price() const { return EAdUnitPrice(m_adUnitPrice); }
  bool PriceInRange() const { return m_adUnitPrice >= 0 && m_adUnitPrice <= 2; }

  Scenario& m_scenario;
  EAdUnitType::E me_adUnitType;
};

}  // namespace Tarn::SDK::Ads
