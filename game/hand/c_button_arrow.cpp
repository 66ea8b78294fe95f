/*
 * Moves the arrow picture sideways in a frame loop, either wiggling until stopped or gliding back
 * to rest.
 */
#include "game/hand/c_button_arrow.h"

#include "game/flow/c_curve.h"
#include "platform/core/world.h"

namespace salon {

// Replaces a running wiggle with a single pass back to x = 0; a hidden button starts no routine.
void C_ButtonArrow::f_StopWait() {
  stopRoutine("IEWait");
  if (object().activeInHierarchy()) startRoutine(IEWait(false), "IEWait");
}

void C_ButtonArrow::f_DoneActiv() {
  if (!m_wiggleOnShow) return;
  stopRoutine("IEWait");
  startRoutine(IEWait(true), "IEWait");
}

eng::Routine C_ButtonArrow::IEWait(bool _work) {
  if (!mt_arrow) co_return;
  eng::Transform& t = mt_arrow->transform();
  float d = e_enum == E_Button::arrowLeft ? 0.05f : -0.05f;
  // The wiggle repeats in this loop rather than by restarting the routine.
  do {
    // Read again on each pass, so the next curve starts where the picture now stands.
    float from = t.localPosition().x;
    eng::Curve x = _work ? C_Curve::f_GetCurve(from, d, 0, 0.5f) : C_Curve::f_GetCurve(from, 0);
    float speed = _work ? 0.7f : 3.f;
    float step = 0;
    while (step < 1) {
      step += speed * eng::time().dt();
      t.setLocalPosition({x.evaluate(step), 0, 0});
      co_await eng::nextFrame();
    }
  } while (_work);
}

}  // namespace salon
