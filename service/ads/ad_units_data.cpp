/*
 * Holds the ad unit ids by network, format and price, and builds the set in use from the
 * configuration. GetAdUnitsData picks a slot by test mode, fills it on first use and hands out the
 * cached set until ReloadAdUnitsData empties both slots. A lookup goes from the network to its
 * data and from the format to three ids.
 */
#include "service/ads/ad_units_data.h"

#include <type_traits>

#include "platform/app/config.h"
#include "service/core/tarn_ads.h"

namespace Tarn::SDK::Ads {
namespace {

// Config names of the nine ids, in field order.
constexpr const char* kIdKeys[9] = {"banner_low",       "banner_medium",       "banner_high",
                                    "interstitial_low", "interstitial_medium", "interstitial_high",
                                    "reward_low",       "reward_medium",       "reward_high"};

// The index must be 0 to 8 and match kIdKeys: 5 is m_interstitialHigh here and "interstitial_high"
// there. Reordering only one of the two lists would put ids under the wrong format or price
// without an error.
std::string* idField(AdUnitsDataShort& d, int i) {
  std::string* f[9] = {&d.m_bannerLow,       &d.m_bannerMedium,       &d.m_bannerHigh,
                       &d.m_interstitialLow, &d.m_interstitialMedium, &d.m_interstitialHigh,
                       &d.m_rewardLow,       &d.m_rewardMedium,       &d.m_rewardHigh};
  return f[i];
}

void readIds(const std::string& base, AdUnitsDataShort& d) {
  const eng::Config& c = eng::config();
  // The current value is the default, so a missing key keeps what the field already holds. For
  // base "tarn.ad_units.live.admob", index 0 reads "tarn.ad_units.live.admob.banner_low".
  for (int i = 0; i < 9; ++i) *idField(d, i) = c.getString(base + "." + kIdKeys[i], *idField(d, i));
}

void readFull(const std::string& base, AdUnitsDataFull& d) {
  d.m_AppId = eng::config().getString(base + ".app_id", d.m_AppId);
  readIds(base, d);
}

// The built-in test ids: every one names its network, format and price, so a test build always has
// something to ask for.
template <class T>
T dummy(const char* network, const char* appId) {
  T d;
  // For "admob" and index 8 this gives "test-admob-reward_high".
  for (int i = 0; i < 9; ++i) *idField(d, i) = std::string("test-") + network + "-" + kIdKeys[i];
  // Must be resolved at compile time: AdUnitsDataShort has no m_AppId, so a plain if would not
  // compile for it.
  if constexpr (std::is_same_v<T, AdUnitsDataFull>) d.m_AppId = appId;
  return d;
}

// An empty slot means not built yet. GetAdUnitsData returns references into these objects, so a
// caller must not keep one across ReloadAdUnitsData.
std::unique_ptr<AdUnitsData> g_live, g_test;

}  // namespace

std::array<std::string, 3> AdUnitsDataShort::GetUnitType(int32_t type) const {
  switch (type) {
    case EAdUnitType::_BANNER: return {m_bannerLow, m_bannerMedium, m_bannerHigh};
    case EAdUnitType::_INTERSTITIAL: return {m_interstitialLow, m_interstitialMedium, m_interstitialHigh};
    case EAdUnitType::_REWARD: return {m_rewardLow, m_rewardMedium, m_rewardHigh};
    default: return {};
  }
}

const IAdUnitsData* AdUnitsData::GetNetwork(int32_t network) const {
  switch (network) {
    case EAdNetworkType::_ADMOB: return GetAdmob();
    case EAdNetworkType::_FACEBOOK: return GetFacebook();
    case EAdNetworkType::_UNITY_ADS: return GetUnityAds();
    case EAdNetworkType::_HUADS: return GetHuAds();
    case EAdNetworkType::_APPLOVIN: return GetAppLovin();
    case EAdNetworkType::_IRON_SOURCE: return GetIronSource();
    default: return nullptr;
  }
}

AdUnitIds AdUnitsData::GetUnitIds(int32_t network, int32_t type) const {
  const IAdUnitsData* d = GetNetwork(network);
  // No data means no ids at all, which differs from a network whose ids are not configured: that
  // one gives three empty texts.
  if (!d) return std::nullopt;
  return d->GetUnitType(type);
}

// The huads argument is unnamed because this base has no field for it; AdUnitsAndroid overrides
// the method to store it.
void AdUnitsData::SetDummyData(const AdUnitsDataFull& admob, const AdUnitsDataShort& facebook,
                               const AdUnitsDataFull& unity, const AdUnitsDataShort& appLovin,
                               const AdUnitsDataShort&, const AdUnitsDataFull& ironSource) {
  m_admobAds = admob;
  m_facebookAds = facebook;
  m_unityAds = unity;
  m_appLovinAds = appLovin;
  m_ironSource = ironSource;
}

void AdUnitsAndroid::SetDummyData(const AdUnitsDataFull& admob, const AdUnitsDataShort& facebook,
                                  const AdUnitsDataFull& unity, const AdUnitsDataShort& appLovin,
                                  const AdUnitsDataShort& huAds, const AdUnitsDataFull& ironSource) {
  AdUnitsData::SetDummyData(admob, facebook, unity, appLovin, huAds, ironSource);
  m_huaweiAds = huAds;
}

void ReloadAdUnitsData() {
  g_live.reset();
  g_test.reset();
}

const AdUnitsData& GetAdUnitsData() {
  ITarnAdsGet* get = TarnAds::thisGet();
  // Without a facade the live set is used.
  bool testing = get && get->isTesting();
  std::unique_ptr<AdUnitsData>& slot = testing ? g_test : g_live;
  if (slot) return *slot;

  std::unique_ptr<AdUnitsData> d;
  std::string base;
  if (testing) {
    d = std::make_unique<AdUnitsDummyAndroid>();
    d->SetDummyData(dummy<AdUnitsDataFull>("admob", "test-admob-app"), dummy<AdUnitsDataShort>("facebook", ""),
                    dummy<AdUnitsDataFull>("unityads", "test-unityads-app"), dummy<AdUnitsDataShort>("applovin", ""),
                    dummy<AdUnitsDataShort>("huads", ""),
                    dummy<AdUnitsDataFull>("ironsource", "test-ironsource-app"));
    base = "tarn.ad_units.test.";
  } else {
    d = std::make_unique<AdUnitsAndroid>();
    base = "tarn.ad_units.live.";
  }
  // Read after SetDummyData, so that configured ids replace the test ids one by one and the rest
  // stay.
  readFull(base + "admob", d->m_admobAds);
  readIds(base + "facebook", d->m_facebookAds);
  readFull(base + "unityads", d->m_unityAds);
  readIds(base + "applovin", d->m_appLovinAds);
  readFull(base + "ironsource", d->m_ironSource);
  // Only AdUnitsAndroid has a huads field, so the cast is null for any other set.
  if (auto* android = dynamic_cast<AdUnitsAndroid*>(d.get())) readIds(base + "huads", android->m_huaweiAds);
  slot = std::move(d);
  return *slot;
}

}  // namespace Tarn::SDK::Ads
