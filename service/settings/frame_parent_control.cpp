/*
 * Asks an addition question and reports to LayoutSettings whether it was answered right. Show
 * starts a slide-in that makes a new question; a press then goes through OnClick to OnAnswer,
 * which starts one of three routines. A wrong answer ends in a new question, while a right answer
 * and the close button both end in the slide-out. The outcome travels in the text of the answer
 * field: OnAnswer writes it and OnHide compares it with m_rndAnswer. The routines share the handle
 * m_coroutine, and answers are ignored while it is running.
 */
#include "service/settings/frame_parent_control.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/core/world.h"
#include "service/settings/frames.h"
#include "service/settings/locales.h"
#include "service/ui/layout_settings.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {
namespace {
FrameParentControl* g_this = nullptr;
constexpr float kPi = 3.14159265f;
}  // namespace

void ButtonFrameParentControl::SetNumber(int number) {
  m_number = number;
  if (mh_text) mh_text->setText(std::to_string(number));
}

FrameParentControl* FrameParentControl::This() { return g_this; }

void FrameParentControl::onDestroy() {
  // Only the registered instance clears the pointer, so destroying an older frame leaves a newer
  // one reachable.
  if (g_this == this) g_this = nullptr;
}

void FrameParentControl::Init() {
  g_this = this;
  AFrame::Init();
  ISettingsSprites* s = Layouts::getISettingsSprites();
  if (!s) return;
  mc_ysBgFon.SetSprite(s->rect_180_angle_0_pivol_center());
  mc_ysFrameBg.SetSprite(s->rect_180_angle_34_pivol_center(), {1.89f, 1.44f});
  for (ButtonFrameParentControl* b : ml_butFrameParentControl)
    if (b) b->ysRenBg().SetSprite(s->rect_180_angle_34_pivol_center(), {0.3f, 0.3f});
  mm_exampleBGs.SetSprite(s->rect_180_angle_34_pivol_center(), {1.3f, 0.3f});
}

void FrameParentControl::Show() {
  // IERight leaves the answer text at 1.3 times the curve's last value, so the scale goes back to
  // 1 before the next question.
  if (mh_textNumber_answer) mh_textNumber_answer->transform().setLocalScale({1, 1, 1});
  AFrame::Show();
  m_coroutine = startRoutine(IEShow(), "IEShow");
}

void FrameParentControl::InitLocal() {
  // The upper bound is exclusive, as the index draws below rely on, so the answer is 5 to 9.
  m_rndAnswer = eng::random::range(5, 10);
  // The first number runs from 0 to one less than the answer. Two equal numbers are drawn again:
  // for 8, 4 + 4 is rejected, while 3 + 5 and 0 + 8 are kept.
  int b = eng::random::range(0, m_rndAnswer);
  while (b == m_rndAnswer - b) b = eng::random::range(0, m_rndAnswer);
  if (mh_textNumber_1) mh_textNumber_1->setText(std::to_string(b));
  if (mh_textNumber_2) mh_textNumber_2->setText(std::to_string(m_rndAnswer - b));
  if (mh_textNumber_answer) mh_textNumber_answer->setText("?");

  size_t count = std::min<size_t>(ml_butFrameParentControl.size(), 10);
  if (count == 0) return;
  size_t answerAt = size_t(eng::random::range(0, int(count)));
  // Holds the nine digits other than the answer, dealt without repeats. At most ten buttons are
  // filled and one is set aside for the answer, so at most nine draws are made and the pool is not
  // empty at any of them.
  std::vector<int> left;
  for (int n = 0; n <= 9; ++n)
    if (n != m_rndAnswer) left.push_back(n);
  for (size_t i = 0; i < count; ++i) {
    ButtonFrameParentControl* button = ml_butFrameParentControl[i];
    if (!button) continue;
    if (i == answerAt) {
      button->SetNumber(m_rndAnswer);
      continue;
    }
    size_t pick = size_t(eng::random::range(0, int(left.size())));
    button->SetNumber(left[pick]);
    left.erase(left.begin() + long(pick));
  }
}

ButtonFrameParentControl* FrameParentControl::AnswerButton() const {
  for (ButtonFrameParentControl* b : ml_butFrameParentControl)
    if (b && b->number() == m_rndAnswer) return b;
  return nullptr;
}

void FrameParentControl::SetLocalY(float y) {
  eng::Object* t = mh_trans ? mh_trans : &object();
  eng::Vec3 p = t->transform().localPosition();
  t->transform().setLocalPosition({p.x, y, p.z});
}

eng::Routine FrameParentControl::IEShow() {
  const eng::Curve* show = Frames::This() ? &Frames::This()->acShowFrameType() : nullptr;
  if (mh_spRenBgFon) {
    mh_spRenBgFon->color.a = 0;
    mh_spRenBgFon->object().setActive(true);
  }
  // The question is set before the slide begins, so the frame does not come in with old numbers.
  InitLocal();
  for (float t = 0;;) {
    co_await eng::nextFrame();
    t += 1.33f * eng::time().dt();
    if (t >= 1) break;
    if (mh_spRenBgFon) mh_spRenBgFon->color.a = 0.55f * t;
    // A curve value from 0 to 1 becomes a height from -1 to 1; 0.75 gives 0.5. Without a curve the
    // slide is linear.
    SetLocalY(2 * (show ? show->evaluate(t) : t) - 1);
  }
  if (mh_spRenBgFon) mh_spRenBgFon->color.a = 0.55f;
  OnShow();
}

void FrameParentControl::OnShow() {
  // The slide loop leaves before it applies t = 1, so the exact end height is set here.
  SetLocalY(1);
  AFrame::OnShow();
}

