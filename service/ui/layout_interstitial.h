#pragma once
// The house interstitial: a full-screen ad of screen picture, icon, title, five stars, description and
// install button, with a close button offered after a countdown. Screen, icon and install are redirect
// buttons; the close button never opens anything, and until it is offered a tap on its place does
// nothing at all (an inert area lies under it, so the tap cannot reach the picture beneath).
// Main thread only.
#include <array>
#include <memory>

#include "platform/core/routine.h"
#include "service/ui/layout_ad_units.h"

namespace eng {
class SpriteRenderer;
class BoxCollider2D;
class TextMesh;
}  // namespace eng

namespace Tarn::SDK::UI {

class LayoutInterstitial : public LayoutAdUnits, public ILayoutInterstitial {
 public:
  static constexpr const char* kPath = "LayoutInterstitial";
  static constexpr float kZ = 3;
  // The close button is drawn at least this wide and its tap area is at least this wide (overlay
  // units of a 2-unit-high screen): big enough for a child's fingertip on a phone.
  static constexpr float kCloseMinDrawn = 0.2f;
  static constexpr float kCloseMinTap = 0.3f;

  static LayoutInterstitial* Create();
  static ILayoutInterstitial* This();
  static LayoutInterstitial* Instance();

  void Show(Ads::IOnLoaderAdUnit* _iOnLoaderAdUnit, Ads::IOnClientAdUnit* _iOnClientAdUnit,
            const std::string& _urlClick, float _timeShow) override;
  void Hide() override;
  void Destroy() override;
  bool SetSprites() override;
  void OnClosed() override;
  void SetOrientationPortrait() override { Layout(false); }
  void SetOrientationLandscape() override { Layout(true); }

  // The close countdown: whole seconds shown, then the close button.
  eng::Routine IETimer(float _timeShow);
  bool closeOffered() const;

  eng::Transform* mh_objLeft = nullptr;
  eng::SpriteRenderer* mh_spRenFon = nullptr;
  eng::SpriteRenderer* mh_spRenButtonClosed = nullptr;
  eng::BoxCollider2D* mh_boxButtonClosed = nullptr;
  eng::BoxCollider2D* mh_boxCloseGuard = nullptr;
  eng::TextMesh* mh_textTimer = nullptr;
  eng::SpriteRenderer* mh_spRenButtonClosedIcon = nullptr;
  eng::SpriteRenderer* mh_spRenTarnAds = nullptr;
  eng::SpriteRenderer* mh_spRenScreen = nullptr;
  eng::BoxCollider2D* mh_boxScreen = nullptr;
  eng::SpriteRenderer* mh_spRenIcon = nullptr;
  eng::BoxCollider2D* mh_boxIcon = nullptr;
  eng::Transform* mh_objCenter = nullptr;
  eng::TextMesh* mh_textTitle = nullptr;
  std::array<eng::SpriteRenderer*, 5> mmh_spRenStars{};
  eng::TextMesh* mh_textDesc = nullptr;
  eng::Transform* mh_transBottonBg = nullptr;
  eng::SpriteRenderer* mh_spRenFonBotton = nullptr;
  eng::SpriteRenderer* mh_spRenButtonInstallPortrait = nullptr;
  eng::BoxCollider2D* mh_boxInstallPortrait = nullptr;
  eng::TextMesh* mh_textButtonInstallPortrait = nullptr;
  eng::SpriteRenderer* mh_spRenButtonInstallLandscape = nullptr;
  eng::BoxCollider2D* mh_boxInstallLandscape = nullptr;
  // Character size of the texts at their font sizes, authored with the scene.
  float m_textCharacterSize = 0.18f;

  float m_iconHeightUnit = 0, m_screenHeightUnit = 0;

 protected:
  void onDestroy() override;

 private:
  void Layout(bool _landscape);
  void SetCloseOffered(bool _offered);
  void FitText(eng::TextMesh* _text, float _width);
  bool m_landscape = true;
  float m_textWidth = 1;
  eng::RoutineHandle m_timer;
};

}  // namespace Tarn::SDK::UI
