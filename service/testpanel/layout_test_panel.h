#pragma once
// The service test panel: an overlay of nine rows of three buttons, each calling one operation of the
// service layer as the game calls it (banner, interstitial, reward, dialogs, settings, store pages,
// switches, language, device data, session, events, orientation, configuration, scenario), logging
// what it called and what came back ("TestPanel: <Key>: <call> -> <result>", callbacks later as
// "TestPanel: <Key>: <callback> -> <value>"), and showing the last result on screen, with the frame
// rate of the last second in its header.
//
// It opens only while the service layer runs in test mode (`isTesting`); otherwise Open() refuses with
// one error line and makes nothing, so a release configuration never shows it. Main thread only.
//
//   LayoutTestPanel::Open();    // after TarnCenter::Create; false (and a logged reason) when refused
//   LayoutTestPanel::Toggle();  // the desktop key
#include <array>
#include <string>

#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "service/testpanel/frame_rate.h"
#include "service/ui/a_view.h"

namespace Tarn::SDK::UI {

class LayoutTestPanel;

// One operation of the panel: its object name, its label and what a press does.
struct TestPanelOperation {
  const char* key;
  const char* label;
  void (*press)(LayoutTestPanel& _panel, const char* _key);
};
constexpr int kTestPanelRows = 9, kTestPanelColumns = 3;
constexpr int kTestPanelButtons = kTestPanelRows * kTestPanelColumns;
// In reading order: row by row, left to right.
const std::array<TestPanelOperation, kTestPanelButtons>& TestPanelOperations();

class ButtonTestPanel : public AButton {
 public:
  int m_index = -1;  // into TestPanelOperations(); -1 closes the panel
  eng::SpriteRenderer* mh_spRenPlate = nullptr;
  eng::TextMesh* mh_text = nullptr;
  eng::BoxCollider2D* mh_box = nullptr;

 protected:
  // The press is reported at once; the plate dips and comes back afterwards.
  eng::Routine IEClick() override;

 private:
  eng::Routine IEDip();
};

class LayoutTestPanel : public ALayout {
 public:
  static constexpr const char* kPath = "LayoutTestPanel";
  // Behind the banner (4), the dialogs and the full-screen ads, so whatever a press opens covers it.
  static constexpr float kPositionZ = 4.5f;

  // Shows the panel, making it on first use. False, with one logged line, when the service layer has
  // not started or is not in test mode.
  static bool Open();
  // Hides a shown panel, otherwise opens it.
  static bool Toggle();
  static LayoutTestPanel* This();

  // One result: logged as "TestPanel: <key>: <text>" and shown as the last result.
  void Report(const char* _key, const std::string& _text);
  const std::string& lastResult() const { return m_lastResult; }
  // Reports whether the layouts follow an orientation asked of the plugin within two seconds.
  void AwaitOrientation(const char* _key, int _screenOrientation);
  // Frames per second over the last second of real time.
  double framesPerSecond() const { return m_frameRate.PerSecond(); }

  void Show() override;
  void Hide() override;
  void OnClick(AButton* _aButton) override;
  void SetOrientationPortrait() override { Layout(); }
  void SetOrientationLandscape() override { Layout(); }
  // Only the panel's own buttons, and only when nothing nearer the camera takes the tap.
  void TapAt(eng::Vec2 _worldPoint) override;

  // Set by the template.
  eng::SpriteRenderer* mh_spRenBg = nullptr;
  eng::TextMesh* mh_textTitle = nullptr;
  eng::TextMesh* mh_textFps = nullptr;
  eng::TextMesh* mh_textResult = nullptr;
  ButtonTestPanel* mh_butClose = nullptr;
  std::array<ButtonTestPanel*, kTestPanelButtons> mm_buttons{};

  // State that the presses step through.
  int m_gravity = -1;          // -1: start from the configured placement
  int m_fonColor = 0;
  int m_period = 0;
  int m_orientationAsked = 0;  // the last orientation value asked of the plugin
  bool m_fonShown = true;
  bool m_fonKnown = false;

 protected:
  void update() override;
  void onDestroy() override;

 private:
  void Layout();
  eng::Routine IEOrientation(const char* _key, int _screenOrientation);
  // Shrinks a label to the width it has; the font size given is the one it would like.
  static void Fit(eng::TextMesh* _text, int _fontSize, float _width, int _smallest = 6);
  // The last result on its line, shrunk a little and then cut short when it is too long.
  void ShowResult();
  // The strip the banner may take at the top and at the bottom, in world units.
  static float BannerRoom();

  std::string m_lastResult;
  FrameRate m_frameRate;
  double m_fpsShownAt = -1;
  float m_resultWidth = 0;
  int m_resultFont = 0;
};

}  // namespace Tarn::SDK::UI
