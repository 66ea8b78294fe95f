/*
 * Installs the hooks that join house ads to the engine, the service core and the UI.
 * ConnectHouseAds itself only stores callbacks; loaders, layouts and the band are made when those
 * callbacks run. The scenario hooks are wrapped, not replaced, so the ones to be kept must be in
 * place before the call, and they still run first. The band and banner hooks look up their layout
 * at each call, so they may run before it exists.
 */
#include "service/ads/house_ads.h"

#include "platform/core/log.h"
#include "service/ads/duvored.h"
#include "service/ads/example_ad_unit.h"
#include "service/ads/loader_banner.h"
#include "service/ads/loader_interstitial.h"
#include "service/ads/loader_reward.h"
#include "service/core/seams.h"
#include "service/core/tarn_ads.h"
#include "service/net/replies.h"
#include "service/ui/layout_banner.h"
#include "service/ui/layout_banner_fon.h"
#include "service/ui/layout_interstitial.h"
#include "service/ui/layout_reward.h"

namespace Tarn::SDK::Ads {
namespace {

constexpr const char* kBandPath = "LayoutBannerFon";
// Behind the house banner (z 4), so the band is drawn first.
constexpr float kBandZ = 4.5f;

// Any one of the three switches is enough; without a facade the answer is no.
bool houseOn() {
  ITarnAdsGet* get = TarnAds::thisGet();
  return get && (get->isCrossPromotion() || get->isExchange() || get->isTarnAdvertising());
}

bool createLayout(EAdUnitType::E type) {
  switch (type) {
    case EAdUnitType::_BANNER: return UI::LayoutBanner::Create() != nullptr;
    case EAdUnitType::_INTERSTITIAL: return UI::LayoutInterstitial::Create() != nullptr;
    case EAdUnitType::_REWARD: return UI::LayoutReward::Create() != nullptr;
    default: return false;
  }
}

std::unique_ptr<IClientAdUnit> makeLoader(EAdUnitType::E type, EAdNetworkType::E, IOnClientAdUnit* unit) {
  // A missing layout is only logged: for a known format the loader is still returned, so the unit
  // has a client to load and report through.
  if (!createLayout(type)) eng::logError("HouseAds: no house layout for %s; its ads cannot be seen", EAdUnitType::GetMemberName(type));
  switch (type) {
    case EAdUnitType::_BANNER: return std::make_unique<LoaderBanner>(unit);
    case EAdUnitType::_INTERSTITIAL: return std::make_unique<LoaderInterstitial>(unit);
    case EAdUnitType::_REWARD: return std::make_unique<LoaderReward>(unit);
    default: return nullptr;
  }
}

void initBannerFon() {
  // A band that already exists is reused, so a second call sets it up again instead of stacking
  // another on top.
  UI::LayoutBannerFon* band = UI::LayoutBannerFon::Instance();
  if (!band) band = UI::ALayout::CreateLayout<UI::LayoutBannerFon>(kBandPath, kBandZ);
  if (!band) {
    eng::logError("HouseAds: no banner band in this build");
    return;
  }
  // With native banners alone the band takes the native banner's height.
  if (ITarnAds* ads = TarnAds::This()) band->m_bannerHeight = ads->BannerGetHeight() > 0 ? 2 * ads->BannerGetHeight()
                                                                                         : UI::LayoutBannerFon::kDefaultHeight;
  // The height set above is 100 for a native height of 50 and kDefaultHeight for 0; without
  // TarnAds::This() it stays as it was.
  band->Init();
  if (ITarnAdsGet* get = TarnAds::thisGet()) {
    band->SetGravity(get->eBannerGravity());
    band->SetColor(get->backgroungColor());
  }
}

}  // namespace

void ConnectHouseAds() {
  ExampleAdUnit::HouseClients() = makeLoader;
  Duvored::UrlDominsLoaders() = [](const std::string& image, const std::string& video) {
    LoaderAdUnit::SetUrlDomins(image, video);
  };
  Duvored::UrlDominsLayouts() = [](const std::string& click) { UI::LayoutAdUnits::SetUrlDomins(click); };
  Net::TGlobalSetting::mDL_onBannerSizes = [](float ioH, float ioW, float iconH, float screenH, float screenW) {
    UI::LayoutAdUnits::Set(ioH, ioW, iconH, screenH, screenW);
  };
  Net::TGlobalSetting::mDL_onInterSizes = [](float iconH, float screenH, float screenW) {
    UI::LayoutAdUnits::Set(iconH, screenH, screenW);
  };

  Seams::HouseAds& h = Seams::houseAds();
  h.initBannerFon = initBannerFon;
  h.setFon = [](bool isShow) {
    if (UI::ILayoutBannerFon* band = UI::LayoutBannerFon::This()) band->SetFon(isShow);
  };
  h.setColor = [](eng::Color color) {
    if (UI::ILayoutBannerFon* band = UI::LayoutBannerFon::This()) band->SetColor(color);
  };

  // Each format scenario makes its house layout as it is made, when a house network is on.
  Seams::Scenario& s = Seams::scenario();
  // The wrapper owns a copy of the hook it replaces: that one runs first, and an empty one is
  // skipped. houseOn() is asked when the scenario is made, not now, so the switches may still
  // change until then. A second ConnectHouseAds call would wrap the wrapper again.
  auto withLayout = [](std::function<void()> create, EAdUnitType::E type) {
    return [create = std::move(create), type] {
      if (create) create();
      if (houseOn()) createLayout(type);
    };
  };
  s.createBanner = withLayout(s.createBanner, EAdUnitType::_BANNER);
  s.createInterstitial = withLayout(s.createInterstitial, EAdUnitType::_INTERSTITIAL);
  s.createReward = withLayout(s.createReward, EAdUnitType::_REWARD);
  // The house banner follows every unit to the facade's placement, and takes the band with it.
  s.bannerSetGravity = [setGravity = s.bannerSetGravity] {
    if (setGravity) setGravity();
    ITarnAdsGet* get = TarnAds::thisGet();
    if (!get) return;
    if (UI::ILayoutBanner* l = UI::LayoutBanner::This()) {
      l->SetGravity(get->eBannerGravity());
      return;
    }
    // Without house ads there is no house banner: the band still goes where the native banner went.
    if (UI::ILayoutBannerFon* fon = UI::LayoutBannerFon::This()) fon->SetGravity(get->eBannerGravity());
  };
}

}  // namespace Tarn::SDK::Ads
