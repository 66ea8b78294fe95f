#pragma once
// Unit ids of the native networks: per network an optional application id and three ids (low, medium,
// high price) for each format. The live set and the test set are configured data of the service object,
// read from the "tarn.ad_units.live" and "tarn.ad_units.test" objects of the --config file.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "service/core/ad_types.h"

namespace Tarn::SDK::Ads {

// Three unit ids indexed by price (low, medium, high); none for house networks.
using AdUnitIds = std::optional<std::array<std::string, 3>>;

class IAdUnitsData {
 public:
  virtual ~IAdUnitsData() = default;
  virtual std::string GetAppId() const = 0;
  // Low, medium and high ids of a format; three empty texts for any other type.
  virtual std::array<std::string, 3> GetUnitType(int32_t _eAdUnitType) const = 0;
};

class AdUnitsDataShort : public IAdUnitsData {
 public:
  std::string m_bannerLow, m_bannerMedium, m_bannerHigh;
  std::string m_interstitialLow, m_interstitialMedium, m_interstitialHigh;
  std::string m_rewardLow, m_rewardMedium, m_rewardHigh;

  std::string GetAppId() const override { return {}; }
  std::array<std::string, 3> GetUnitType(int32_t _eAdUnitType) const override;
};

class AdUnitsDataFull : public AdUnitsDataShort {
 public:
  std::string m_AppId;
  std::string GetAppId() const override { return m_AppId; }
};

class AdUnitsData {
 public:
  virtual ~AdUnitsData() = default;
  AdUnitsDataFull m_admobAds;
  AdUnitsDataShort m_facebookAds;
  AdUnitsDataFull m_unityAds;
  AdUnitsDataShort m_appLovinAds;
  AdUnitsDataFull m_ironSource;

  const IAdUnitsData* GetAdmob() const { return &m_admobAds; }
  const IAdUnitsData* GetFacebook() const { return &m_facebookAds; }
  const IAdUnitsData* GetUnityAds() const { return &m_unityAds; }
  const IAdUnitsData* GetAppLovin() const { return &m_appLovinAds; }
  const IAdUnitsData* GetIronSource() const { return &m_ironSource; }
  virtual const IAdUnitsData* GetHuAds() const { return nullptr; }
  // The data of a native network (3-8), null for any other.
  const IAdUnitsData* GetNetwork(int32_t _eAdNetworkType) const;
  // The unit ids of a network for a format: none for house networks and for a network without data.
  AdUnitIds GetUnitIds(int32_t _eAdNetworkType, int32_t _eAdUnitType) const;

  virtual void SetDummyData(const AdUnitsDataFull& _admobAds, const AdUnitsDataShort& _facebookAds,
                            const AdUnitsDataFull& _unityAds, const AdUnitsDataShort& _appLovinAds,
                            const AdUnitsDataShort& _huAds, const AdUnitsDataFull& _ironSource);
};

class AdUnitsAndroid : public AdUnitsData {
 public:
  AdUnitsDataShort m_huaweiAds;
  const IAdUnitsData* GetHuAds() const override { return &m_huaweiAds; }
  void SetDummyData(const AdUnitsDataFull& _admobAds, const AdUnitsDataShort& _facebookAds,
                    const AdUnitsDataFull& _unityAds, const AdUnitsDataShort& _appLovinAds,
                    const AdUnitsDataShort& _huAds, const AdUnitsDataFull& _ironSource) override;
};

class AdUnitsiOS : public AdUnitsData {};
class AdUnitsDummyAndroid : public AdUnitsData {};
class AdUnitsDummyiOS : public AdUnitsData {};

// The set in use: the test set while the facade is in test mode, the live set otherwise. Both are read
// from the configuration at the first call after ReloadAdUnitsData().
const AdUnitsData& GetAdUnitsData();
void ReloadAdUnitsData();

}  // namespace Tarn::SDK::Ads
