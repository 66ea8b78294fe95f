/*
 * Drives the settings panels and their buttons: press detection, press animations, tab looks,
 * switches and the pop-up slide. A touch that begins on an unpaused frame is turned into a world
 * point and handed to TapAt. Click on a button starts a routine, and the button's OnClick runs
 * after the animation ends. The running routine handle doubles as the busy flag, so OnClick has to
 * clear it before the button can be pressed again.
 */
#include "service/settings/a_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "service/core/tarn_center.h"
#include "service/settings/frames.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {

// The returned text is also used as data: the legal page builds its resource path from it, so
// changing a string changes which document is loaded. The return after the switch covers values
// outside the enum.
const char* EButtonSettingsName(EButtonSettings e) {
  switch (e) {
    case EButtonSettings::_NONE: return "_NONE";
    case EButtonSettings::_EXIT_SETTINGS: return "_EXIT_SETTINGS";
    case EButtonSettings::_BACK: return "_BACK";
    case EButtonSettings::_CLOSED: return "_CLOSED";
    case EButtonSettings::_QUIT: return "_QUIT";
    case EButtonSettings::_FRAME_PROFILE: return "_FRAME_PROFILE";
    case EButtonSettings::_FRAME_SETTING: return "_FRAME_SETTING";
    case EButtonSettings::_FRAME_LEGAL: return "_FRAME_LEGAL";
    case EButtonSettings::_FRAME_SUPORT: return "_FRAME_SUPORT";
    case EButtonSettings::_SWITCH_MUSIC: return "_SWITCH_MUSIC";
    case EButtonSettings::_SWITCH_SOUND: return "_SWITCH_SOUND";
    case EButtonSettings::_LANGUAGE: return "_LANGUAGE";
    case EButtonSettings::_MORE_GAMES: return "_MORE_GAMES";
    case EButtonSettings::_SITE: return "_SITE";
    case EButtonSettings::_PRIVACY_POLISY: return "_PRIVACY_POLISY";
    case EButtonSettings::_TERMS_OF_USE: return "_TERMS_OF_USE";
    case EButtonSettings::_LEGAL_TO_LINK: return "_LEGAL_TO_LINK";
    case EButtonSettings::_RATE: return "_RATE";
    case EButtonSettings::_SING_IN: return "_SING_IN";
    case EButtonSettings::_SING_OUT: return "_SING_OUT";
    case EButtonSettings::_FORGOT_PASSWORD: return "_FORGOT_PASSWORD";
  }
  return "_NONE";
}

void AFrame::Init() {
  m_isPause = true;
  object().setActive(false);
}

// The frame becomes visible but stays paused; it takes input after OnShow, which lets a subclass
// finish its opening animation first.
void AFrame::Show() {
  m_isPause = true;
  object().setActive(true);
}

void AFrame::update() {
  if (m_isPause) return;
  ILayout* layouts = Layouts::This();
  eng::Camera* cam = layouts ? layouts->camera() : nullptr;
  if (!cam) return;
  // Just the first finger counts, and just at the moment it lands, so holding it or adding a
  // second finger does not press again.
  for (const eng::Touch& t : eng::input().touches())
    if (t.fingerId == 0 && t.phase == eng::TouchPhase::began) {
      TapAt(cam->screenToWorld(t.position).xy());
      break;
    }
}

void AButtonSetting::Click(DL_OnClick onClick) {
  // Besides keeping the first callback, this protects the scale: a second routine would take the
  // enlarged size as its base and leave the button bigger.
  if (m_coroutine.running()) return;
  mDL_onClick = std::move(onClick);
  m_coroutine = startRoutine(IEClick(), "IEClick");
}

eng::Routine AButtonSetting::IEClick() {
  const eng::Curve* curve = nullptr;
  if (IFrames* frames = Frames::This()) curve = &frames->acButtonClick();
  eng::Object* target = mh_trans ? mh_trans : &object();
  eng::Vec3 base = target->transform().localScale();
  // At 4.44 per second the bump lasts about 0.23 seconds. A curve value of 1 with the default
  // height 0.12 gives a scale of 1.12. Without a curve the size stays put, but the report still
  // comes after the same delay.
  for (float t = 0; t < 1; t += 4.44f * eng::time().dt()) {
    float c = curve ? curve->evaluate(t) : 0;
    float k = 1 + c * m_clickScaleHeight;
    target->transform().setLocalScale({base.x * k, base.y * k, base.z});
    co_await eng::nextFrame();
  }
  // The loop ends at whatever curve value came last, so the exact starting scale is put back
  // before the callback runs.
  target->transform().setLocalScale(base);
  OnClick();
}

