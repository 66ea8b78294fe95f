#pragma once
// The settings screen's content panels (frames) and their buttons. A frame takes presses only while
// it is not paused: each frame it tests whether the screen was pressed, hit-tests the press on the
// service camera and asks a hit button to click with a callback to the frame's OnClick. Buttons play
// their press animation first and report afterwards; presses on a clicking button are ignored.
#include <string>

#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "service/settings/e_button_settings.h"
#include "service/settings/y_image.h"
#include "service/ui/a_view.h"

namespace Tarn::SDK::UI {

// A frame as the frame manager sees it (the view operations come with AView).
class IAFrame {
 public:
  virtual ~IAFrame() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class AFrame : public AView, public IAFrame {
 public:
  eng::Object* mh_trans = nullptr;  // the frame's moving part
  bool m_isPause = true;
  eng::RoutineHandle m_coroutine;

  void Hide() override { object().setActive(false); }

  virtual void Init();
  virtual void InitLocal() {}
  virtual void OnShow() { m_isPause = false; }
  virtual void OnHide() { m_isPause = true; }
  void Show() override;
  bool isPause() const { return m_isPause; }

 protected:
  // The press detection of the overlays, while the frame takes input.
  void update() override;
  bool routineRunning() const { return m_coroutine.running(); }
  // Slides the moving part between local y 0 (off screen) and 2 along the pop-up curve while `_bg`
  // fades with it, `_speed` of the way per second. Showing starts the background visible at alpha 0;
  // hiding leaves it inactive with the part at 0.
  eng::Routine IESlidePopUp(eng::SpriteRenderer* _bg, float _speed, bool _show);
};

class AButtonSetting : public AButton {
 public:
  EButtonSettings me_button = EButtonSettings::_NONE;
  eng::Object* mh_trans = nullptr;  // scaled by the press
  float m_clickScaleHeight = 0.12f;

  EButtonSettings eButton() const { return me_button; }
  virtual void SetLanguage(const std::string&) {}
  bool clicking() const { return m_coroutine.running(); }
  void Click(DL_OnClick _onClick) override;

 protected:
  // The press bump, then the report.
  eng::Routine IEClick() override;
  void OnClick() override;
};

class ButtonSetting : public AButtonSetting {
 public:
  YImageWithBox mc_yIamgeWhithBox;
  eng::TextMesh* mh_text = nullptr;
  YImageWithBox& yImageWithBox() { return mc_yIamgeWhithBox; }
  // The label, shrunk when it is wider than its row.
  void SetLanguage(const std::string& _textLocale) override;

 private:
  int m_fontSize = 0;  // the template's size, before any shrinking
};

class ButtonSettingFrame : public AButtonSetting {
 public:
  eng::TextMesh* mh_textName = nullptr;
  eng::SpriteRenderer* mh_spRenLine = nullptr;
  eng::BoxCollider2D* mh_boxCollider = nullptr;

  eng::TextMesh* textName() const { return mh_textName; }
  void Init();
  void SetActive();
  void SetDisabled();
  void SetOrientationPortrait(float _posX);
  void SetOrientationLandscape(float _posX);
  void SetCorector(float _posX, float _widthText);
  void SetLanguage(const std::string& _textLocale) override;
};

class ButtonSettingSwitch : public AButtonSetting {
 public:
  static constexpr eng::Color kOn{0.259f, 0.796f, 0.435f, 1};
  static constexpr eng::Color kOff{0.773f, 0.8f, 0.831f, 1};

  YImage mh_sprIcon, mh_sprSwitchBg, mh_sprSwitchPoint;
  eng::Object* mh_transPoint = nullptr;
  eng::TextMesh* mh_text = nullptr;
  float m_posXFinish = 0;
  bool m_status = true;

  void Init(bool _status, eng::SpritePtr _icon);
  void SetStatus(bool _status);
  void SetOrientation(eng::SpritePtr _icon);
  void SetLanguage(const std::string& _textLocale) override;

 protected:
  eng::Routine IEClick() override;
  // Stores the new status in the switch's key; the frame is not told.
  void OnClick() override;
};

}  // namespace Tarn::SDK::UI
