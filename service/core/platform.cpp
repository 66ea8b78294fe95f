/*
 * Builds store links by switching on the configured store and inserting the package name held by
 * DevInfo. Both lookups fall back quietly while their singleton is absent, so a call made before
 * TarnCenter::Init has created them yields Google Play links with an empty name.
 */
#include "service/core/platform.h"

#include "service/core/dev_info.h"
#include "service/core/tarn_ads.h"

namespace Tarn::SDK::Platforms {
namespace {

EStoreType store() {
  Ads::ITarnAds* ads = Ads::TarnAds::This();
  return ads ? ads->eStoreType() : EStoreType::_GOOGLE_PLAY;
}

std::string packageName() {
  DevInfo* d = DevInfo::This();
  return d ? d->PACKAGE_NAME() : std::string();
}

// The C joins the name without a separator: a packageName() of 123 makes the path end in C123.
std::string appGalleryPage() { return std::string(Platform::kAppGalleryWeb) + "/marketshare/app/C" + packageName(); }

}  // namespace

std::string Platform::GetPathRateApp() {
  switch (store()) {
    case EStoreType::_GOOGLE_PLAY: return "market://details?id=" + packageName();
    case EStoreType::_HUAWEI: return appGalleryPage();
    case EStoreType::_AMAZON: return std::string(kAmazonWeb) + "/gp/product/" + packageName();
    case EStoreType::_APPLE: break;
  }
  // TarnCenter takes the empty string as no address: it logs and opens nothing.
  return {};
}

std::string Platform::GetUrlSite(const std::string& site) {
  switch (store()) {
    case EStoreType::_GOOGLE_PLAY: return site + "/googlePlay/" + packageName();
    case EStoreType::_HUAWEI: return site + "/huawei/" + packageName();
    case EStoreType::_AMAZON: return site + "/amazon/" + packageName();
    case EStoreType::_APPLE: break;
  }
  return site + packageName();
}

std::string Platform::GetUrlMoreGames(const std::string& developer) {
  switch (store()) {
    case EStoreType::_GOOGLE_PLAY: return "market://search?q=pub:" + developer;
    case EStoreType::_HUAWEI: return appGalleryPage();
    case EStoreType::_AMAZON: return std::string(kAmazonWeb) + "/s?i=mobile-apps&rh=p_4%3A" + developer;
    case EStoreType::_APPLE: break;
  }
  return {};
}

}  // namespace Tarn::SDK::Platforms
