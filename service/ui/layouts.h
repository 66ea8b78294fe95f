#pragma once
// The layout manager of the service overlays: the service camera, the shared pictures, the list of
// every overlay view, and the re-layout of them all when the device turns between portrait and
// landscape.
//
// Coordinates: the service camera shows y from -1 (bottom) to +1 (top) and x from m_xLeft (the left
// edge, negative) to -m_xLeft; every overlay size and position is in these units.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/curve.h"
#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "service/ui/a_view.h"
#include "service/ui/y_image_or.h"

namespace Tarn::SDK::UI {

class Fader;
class ColliderForMainCameraGames;

// The platform's screen orientation values.
enum EScreenOrientation : int {
  _UNKNOWN = 0,
  _PORTRAIT = 1,
  _PORTRAIT_UPSIDE_DOWN = 2,
  _LANDSCAPE_LEFT = 3,
  _LANDSCAPE_RIGHT = 4,
  _AUTO_ROTATION = 5,
};
const char* OrientationName(int _screenOrientation);

class ITarnAdsTextures {
 public:
  virtual ~ITarnAdsTextures() = default;
  virtual std::shared_ptr<eng::Texture> bannerInstall() const = 0;
  virtual std::shared_ptr<eng::Texture> tarnAds() const = 0;
  virtual std::shared_ptr<eng::Texture> interClosed() const = 0;
  virtual std::shared_ptr<eng::Texture> interClosedIcon() const = 0;
  virtual std::shared_ptr<eng::Texture> interStar() const = 0;
  virtual std::shared_ptr<eng::Texture> interInstallPortrait() const = 0;
};

class ISettingsSprites {
 public:
  virtual ~ISettingsSprites() = default;
  virtual eng::SpritePtr switchBg() const = 0;
  virtual eng::SpritePtr switchPoint() const = 0;
  virtual eng::SpritePtr music() const = 0;
  virtual eng::SpritePtr sound() const = 0;
  virtual eng::SpritePtr exit() const = 0;
  virtual eng::SpritePtr rect_180_angle_0_pivol_center() const = 0;
  virtual eng::SpritePtr rect_180_angle_0_pivol_topLeft() const = 0;
  virtual eng::SpritePtr rect_180_angle_0_pivol_topCenter() const = 0;
  virtual eng::SpritePtr rect_180_angle_0_pivol_bottonCenter() const = 0;
  virtual eng::SpritePtr rect_180_angle_34_pivol_center() const = 0;
};

class ILayout {
 public:
  virtual ~ILayout() = default;
  virtual eng::Camera* camera() const = 0;
  virtual float xLeft() const = 0;
  virtual eng::Vec2 screenFullSize() const = 0;
  virtual const eng::Curve& acShowPopUp() const = 0;
  virtual const eng::Curve& acButtonClick() const = 0;
  virtual eng::Color GetButtonColorActive() const = 0;
  virtual eng::Color GetButtonColorDisabled() const = 0;
  virtual void ChangeOrientation(int _screenOrientation) = 0;
  virtual void SetLanguage(int _languageID) = 0;
  // Width of the widest word of the text, in world units.
  virtual float GetTextMeshWidth(const eng::TextMesh& _textMesh) const = 0;
  virtual void SetFullDarkScreen(bool _isActive) = 0;
};

class Layouts : public eng::Component, public ILayout, public ITarnAdsTextures, public ISettingsSprites {
 public:
  // The render layer of every overlay object; the service camera draws only this layer.
  static constexpr int kLayer = 30;
  static constexpr uint32_t kLayerMask = 1u << kLayer;
  static constexpr int kCameraDepth = 100;

  static ILayout* This();
  static Layouts* Instance();
  static ITarnAdsTextures* getITarnAdsTextures();
  static ISettingsSprites* getISettingsSprites();
  // The orientation the overlays are laid out for (class-wide; 5 before start-up).
  static int eScreenOrientation() { return me_screenOrientation; }

  void Init();
  // Measures the left screen edge and the full screen size on the service camera.
  float GetLeftX();
  void SetOrientationPortrait();
  void SetOrientationLandscape();
  // Registers a view: it takes the current language and is laid out for the current orientation.
  void AddFrameSetOrientation(IAView* _iAView);
  // One tap at a world point of the service camera, for every active registered view in order.
  void OnTap(eng::Vec2 _worldPoint);
  const std::vector<IAView*>& views() const { return ml_iViews; }

