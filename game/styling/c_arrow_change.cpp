/*
 * Turns an object by m_speed each frame, while a click runs a one-second routine that animates
 * that speed.
 */
#include "game/styling/c_arrow_change.h"

#include <cmath>

#include "game/flow/c_curve.h"
#include "platform/core/world.h"

namespace salon {

void C_ArrowChange::update() {
  eng::Vec3 e = transform().localEuler();
  transform().setLocalEuler({e.x, e.y, std::fmod(e.z - m_speed * eng::time().dt(), 360.f)});
}

void C_ArrowChange::f_Clik() {
  if (!object().activeInHierarchy()) return;
  // Stopping the earlier run keeps two routines from writing m_speed in turn.
  stopRoutine("IEClik");
  startRoutine(IEClik(), "IEClik");
}

eng::Routine C_ArrowChange::IEClik() {
  eng::Curve c = C_Curve::f_GetCurve(m_speed, 300, 100, 0.5f);
  for (float step = 0; step < 1;) {
    step += eng::time().dt();
    m_speed = c.evaluate(step);
    co_await eng::nextFrame();
  }
}

}  // namespace salon
