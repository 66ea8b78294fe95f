#pragma once
// Store and site addresses for the store of the build.
#include <string>

namespace Tarn::SDK::Platforms {

class Platform {
 public:
  static constexpr const char* kAppGalleryWeb = "https://appgallery.cloud.huawei.com";
  static constexpr const char* kAmazonWeb = "https://www.amazon.com";

  // The app's page in its store; empty for Apple and any other store.
  static std::string GetPathRateApp();
  static std::string GetUrlSite(const std::string& _urlYourSite);
  static std::string GetUrlMoreGames(const std::string& _developerName);
};

}  // namespace Tarn::SDK::Platforms