void AButtonSetting::OnClick() {
  // The copy keeps the callback alive during its own call, even if code it runs changes the
  // member. The handle is cleared last, so the button's busy state is given up after the report.
  DL_OnClick cb = mDL_onClick;
  if (cb) cb(this);
  mDL_onClick = nullptr;
  m_coroutine = {};
}

void ButtonSetting::SetLanguage(const std::string& text) {
  if (!mh_text) return;
  // The first call remembers the unshrunk size and every call starts from it; otherwise a shrink
  // for one language would carry over into the next. The measuring below needs the full size too.
  if (m_fontSize == 0) m_fontSize = mh_text->fontSize;
  mh_text->fontSize = m_fontSize;
  mh_text->setText(text);
  // A long word in one language must not run out of its row.
  eng::SpriteRenderer* plate = mc_yIamgeWhithBox.spRen();
  // The label may use 86% of the plate, less twice its sideways offset. A plate 1.0 wide with no
  // offset leaves 0.86; a label 1.0 wide at size 40 then becomes 34. Without a plate the room is 0
  // and the size is not touched.
  float room = plate ? plate->size.x * 0.86f - std::fabs(mh_text->transform().localPosition().x) * 2 : 0;
  float width = mh_text->measure().x;
  if (room > 0 && width > room) mh_text->fontSize = std::max(1, int(float(m_fontSize) * room / width));
}

void ButtonSettingFrame::Init() {
  if (mh_spRenLine) {
    if (ISettingsSprites* s = Layouts::getISettingsSprites()) mh_spRenLine->sprite = s->rect_180_angle_0_pivol_topLeft();
    mh_spRenLine->drawMode = eng::DrawMode::sliced;
    // The underline starts with no width; SetCorector gives it the width of the text.
    mh_spRenLine->size = {0, 0.005f};
  }
  // The support tab is never shown.
  if (me_button == EButtonSettings::_FRAME_SUPORT) object().setActive(false);
}

void ButtonSettingFrame::SetActive() {
  ILayout* l = Layouts::This();
  eng::Color c = l ? l->GetButtonColorActive() : eng::Color{};
  if (mh_textName) mh_textName->color = c;
  if (mh_spRenLine) mh_spRenLine->color = c;
  // The open tab cannot be pressed again; SetDisabled turns its collider back on when another tab
  // takes over.
  if (mh_boxCollider) mh_boxCollider->setEnabled(false);
}

void ButtonSettingFrame::SetDisabled() {
  ILayout* l = Layouts::This();
  eng::Color c = l ? l->GetButtonColorDisabled() : eng::Color{};
  if (mh_textName) mh_textName->color = c;
  if (mh_spRenLine) mh_spRenLine->color = c;
  if (mh_boxCollider) mh_boxCollider->setEnabled(true);
}

void ButtonSettingFrame::SetOrientationPortrait(float posX) {
  transform().setLocalPosition({posX, -0.23f, transform().localPosition().z});
  if (mh_textName) mh_textName->fontSize = 21;
  // Offset and width belong together: 0.13 less half of 0.28 puts the left edge at -0.01. The
  // landscape pair, 0.22 and 0.46, gives the same edge, so the press area grows to the right with
  // the larger text.
  if (mh_boxCollider) {
    mh_boxCollider->offset = {0.13f, 0};
    mh_boxCollider->size = {0.28f, mh_boxCollider->size.y};
  }
}

void ButtonSettingFrame::SetOrientationLandscape(float posX) {
  transform().setLocalPosition({posX, -0.27f, transform().localPosition().z});
  if (mh_textName) mh_textName->fontSize = 34;
  if (mh_boxCollider) {
    mh_boxCollider->offset = {0.22f, 0};
    mh_boxCollider->size = {0.46f, mh_boxCollider->size.y};
  }
}

void ButtonSettingFrame::SetCorector(float posX, float widthText) {
  // Keeps the y set by the orientation call. It has to follow that call, which would otherwise
  // overwrite this x.
  eng::Vec3 p = transform().localPosition();
  transform().setLocalPosition({posX, p.y, p.z});
  if (mh_spRenLine) mh_spRenLine->size = {widthText, mh_spRenLine->size.y};
}

void ButtonSettingFrame::SetLanguage(const std::string& text) {
  if (mh_textName) mh_textName->setText(text);
}

void ButtonSettingSwitch::Init(bool status, eng::SpritePtr icon) {
  SetStatus(status);
  SetOrientation(std::move(icon));
}

