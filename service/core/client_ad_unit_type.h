#pragma once
// The native client of one ad unit: the plugin's example ad object of one network and format, and the
// listener through which it reports. Every report is brought to the main thread before it reaches
// the unit.
#include <memory>
#include <string>

#include "service/core/ad_types.h"

namespace eng {
class JavaObject;
class MainQueue;
}

namespace Tarn::SDK::Platforms {

class ClientAdUnitType : public Ads::IClientAdUnit {
 public:
  static constexpr const char* kListener = "com.tarnads.tarnplugin.exampleNetworks.IOnClientAdUnit";
  static constexpr const char* kBannerClass = "com.tarnads.tarnplugin.exampleNetworks.ExampleBanner";
  static constexpr const char* kInterstitialClass = "com.tarnads.tarnplugin.exampleNetworks.ExampleInterstitial";
  static constexpr const char* kRewardClass = "com.tarnads.tarnplugin.exampleNetworks.ExampleReward";

  explicit ClientAdUnitType(Ads::IOnClientAdUnit* _onClientAdUnit);
  // Reports still on their way are dropped.
  ~ClientAdUnitType() override;
  ClientAdUnitType(const ClientAdUnitType&) = delete;
  ClientAdUnitType& operator=(const ClientAdUnitType&) = delete;

  // The banner object takes the facade's banner gravity.
  void CreateBanner(Ads::EAdNetworkType::E _eAdNetworkType);
  void CreateInterstitial(Ads::EAdNetworkType::E _eAdNetworkType);
  void CreateReward(Ads::EAdNetworkType::E _eAdNetworkType);
  bool created() const { return bool(mc_sdk); }

  void SetGravity(Ads::EGravity _eGravity) override;
  void Load(const std::string& _adUnitId, int32_t _adUnitPrice) override;
  // House ads are not the plugin's.
  void Load(Ads::EAdNetworkType::E, const Ads::RuleCrossData*, int32_t) override {}
  void Show() override;
  void Hide() override;
  void Destroy() override;

 private:
  class Listener;
  void Make(const char* _classPrefix, Ads::EAdNetworkType::E _eAdNetworkType, bool _withGravity);
  void Call(const char* _method);
  std::shared_ptr<Listener> m_listener;
  std::shared_ptr<eng::JavaObject> mc_sdk;
};

}  // namespace Tarn::SDK::Platforms
