/*
 * Plays a short scale animation on a press and calls its follow-up only when that has ended: a
 * button reports its e_enum to the UI, a wobbling object calls f_DoneClik.
 */
#include "game/flow/c_button.h"

#include "game/flow/c_curve.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "platform/core/world.h"

namespace salon {

I_Touch* C_Button::f_Down(eng::Vec2) {
  startRoutine(IEClik(), "IEClik");
  return this;
}

eng::Routine C_Button::IEClik() {
  C_Sound::f_Clik(0);
  // Input is locked before the dip, and nothing in this class unlocks it afterwards.
  C_TouchController::f_DoneTouch(false);
  // Scale goes from 1 to 0.9 at half way and back to 1, in a third of a second.
  eng::Curve curve = C_Curve::f_GetCurve(1, 0.9f, 1, 0.5f);
  float step = 0;
  while (step < 1) {
    step += 3 * eng::time().dt();
    float v = curve.evaluate(step);
    trans().setLocalScale({v, v, 1});
    co_await eng::nextFrame();
  }
  C_UI::f_Clik(e_enum);
}

I_Touch* C_ClickScale::f_Down(eng::Vec2) {
  C_Sound::f_Clik(0);
  startRoutine(IEClik(), "IEClik");
  return this;
}

eng::Routine C_ClickScale::IEClik() {
  eng::Curve x = C_Curve::f_GetCurveJele(true);
  eng::Curve y = C_Curve::f_GetCurveJele(false);
  float step = 0;
  while (step < 1) {
    step += 3 * eng::time().dt();
    transform().setLocalScale({x.evaluate(step), y.evaluate(step), 1});
    co_await eng::nextFrame();
  }
  f_DoneClik();
}

}  // namespace salon