  // Set on the component in the scene.
  ColliderForMainCameraGames* mc_colliderForMainCameraGames = nullptr;
  eng::Camera* mc_camera = nullptr;
  float m_xLeft = 0;
  eng::Vec2 m_screenFullSize{0, 0};
  eng::Curve mac_showPopUp;
  eng::Curve mac_buttonClick;
  eng::SpriteRenderer* mh_objBackgroundFullDark = nullptr;
  Fader* mc_fader = nullptr;
  std::shared_ptr<eng::Texture> mr_bannerInstall, mr_tarnAds, mr_interClosed, mr_interClosedIcon, mr_interStar,
      mr_interInstallPortrait;
  YImageOR mr_switchBg, mr_switchPoint, mr_music, mr_sound, mr_exit;
  YImageOR mr_rect_180_angle_0_pivol_center, mr_rect_180_angle_0_pivol_topLeft, mr_rect_180_angle_0_pivol_topCenter,
      mr_rect_180_angle_0_pivol_bottonCenter, mr_rect_180_angle_34_pivol_center;

  // ILayout
  eng::Camera* camera() const override { return mc_camera; }
  float xLeft() const override { return m_xLeft; }
  eng::Vec2 screenFullSize() const override { return m_screenFullSize; }
  const eng::Curve& acShowPopUp() const override { return mac_showPopUp; }
  const eng::Curve& acButtonClick() const override { return mac_buttonClick; }
  eng::Color GetButtonColorActive() const override { return {0.149f, 0.49f, 0.91f, 1}; }
  eng::Color GetButtonColorDisabled() const override { return {0.627f, 0.682f, 0.878f, 1}; }
  void ChangeOrientation(int _screenOrientation) override;
  void SetLanguage(int _languageID) override;
  float GetTextMeshWidth(const eng::TextMesh& _textMesh) const override;
  void SetFullDarkScreen(bool _isActive) override;

  // ITarnAdsTextures
  std::shared_ptr<eng::Texture> bannerInstall() const override { return mr_bannerInstall; }
  std::shared_ptr<eng::Texture> tarnAds() const override { return mr_tarnAds; }
  std::shared_ptr<eng::Texture> interClosed() const override { return mr_interClosed; }
  std::shared_ptr<eng::Texture> interClosedIcon() const override { return mr_interClosedIcon; }
  std::shared_ptr<eng::Texture> interStar() const override { return mr_interStar; }
  std::shared_ptr<eng::Texture> interInstallPortrait() const override { return mr_interInstallPortrait; }

  // ISettingsSprites
  eng::SpritePtr switchBg() const override { return mr_switchBg.sprite(); }
  eng::SpritePtr switchPoint() const override { return mr_switchPoint.sprite(); }
  eng::SpritePtr music() const override { return mr_music.sprite(); }
  eng::SpritePtr sound() const override { return mr_sound.sprite(); }
  eng::SpritePtr exit() const override { return mr_exit.sprite(); }
  eng::SpritePtr rect_180_angle_0_pivol_center() const override { return mr_rect_180_angle_0_pivol_center.sprite(); }
  eng::SpritePtr rect_180_angle_0_pivol_topLeft() const override { return mr_rect_180_angle_0_pivol_topLeft.sprite(); }
  eng::SpritePtr rect_180_angle_0_pivol_topCenter() const override {
    return mr_rect_180_angle_0_pivol_topCenter.sprite();
  }
  eng::SpritePtr rect_180_angle_0_pivol_bottonCenter() const override {
    return mr_rect_180_angle_0_pivol_bottonCenter.sprite();
  }
  eng::SpritePtr rect_180_angle_34_pivol_center() const override { return mr_rect_180_angle_34_pivol_center.sprite(); }

 protected:
  void update() override;
  void onDestroy() override;

 private:
  void Relayout(bool _landscape);
  void RebuildSprites(bool _landscape);

  std::vector<IAView*> ml_iViews;
  static int me_screenOrientation;
};

}  // namespace Tarn::SDK::UI
