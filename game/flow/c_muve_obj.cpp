/*
 * Handles a drag and what follows it: f_Up starts the flight home, f_DoneReturn ends it and starts
 * a short scale bounce. Home is the local origin of the parent, so the object's place is set by
 * its parent. f_Ray is not called here; it finds a target under the working point and passes it to
 * f_WorkRay, which derived classes fill in.
 */
#include "game/flow/c_muve_obj.h"

#include "game/care/c_target.h"
#include "game/flow/c_curve.h"
#include "game/flow/c_sound.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace salon {

I_Touch* C_MuveObj::f_Down(eng::Vec2) { return this; }

// The object rides slightly above the finger: a touch at (1, 2) puts it at (1, 2.1, -5).
void C_MuveObj::f_Drag(eng::Vec2 _pos) { transform().setPosition({_pos.x, _pos.y + 0.1f, -5}); }

void C_MuveObj::f_Up(eng::Vec2) { startRoutine(IEReturn(), "IEReturn"); }

bool C_MuveObj::f_Ray() {
  eng::Vec3 p = mt_ray ? mt_ray->transform().position() : transform().position();
  // The object's own touch area moves with it and may cover its working point; it is not a target.
  eng::BoxCollider2D* found = nullptr;
  for (const eng::physics::Hit2D& h : eng::physics::raycastAll(p.xy(), {0, 0}, 60))
    if (!h.collider->object().transform().isChildOf(&transform())) {
      found = h.collider;
      break;
    }
  if (!found) return false;
  auto* target = found->object().get<C_Target>();
  // A target whose f_Work returns true is passed over, and the result is false as if nothing had
  // been hit.
  if (!target || target->f_Work()) return false;
  f_WorkRay(target);
  return true;
}

eng::Routine C_MuveObj::IEReturn() {
  C_Sound::f_Clik(14);
  f_ActivCollider(false);
  eng::Vec3 start = transform().localPosition();
  eng::Curve x = C_Curve::f_GetCurve(start.x, 0);
  eng::Curve y = C_Curve::f_GetCurve(start.y, 0);
  float step = 0;
  while (step < 1) {
    // The factor 3 makes the flight last about a third of a second.
    step += 3 * eng::time().dt();
    transform().setLocalPosition({x.evaluate(step), y.evaluate(step), transform().localPosition().z});
    co_await eng::nextFrame();
  }
  // Sets the exact end point and also brings z back to 0, since the loop keeps the z left by the
  // drag.
  transform().setLocalPosition({0, 0, 0});
  f_DoneReturn();
}

void C_MuveObj::f_DoneReturn() {
  startRoutine(IEReactReturn(), "IEReactReturn");
  // Does not wait for the bounce, which runs as a routine of its own.
  f_ActivCollider(true);
}

eng::Routine C_MuveObj::IEReactReturn() {
  eng::Curve x = C_Curve::f_GetCurveJele(true);
  eng::Curve y = C_Curve::f_GetCurveJele(false);
  float step = 0;
  while (step < 1) {
    step += 3 * eng::time().dt();
    trans().setLocalScale({x.evaluate(step), y.evaluate(step), 1});
    co_await eng::nextFrame();
  }
}

}  // namespace salon
