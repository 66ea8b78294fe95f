#pragma once
// The house banner: a strip 6.4 h wide and h high (h: the native banner's height in overlay units) of
// screen picture, title, icon and install button, or one picture filling it; placed by the facade's
// gravity with the band behind it. The whole strip is one redirect button. Main thread only.
#include <memory>

#include "service/ui/layout_ad_units.h"

namespace eng {
class SpriteRenderer;
class BoxCollider2D;
class TextMesh;
}  // namespace eng

namespace Tarn::SDK::UI {

class LayoutBanner : public LayoutAdUnits, public ILayoutBanner {
 public:
  static constexpr const char* kPath = "LayoutBanner";
  static constexpr float kZ = 4;
  // Banner height when the native layer reports none (no plugin banner yet): 8 % of the screen.
  static constexpr float kDefaultHeight = 0.16f;

  // Once per process; later calls do nothing. Null when the template cannot be made.
  static LayoutBanner* Create();
  static ILayoutBanner* This();
  static LayoutBanner* Instance();

  // ILayoutBanner
  void SetGravity(Ads::EGravity _eGravity) override;
  void Show(Ads::IOnLoaderAdUnit* _iOnLoaderAdUnit, Ads::IOnClientAdUnit* _iOnClientAdUnit,
            const std::string& _urlClick) override;
  void Hide() override;
  void Destroy() override;

  bool SetSprites() override;
  void OnClosed() override;
  void SetOrientationPortrait() override { Relayout(); }
  void SetOrientationLandscape() override { Relayout(); }

  eng::Transform* mh_trans = nullptr;
  eng::BoxCollider2D* mh_coll2DRedirect = nullptr;
  eng::Object* mh_objTypeImageOnly = nullptr;
  eng::SpriteRenderer* mh_spRenImageOnly = nullptr;
  eng::Object* mh_objTypeStandart = nullptr;
  eng::SpriteRenderer* mh_spRenScreen = nullptr;
  eng::TextMesh* mh_textTitle = nullptr;
  eng::SpriteRenderer* mh_spRenIcon = nullptr;
  eng::SpriteRenderer* mh_spRenButtonInstall = nullptr;
  eng::SpriteRenderer* mh_spRenBackground = nullptr;
  eng::SpriteRenderer* mh_spRenTarnAds = nullptr;
  // Character size of the title at its font size, authored with the scene.
  float m_titleCharacterSize = 0.24f;

  float m_bannerHeight = kDefaultHeight;
  float m_iconHeightUnit = 0, m_screenHeightUnit = 0, m_screenIOHeightUnit = 0;

 protected:
  void onDestroy() override;

 private:
  // h from the facade, then the strip's parts, the creative, the band and the placement.
  void Relayout();
  void Apply();
  uint64_t m_showSeq = 0;
};

}  // namespace Tarn::SDK::UI