void FrameParentControl::OnClick(AButton* aButton) {
  auto* button = dynamic_cast<AButtonSetting*>(aButton);
  if (!button) return;
  if (button->eButton() == EButtonSettings::_CLOSED) {
    OnAnswer(kClosed);
  } else if (button->eButton() == EButtonSettings::_NONE) {
    // The type _NONE alone does not prove a number button, so the cast has to succeed too.
    if (auto* number = dynamic_cast<ButtonFrameParentControl*>(aButton)) OnAnswer(number->number());
  }
}

void FrameParentControl::OnAnswer(int n) {
  if (m_coroutine.running()) return;
  if (n == kClosed) {
    // Answers are never below 5, so this text cannot match in OnHide and the result is false.
    if (mh_textNumber_answer) mh_textNumber_answer->setText("-99");
    m_coroutine = startRoutine(IEHide(), "IEHide");
  } else if (n == m_rndAnswer) {
    if (mh_textNumber_answer) mh_textNumber_answer->setText(std::to_string(n));
    m_coroutine = startRoutine(IERight(), "IERight");
  } else {
    m_coroutine = startRoutine(IEWrong(), "IEWrong");
  }
}

eng::Routine FrameParentControl::IERight() {
  eng::Object* answer = mh_textNumber_answer ? &mh_textNumber_answer->object() : nullptr;
  if (answer) answer->transform().setLocalScale({0, 0, 1});
  for (float t = 0; t < 1;) {
    co_await eng::nextFrame();
    t += 1.44f * eng::time().dt();
    // The last step may pass 1, so the curve time is clamped. At 1.44 per second the pop takes
    // about 0.7 seconds.
    float s = 1.3f * mac_scaleHit.evaluate(std::min(t, 1.f));
    if (answer) answer->transform().setLocalScale({s, s, 1});
  }
  co_await eng::seconds(0.61f);
  // The slide-out is awaited inside this routine, so m_coroutine stays busy and no other answer
  // gets in before it.
  co_await IEHide();
}

eng::Routine FrameParentControl::IEWrong() {
  eng::Object* line = mh_transNumbers;
  float startX = line ? line->transform().localPosition().x : 0;
  // Starting at 0.5 gives half a second of shaking; at 2160 degrees per second that is about three
  // full swings of 0.05 to either side.
  for (float t = 0.5f; t < 1;) {
    co_await eng::nextFrame();
    float dt = eng::time().dt();
    t += dt;
    m_angle += 2160 * dt;
    if (line) {
      eng::Vec3 p = line->transform().localPosition();
      line->transform().setLocalPosition({startX + 0.05f * std::sin(m_angle * kPi / 180), p.y, p.z});
    }
  }
  // The sine can stop at any point of its swing. Without this reset each wrong answer could leave
  // the line a little off its place.
  if (line) {
    eng::Vec3 p = line->transform().localPosition();
    line->transform().setLocalPosition({startX, p.y, p.z});
  }
  co_await eng::seconds(0.377f);
  InitLocal();
}

eng::Routine FrameParentControl::IEHide() {
  m_isPause = true;
  const eng::Curve* hide = Frames::This() ? &Frames::This()->acHideFrameType() : nullptr;
  float c = 0;
  if (mh_transScale) {
    float sy = mh_transScale->transform().localScale().y;
    // The scaled object's height is divided by its scale: a y of 0.24 at scale 0.48 gives 0.5, and
    // the frame ends at -1.5. With a scale of 0 the offset stays 0.
    c = sy != 0 ? mh_transScale->transform().localPosition().y / sy : 0;
  }
  for (float t = 1;;) {
    co_await eng::nextFrame();
    t -= 1.33f * eng::time().dt();
    if (t <= 0) break;
    if (mh_spRenBgFon) mh_spRenBgFon->color.a = 0.55f * t;
    SetLocalY(2 * (hide ? hide->evaluate(t) : t) - 1);
  }
  if (mh_spRenBgFon) mh_spRenBgFon->color.a = 0;
  SetLocalY(-1 - c);
  OnHide();
}

void FrameParentControl::OnHide() {
  AFrame::OnHide();
  bool result = false;
  if (mh_textNumber_answer) {
    const std::string& text = mh_textNumber_answer->text();
    // The question mark and the closing text both compare unequal, so only a right answer gives
    // true.
    result = !text.empty() && text == std::to_string(m_rndAnswer);
  }
  if (LayoutSettings* l = LayoutSettings::This()) l->OnResultParentControl(result);
}

void FrameParentControl::SetLanguage(int) {
  ILocales* locales = Locales::This();
  // Without a locale table the keys themselves are shown.
  if (mh_textTitle1) mh_textTitle1->setText(locales ? locales->GetLocale("parentControltitle1") : "parentControltitle1");
  if (mh_textTitle2) mh_textTitle2->setText(locales ? locales->GetLocale("parentControltitle2") : "parentControltitle2");
}

void FrameParentControl::Orient(float scale) {
  ILayout* layouts = Layouts::This();
  if (layouts) mc_ysBgFon.SetSize(layouts->screenFullSize());
  ISettingsSprites* s = Layouts::getISettingsSprites();
  if (mh_transButBack) mh_transButBack->transform().setLocalPosition({0.82f, 0.6f, -0.05f});
  if (mc_butBack && s) mc_butBack->yImageWithBox().SetSprite(s->exit(), {0.1f, 0.1f});
  if (mh_transScale) mh_transScale->transform().setLocalScale({scale, scale, 1});
}

void FrameParentControl::SetOrientationPortrait() { Orient(0.48f); }
void FrameParentControl::SetOrientationLandscape() { Orient(1); }

}  // namespace Tarn::SDK::UI
