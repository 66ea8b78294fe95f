#pragma once
// The parental gate: an addition question answered by pressing the right number. A right answer leads
// to the settings frame, the close button out of the settings screen, a wrong answer shakes the line
// and asks a new question. The numbers come from the one seeded random generator.
#include <vector>

#include "platform/anim/curve.h"
#include "service/settings/a_frame.h"

namespace Tarn::SDK::UI {

class ButtonFrameParentControl : public AButtonSetting {
 public:
  YImageWithBox mc_ysRenBg;
  eng::TextMesh* mh_text = nullptr;
  int m_number = 0;

  YImageWithBox& ysRenBg() { return mc_ysRenBg; }
  int number() const { return m_number; }
  void SetNumber(int _number);
};

class IFrameParentControl {
 public:
  virtual ~IFrameParentControl() = default;
};

class FrameParentControl : public AFrame, public IFrameParentControl {
 public:
  static constexpr int kClosed = -99;
  static FrameParentControl* This();

  YImage mc_ysBgFon;
  YImage mc_ysFrameBg;
  eng::Object* mh_transButBack = nullptr;
  ButtonSetting* mc_butBack = nullptr;
  eng::Object* mh_transScale = nullptr;
  eng::SpriteRenderer* mh_spRenBgFon = nullptr;
  eng::Curve mac_scaleHit;
  eng::Object* mh_transNumbers = nullptr;
  eng::TextMesh* mh_textNumber_1 = nullptr;
  eng::TextMesh* mh_textNumber_2 = nullptr;
  eng::TextMesh* mh_textNumber_answer = nullptr;
  YImage mm_exampleBGs;
  std::vector<ButtonFrameParentControl*> ml_butFrameParentControl;
  eng::TextMesh* mh_textTitle1 = nullptr;
  eng::TextMesh* mh_textTitle2 = nullptr;
  int m_rndAnswer = 0;
  float m_angle = 0;

  void Init() override;
  void InitLocal() override;
  void Show() override;
  void Hide() override { object().setActive(false); }
  void OnClick(AButton* _aButton) override;
  void OnShow() override;
  void OnHide() override;
  void SetLanguage(int _languageID) override;
  void SetOrientationPortrait() override;
  void SetOrientationLandscape() override;
  void OnAnswer(int _n);
  // The button that shows the answer, for automation.
  ButtonFrameParentControl* AnswerButton() const;

 protected:
  void onDestroy() override;

 private:
  eng::Routine IEShow();
  eng::Routine IERight();
  eng::Routine IEWrong();
  eng::Routine IEHide();
  void SetLocalY(float _y);
  void Orient(float _scale);
};

}  // namespace Tarn::SDK::UI