void ButtonSettingSwitch::SetStatus(bool status) {
  m_status = status;
  float x = status ? 0.04f : -0.04f;
  if (mh_transPoint) {
    eng::Vec3 p = mh_transPoint->transform().localPosition();
    mh_transPoint->transform().setLocalPosition({x, p.y, p.z});
  }
  // This is the distance of the next move, not a position: a switch that is on sits at 0.04 and
  // gets -0.08, which takes it to -0.04.
  m_posXFinish = -2 * x;
  eng::Color c = status ? kOn : kOff;
  if (mh_sprSwitchBg.spRen()) mh_sprSwitchBg.spRen()->color = c;
  if (mh_sprIcon.spRen()) mh_sprIcon.spRen()->color = c;
}

void ButtonSettingSwitch::SetOrientation(eng::SpritePtr icon) {
  ISettingsSprites* s = Layouts::getISettingsSprites();
  mh_sprIcon.SetSprite(std::move(icon));
  mh_sprIcon.SetSize();
  if (s) {
    mh_sprSwitchBg.SetSprite(s->switchBg());
    mh_sprSwitchBg.SetSize();
    mh_sprSwitchPoint.SetSprite(s->switchPoint());
    mh_sprSwitchPoint.SetSize();
  }
}

void ButtonSettingSwitch::SetLanguage(const std::string& text) {
  if (mh_text) mh_text->setText(text + ":");
}

// Replaces the scale bump with a slide to the opposite side, about 0.11 seconds long. The status
// changes after the slide, so both colours are taken from the old status at the start.
eng::Routine ButtonSettingSwitch::IEClick() {
  float startX = mh_transPoint ? mh_transPoint->transform().localPosition().x : 0;
  eng::Color from = m_status ? kOn : kOff, to = m_status ? kOff : kOn;
  for (float t = 0;;) {
    t += 8.9f * eng::time().dt();
    float k = std::clamp(t, 0.f, 1.f);
    if (mh_transPoint) {
      eng::Vec3 p = mh_transPoint->transform().localPosition();
      mh_transPoint->transform().setLocalPosition({startX + k * m_posXFinish, p.y, p.z});
    }
    if (mh_sprSwitchBg.spRen()) mh_sprSwitchBg.spRen()->color = eng::lerp(from, to, k);
    // Tested after drawing, so the last step is drawn with k at exactly 1.
    if (t >= 1) break;
    co_await eng::nextFrame();
  }
  if (mh_transPoint) {
    eng::Vec3 p = mh_transPoint->transform().localPosition();
    // Half the distance is the opposite end itself: -0.08 gives -0.04. This removes any error from
    // a start position that was slightly off.
    mh_transPoint->transform().setLocalPosition({m_posXFinish * 0.5f, p.y, p.z});
  }
  // The flip comes before OnClick, which stores m_status, and it also sets the distance for the
  // way back.
  SetStatus(!m_status);
  OnClick();
}

void ButtonSettingSwitch::OnClick() {
  // The callback is dropped without being called. Callback and handle are cleared before the
  // centre is looked up, so the switch stays usable when there is none.
  mDL_onClick = nullptr;
  m_coroutine = {};
  TarnCenter* center = TarnCenter::Instance();
  if (!center) return;
  if (me_button == EButtonSettings::_SWITCH_MUSIC) center->SetMusic(m_status);
  if (me_button == EButtonSettings::_SWITCH_SOUND) center->SetSound(m_status);
}

eng::Routine AFrame::IESlidePopUp(eng::SpriteRenderer* _bg, float _speed, bool _show) {
  const eng::Curve* popUp = Layouts::This() ? &Layouts::This()->acShowPopUp() : nullptr;
  eng::Object* part = mh_trans ? mh_trans : &object();
  auto setY = [part](float y) {
    eng::Vec3 p = part->transform().localPosition();
    part->transform().setLocalPosition({p.x, y, p.z});
  };
  // The alpha is zeroed before activation, so the background does not flash at its old strength.
  if (_show && _bg) {
    _bg->color.a = 0;
    _bg->object().setActive(true);
  }
  // Hiding runs the same path backwards, with t going from 1 to 0. At a speed of 1.44 a slide
  // takes about 0.7 seconds.
  for (float t = _show ? 0.f : 1.f;;) {
    co_await eng::nextFrame();
    t += (_show ? _speed : -_speed) * eng::time().dt();
    // Leaving before the draw keeps values beyond 0 and 1 away from the curve and the alpha; the
    // exact end state is set after the loop. Without a curve, t at 0.5 gives y 1.
    if (_show ? t >= 1 : t <= 0) break;
    if (_bg) _bg->color.a = t;
    setY(2 * (popUp ? popUp->evaluate(t) : t));
  }
  if (_bg) {
    if (_show) _bg->color.a = 1;
    else _bg->object().setActive(false);
  }
  setY(_show ? 2 : 0);
}

}  // namespace Tarn::SDK::UI
