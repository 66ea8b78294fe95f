#pragma once
// The settings screen's container: background, top band with tabs and a play button, the frames of
// the settings screens. It opens behind the service fader and the parental gate, pauses the banner,
// blocks the game's input, and tells the game when the screen has opened and when it is closed.
#include <vector>

#include "service/core/tarn_types.h"
#include "service/settings/a_frame.h"
#include "service/ui/a_view.h"

namespace Tarn::SDK::UI {

class Frames;

class ILayoutSettings {
 public:
  virtual ~ILayoutSettings() = default;
  virtual void Show(DL_OnTarnSettingClosed _onTarnSettingClosed, DL_OnTarnDone _onTarnFinish) = 0;
  virtual void SetTitleTexts(const std::string&, const std::string&) = 0;
};

class LayoutSettings : public ALayout, public ILayoutSettings {
 public:
  static constexpr const char* kPath = "LayoutSettings";
  static constexpr float kPositionZ = 4;

  static void Create();
  static LayoutSettings* This();

  Frames* mc_frames = nullptr;
  eng::Object* mh_transLeft = nullptr;
  eng::Object* mh_transRight = nullptr;
  YImage mc_ysBgFon;
  YImage mc_ysTopBg;
  eng::Object* mh_transLineCenter = nullptr;
  YImage mc_ysLineCenter;
  eng::Object* mh_transButPlay = nullptr;
  YImageWithBox mc_ysButPlay;
  ButtonSettingFrame* mc_buttonFrameActive = nullptr;
  std::vector<ButtonSettingFrame*> ml_buttonFrame;
  DL_OnTarnSettingClosed mDl_onTarnSettingClosed;
  DL_OnTarnDone mDL_onTarnFinish;

  void Init();
  void Show(DL_OnTarnSettingClosed _onTarnSettingClosed, DL_OnTarnDone _onTarnFinish) override;
  void Show() override { ALayout::Show(); }
  void SetTitleTexts(const std::string&, const std::string&) override {}
  void Hide() override;
  void OnResultParentControl(bool _onParentControlResponse);
  void OnClick(AButton* _aButton) override;
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override;
  void SetOrientationLandscape() override;
  void AutoCorectorForButtons();
  // Its buttons reach OnClick through the frames.
  void TapAt(eng::Vec2) override {}
  // Opening or closing (a fade is running).
  bool busy() const { return m_busy; }

 protected:
  void onDestroy() override;

 private:
  void Layout(bool _landscape);
  bool m_busy = false;
};

}  // namespace Tarn::SDK::UI
