/*
 * Pops objects in and out by scaling them over a third of a second. The touch area is off while
 * the scale moves and comes back only after a pop-in; a pop-out ends by deactivating the object.
 */
#include "game/flow/a_obj.h"

#include "game/flow/c_curve.h"
#include "game/flow/c_sound.h"
#include "platform/core/world.h"

namespace salon {

void A_Obj::f_ActivCollider(bool _activ) {
  if (mc_collider) mc_collider->setEnabled(_activ);
}

void A_ActivObj::f_Init() { object().setActive(false); }

void A_ActivObj::f_Activ(bool _activ) {
  if (_activ == object().activeSelf()) return;
  C_Sound::f_Clik(1);
  object().setActive(true);
  // A pop-in and a pop-out must not both drive the scale and the touch area.
  stopRoutine("IEActiv");
  startRoutine(IEActiv(_activ), "IEActiv");
}

eng::Routine A_ActivObj::IEActiv(bool _activ) {
  f_ActivCollider(false);
  // A pop-out starts from the present scale, so a pop-in cut short at 0.6 shrinks from 0.6 without
  // a jump.
  eng::Curve curve = _activ ? C_Curve::f_GetActivScale() : C_Curve::f_GetCurve(trans().localScale().x, 0);
  float step = 0;
  while (step < 1) {
    step += 3 * eng::time().dt();
    float v = curve.evaluate(step);
    trans().setLocalScale({v, v, 1});
    co_await eng::nextFrame();
  }
  f_ActivCollider(_activ);
  if (_activ)
    f_DoneActiv();
  else
    object().setActive(false);
}

}  // namespace salon
