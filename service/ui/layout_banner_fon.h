#pragma once
// The coloured band behind any banner, house or native: full screen width, as high as the banner,
// at the top or the bottom edge. It takes no taps and shows no text. Main thread only.
#include "platform/core/math.h"
#include "service/core/ad_types.h"
#include "service/ui/a_view.h"

namespace eng {
class SpriteRenderer;
class BoxCollider2D;
}  // namespace eng

namespace Tarn::SDK::UI {

class ILayoutBannerFon {
 public:
  virtual ~ILayoutBannerFon() = default;
  virtual void SetHeight(float _height) = 0;
  virtual void SetFon(bool _isShow) = 0;
  virtual void SetColor(eng::Color _color) = 0;
  virtual void SetGravity(Ads::EGravity _eGravity) = 0;
};

class LayoutBannerFon : public ALayout, public ILayoutBannerFon {
 public:
  // Height before a house banner has set one: the desktop stand-in's native banner, 8 % of the screen.
  static constexpr float kDefaultHeight = 0.16f;
  static ILayoutBannerFon* This();
  static LayoutBannerFon* Instance();

  // Once, from the layout manager's Init: becomes This, registers, takes its panel and hides.
  void Init();

  void SetHeight(float _height) override;
  void SetFon(bool _isShow) override;
  void SetColor(eng::Color _color) override;
  void SetGravity(Ads::EGravity _eGravity) override;
  void SetOrientationPortrait() override { Resize(); }
  void SetOrientationLandscape() override { Resize(); }

  eng::Transform* mh_trans = nullptr;
  eng::SpriteRenderer* mh_spRenFon = nullptr;
  eng::BoxCollider2D* mh_boxFon = nullptr;
  float m_bannerHeight = kDefaultHeight;

 protected:
  void onDestroy() override;

 private:
  void Resize();
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Tarn::SDK::UI
