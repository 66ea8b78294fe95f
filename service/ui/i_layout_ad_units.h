#pragma once
// What the house-ad layouts see of a house loader's creative, and what the loaders see of the layouts.
#include <memory>
#include <string>

#include "service/core/ad_types.h"

namespace eng {
class Texture;
}

namespace Tarn::SDK::Ads {

// A house loader as its layout reads it; the pictures are none until fetched.
class IOnLoaderAdUnit {
 public:
  virtual ~IOnLoaderAdUnit() = default;
  virtual const std::string& GetTitle() const = 0;
  virtual const std::string& GetDescription() const = 0;
  virtual std::shared_ptr<eng::Texture> GetIcon() const = 0;
  virtual std::shared_ptr<eng::Texture> GetScreen() const = 0;
  // The picture of a banner made of one picture; none for other formats.
  virtual std::shared_ptr<eng::Texture> GetScreenOnly() const = 0;
  // The reward's video clip: never fetched in this system, so always none.
  virtual std::shared_ptr<void> GetVideoClip() const = 0;
};

}  // namespace Tarn::SDK::Ads

namespace Tarn::SDK::UI {

class ILayoutBanner {
 public:
  virtual ~ILayoutBanner() = default;
  virtual void SetGravity(Ads::EGravity _eGravity) = 0;
  virtual void Show(Ads::IOnLoaderAdUnit* _iOnLoaderAdUnit, Ads::IOnClientAdUnit* _iOnClientAdUnit,
                    const std::string& _urlClick) = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

// The interstitial and the reward layout.
class ILayoutInterstitial {
 public:
  virtual ~ILayoutInterstitial() = default;
  virtual void Show(Ads::IOnLoaderAdUnit* _iOnLoaderAdUnit, Ads::IOnClientAdUnit* _iOnClientAdUnit,
                    const std::string& _urlClick, float _timeShow) = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

}  // namespace Tarn::SDK::UI
