/*
 * Shows a bottle icon and moves it up and down in a routine that restarts itself while hopping,
 * scaling the shadow along with the height.
 */
#include "game/styling/c_lack_icon_work.h"

#include "game/flow/c_curve.h"
#include "platform/core/world.h"

namespace salon {

void C_LackIconWork::f_Init() {
  stopRoutine("IEWork");
  trans().setLocalPosition({0, 0, 0});
  A_ActivObj::f_Init();
}

void C_LackIconWork::f_Activ(bool _activ) {
  if (_activ == object().activeSelf()) return;
  if (!_activ) {
    f_Init();
    return;
  }
  object().setActive(true);
  stopRoutine("IEActiv");
  startRoutine(IEActiv(true), "IEActiv");
}

void C_LackIconWork::f_Work(bool _work) {
  if (!object().activeInHierarchy()) return;
  stopRoutine("IEWork");
  startRoutine(IEWork(_work), "IEWork");
}

eng::Routine C_LackIconWork::IEWork(bool _work) {
  // Both curves begin at the present height and shadow scale, so a hop interrupted by f_Work()
  // goes on from there without a jump.
  float y = trans().localPosition().y;
  float s = mt_shadow ? mt_shadow->transform().localScale().x : 0.4f;
  eng::Curve height = _work ? C_Curve::f_GetCurve(y, 0.05f, 0, 0.5f) : C_Curve::f_GetCurve(y, 0);
  eng::Curve shadow = _work ? C_Curve::f_GetCurve(s, 0.3f, 0.4f, 0.5f) : C_Curve::f_GetCurve(s, 0.4f);
  // A hop takes 1 / 0.8 = 1.25 s, settling only 1 / 4 = 0.25 s.
  float speed = _work ? 0.8f : 4;
  for (float step = 0; step < 1;) {
    step += speed * eng::time().dt();
    eng::Vec3 p = trans().localPosition();
    trans().setLocalPosition({p.x, height.evaluate(step), p.z});
    float k = shadow.evaluate(step);
    if (mt_shadow) mt_shadow->transform().setLocalScale({k, k, 1});
    co_await eng::nextFrame();
  }
  // Settling runs once; a hop repeats until f_Work() or f_Init() stops it.
  if (_work) startRoutine(IEWork(true), "IEWork");
}

}  // namespace salon
