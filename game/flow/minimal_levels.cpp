#include "game/flow/minimal_levels.h"

#include "game/flow/c_curve.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace salon {

eng::Routine C_MinimalLevel::IEActiv() {
  C_Sound::f_BG(m_music >= 0 ? m_music : eng::random::range(1, 4));
  co_await eng::seconds(0.3f);
  for (E_Button b : m_buttons) C_UI::f_ActivButton(b);
  co_await eng::seconds(0.35f);
  C_TouchController::f_DoneTouch(true);
}

I_Touch* C_TapAction::f_Down(eng::Vec2) {
  C_TouchController::f_DoneTouch(false);
  C_Sound::f_Clik(15);
  startRoutine(IEClik(), "IEClik");
  return this;
}

eng::Routine C_TapAction::IEClik() {
  eng::Curve x = C_Curve::f_GetCurveJele(true);
  eng::Curve y = C_Curve::f_GetCurveJele(false);
  eng::Vec3 base = transform().localScale();
  for (float step = 0; step < 1;) {
    step += 3 * eng::time().dt();
    transform().setLocalScale({base.x * x.evaluate(step), base.y * y.evaluate(step), base.z});
    co_await eng::nextFrame();
  }
  if (m_action) m_action();
}

}  // namespace salon
