/*
 * Animates the window, its answer buttons and the next button's attention cue. IEActiv fades the
 * background while panel and buttons appear or leave, then either starts the IEWorkNail
 * demonstration or puts everything at rest through f_Init. An answer travels from
 * C_ClearWindowButton to the level through f_ClearClikButton. C_ButtonNextChoiseNail starts its
 * cue in f_DoneActiv and drops it on a press or a new f_Activ.
 */
#include "game/care/c_clear_window.h"

#include "game/care/care_util.h"
#include "game/flow/c_curve.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/minimal_levels.h"
#include "platform/anim/animator.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace salon {
void C_ClearWindow::f_Init() {
  // The demonstration goes first, or its next frame would overwrite the rest pose set below.
  stopRoutine("IEWorkNail");
  A_ActivObj::f_Init();
  if (c_window) c_window->f_Init();
  careSetAlpha(ms_bg, 0);
  if (mt_nail) mt_nail->transform().setLocalScale({1, 1, 1});
  if (mt_vata) mt_vata->transform().setLocalPosition({0.15f, 0.15f, -0.2f});
  for (C_ClearWindowButton* b : c_button)
    if (b) b->f_Init();
}

eng::Routine C_ClearWindow::IEActiv(bool _activ) {
  stopRoutine("IEWorkNail");
  if (c_window) c_window->f_Activ(_activ);
  for (C_ClearWindowButton* b : c_button)
    if (b) b->f_Activ(_activ);
  eng::Curve alpha = _activ ? C_Curve::f_GetCurve(0, 0.5f) : C_Curve::f_GetCurve(0.5f, 0);
  float step = 0;
  while (step < 1) {
    step += 3 * eng::time().dt();
    careSetAlpha(ms_bg, alpha.evaluate(step));
    co_await eng::nextFrame();
  }
  // Touch comes back only after the fade in, a third of a second; closing does not give it back
  // here.
  if (_activ) {
    C_TouchController::f_DoneTouch(true);
    startRoutine(IEWorkNail(), "IEWorkNail");
  } else {
    f_Init();
  }
}

eng::Routine C_ClearWindow::IEWorkNail() {
  // Has no exit of its own: f_Init or the next IEActiv stops it by name.
  for (;;) {
    eng::Curve scale = C_Curve::f_GetCurve(1, 1.1f, 1, 0.5f);
    eng::Curve pad = C_Curve::f_GetCurve(0.15f, -0.15f, 0.15f, 0.5f);
    float step = 0;
    while (step < 1) {
      step += eng::time().dt();
      float s = scale.evaluate(step), p = pad.evaluate(step);
      if (mt_nail) mt_nail->transform().setLocalScale({s, s, 1});
      if (mt_vata) mt_vata->transform().setLocalPosition({p, p, -0.2f});
      co_await eng::nextFrame();
    }
    co_await eng::seconds(eng::random::range(1.f, 3.f));
  }
}

eng::Routine C_ClearWindowButton::IEClik() {
  // Touch goes off before the press animation, so a second answer cannot come in before the level
  // receives this one.
  C_TouchController::f_DoneTouch(false);
  eng::Curve curve = C_Curve::f_GetCurve(1, 0.9f, 1, 0.5f);
  float step = 0;
  while (step < 1) {
    step += 3 * eng::time().dt();
    float v = curve.evaluate(step);
    trans().setLocalScale({v, v, 1});
    co_await eng::nextFrame();
  }
  if (C_MG_ChoiseFinger::_get) C_MG_ChoiseFinger::_get->f_ClearClikButton(m_clear);
}

void C_ButtonNextChoiseNail::attention(bool _on) {
  if (!ma_anim) return;
  ma_anim->play(_on ? "Attention" : "Idle");
  ma_anim->applyPose();
}

bool C_ButtonNextChoiseNail::attention() const { return ma_anim && ma_anim->isState("Attention"); }

void C_ButtonNextChoiseNail::f_Activ(bool _activ) {
  attention(false);
  C_Button::f_Activ(_activ);
}

void C_ButtonNextChoiseNail::f_DoneActiv() { attention(true); }

I_Touch* C_ButtonNextChoiseNail::f_Down(eng::Vec2 _pos) {
  attention(false);
  return C_Button::f_Down(_pos);
}

}  // namespace salon
