/*
 * Declares a manager that holds three animation curves and points at five frames, and one of those
 * frames, which carries the settings buttons. Both are reached through a static This() that
 * returns a narrow interface; Frames also has Instance() for code that needs the whole class. The
 * pointers in both classes start null and neither class declares a constructor, so Init is a
 * separate step and the fields need values before they are used.
 */
#pragma once
// The frame manager of the settings screen (one frame shown at a time) and the settings frame with
// its music and sound switches and its language, more-games, site and rate rows.
#include <vector>

#include "platform/anim/curve.h"
#include "service/settings/a_frame.h"

namespace Tarn::SDK::UI {

class FrameParentControl;
class FrameProfile;
class FrameSettings;
class FrameLegal;
class FrameSuport;
class FrameSettingsLanguage;

class IFrames {
 public:
  virtual ~IFrames() = default;
  // The curves come back by const reference to members of the manager, so a caller must not keep
  // one beyond the manager's life.
  virtual const eng::Curve& acShowFrameType() const = 0;
  virtual const eng::Curve& acHideFrameType() const = 0;
  virtual const eng::Curve& acButtonClick() const = 0;
  virtual void Show(IAFrame* _iaFrameType) = 0;
  virtual void OnClick(AButton* _aButton) = 0;
  virtual void SetLanguage(int _languageID) = 0;
  virtual void SetOrientationPortrait() = 0;
  virtual void SetOrientationLandscape() = 0;
  virtual void Hide() = 0;
};

class Frames : public eng::Component, public IFrames {
 public:
  static IFrames* This();
  static Frames* Instance();

  eng::Curve mac_showFrameType, mac_hideFrameType, mac_buttonClick;
  FrameParentControl* mc_frameParentControl = nullptr;
  FrameProfile* mc_frameProfile = nullptr;
  FrameSettings* mc_frameSettings = nullptr;
  FrameLegal* mc_frameLegal = nullptr;
  FrameSuport* mc_frameSuport = nullptr;
  // Held by interface, just as Show receives it, so its type does not tie it to one of the five
  // frames above; null is the starting state.
  IAFrame* mi_aFrameActive = nullptr;

  void Init();
  const eng::Curve& acShowFrameType() const override { return mac_showFrameType; }
  const eng::Curve& acHideFrameType() const override { return mac_hideFrameType; }
  const eng::Curve& acButtonClick() const override { return mac_buttonClick; }
  void Show(IAFrame* _iaFrameType) override;
  void OnClick(AButton* _aButton) override;
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override;
  void SetOrientationLandscape() override;
  void Hide() override;

 protected:
  void onDestroy() override;

 private:
  std::vector<AFrame*> all() const;
};

class IFrameSettings {
 public:
  virtual ~IFrameSettings() = default;
  // The one call open to code that holds FrameSettings::This(); the rest of FrameSettings is out
  // of reach through this interface.
  virtual void OnHideFrameLanguage() = 0;
};

class FrameSettings : public AFrame, public IFrameSettings {
 public:
  static IFrameSettings* This();
  static constexpr float kPortraitRowsY = 0.05f;

  eng::Object* mh_transButtons = nullptr;
  ButtonSettingFrame* mc_buttonSettingFrame = nullptr;
  FrameSettingsLanguage* mc_frameSettingsLanguage = nullptr;
  ButtonSettingSwitch* mc_butMusic = nullptr;
  ButtonSettingSwitch* mc_butSound = nullptr;
  eng::SpriteRenderer* mh_butLanguageFlag = nullptr;
  std::vector<ButtonSetting*> mmh_buttons;  // language, more games, site, rate

  void Init() override;
  void Show() override;
  void Hide() override;
  void OnShow() override;
  void OnHide() override;
  void OnClick(AButton* _aButton) override;
  void OnHideFrameLanguage() override;
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override;
  void SetOrientationLandscape() override;

 protected:
  void onDestroy() override;

 private:
  ButtonSetting* Row(EButtonSettings _e) const;
  void Orient(bool _landscape);
};

}  // namespace Tarn::SDK::UI
