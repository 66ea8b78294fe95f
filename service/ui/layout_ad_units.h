#pragma once
// The base of the house-ad layouts: the picture sizes sent by the server, the click domain, and the
// click and close handling shared by the banner, interstitial and reward layouts. Main thread only.
//
// A tap on a _REDIRECT button opens click domain + click path, and only when that is an http or https
// address on the click domain's own host; a tap on a _CLOSED button closes and never opens anything.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "service/ui/a_view.h"
#include "service/ui/i_layout_ad_units.h"

namespace eng {
struct Sprite;
class Texture;
}  // namespace eng

namespace Tarn::SDK::UI {

class ButtonAdUnits : public AButton {
 public:
  EButton me_button = EButton::_NONE;
  EButton ebutton() const { return me_button; }
};

class LayoutAdUnits : public ALayout {
 public:
  struct AdUnitSize {
    float m_iconHeight = 0, m_screenHeight = 0, m_screenWidth = 0;
    float iconHeight() const { return m_iconHeight; }
    float screenHeight() const { return m_screenHeight; }
    float screenWidth() const { return m_screenWidth; }
  };

  // Built-in click domain; the server's stored one replaces it when not empty.
  static constexpr const char* kDomainClick = "https://go.tarn.example/";
  static void SetUrlDomins(const std::string& _domenUrlClick);
  static const std::string& domenUrlClick();
  static void ResetUrlDomins();
  static void Set(float _banner_IO_Screen_H, float _banner_IO_Screen_W, float _banner_Icon_H, float _banner_Screen_H,
                  float _banner_Screen_W);
  static void Set(float _inter_Icon_H, float _inter_Screen_H, float _inter_Screen_W);
  static std::optional<AdUnitSize> m_bannerSizeIO, m_bannerSize, m_interSize;

  // Every house layout lets go of a loader that is going away.
  static void ForgetLoader(const Ads::IOnLoaderAdUnit* _loader);

  LayoutAdUnits();
  ~LayoutAdUnits() override;

  // Draws the held creative; false when it lacks what this layout needs.
  virtual bool SetSprites() = 0;
  virtual void OnClosed() = 0;
  // Drops the creative.
  virtual void Destroy();

  void OnClick(AButton* _aButton) override;

  Ads::IOnClientAdUnit* mi_onClientAdUnit = nullptr;
  Ads::IOnLoaderAdUnit* mi_onLoaderAdUnit = nullptr;
  std::string m_urlClick;

 protected:
  void Store(Ads::IOnLoaderAdUnit* _iOnLoaderAdUnit, Ads::IOnClientAdUnit* _iOnClientAdUnit,
             const std::string& _urlClick);
  // Runs fn on the main-thread queue, unless this layout is gone by then.
  void Later(std::function<void()> _fn);

 private:
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// A sprite of a whole texture authored at authoredWidth pixels, drawn at pixelsPerUnit authored pixels
// per unit: a texture rasterised at another scale keeps the authored world size. Null without texture.
std::shared_ptr<eng::Sprite> AdSprite(const std::shared_ptr<eng::Texture>& _texture, float _authoredWidth,
                                      float _pixelsPerUnit, eng::Vec2 _pivot);

}  // namespace Tarn::SDK::UI
