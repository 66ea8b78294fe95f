/*
 * Moves a ring between the slots of a hand and keeps each slot's m_used flag in step with it.
 * f_Activ() claims a slot through f_GetTargetParent(); a press frees it and lets the free slots
 * pulse a ghost of the ring; the release looks for a slot under the ring and either claims it or
 * resets the ring. c_usedTarget links a ring to its slot and is null while the ring is dragged or
 * put away.
 */
#include "game/styling/c_items_decor_rings.h"

#include "game/flow/c_curve.h"
#include "game/flow/c_particle.h"
#include "game/flow/c_sound.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace salon {
namespace {
template <class T>
T* targetAt(eng::Vec2 _pos) {
  // The nearest drop area of that kind, past whatever else lies over it (a nail, the list).
  for (const eng::physics::Hit2D& h : eng::physics::raycastAll(_pos, {0, 0}, 40))
    if (auto* t = h.collider->object().get<T>()) return t;
  return nullptr;
}
void setAlpha(eng::SpriteRenderer* r, float a) {
  if (r) r->color.a = a;
}
}  // namespace

// Ring slot

void C_TargetRings::f_Init() {
  m_used = false;
  if (ms_sr) ms_sr->sprite = nullptr;
  C_Target::f_Init();
}

void C_TargetRings::f_ActivTarget(bool _activ) {
  setAlpha(ms_sr, 0);
  // Ends the pulse whichever way the slot is switched, with the ghost already made invisible.
  stopAllRoutines();
  C_Target::f_ActivTarget(_activ);
}

void C_TargetRings::f_Work(eng::SpritePtr _sprite) {
  if (m_used) return;
  // Has to come before the pulse starts, because f_ActivTarget() stops every routine of the slot.
  f_ActivTarget(true);
  if (ms_sr) ms_sr->sprite = std::move(_sprite);
  if (object().activeInHierarchy()) startRoutine(IEHelp(), "IEHelp");
}

eng::Routine C_TargetRings::IEHelp() {
  eng::Curve alpha = C_Curve::f_GetCurve(0, 0.7f, 0, 0.5f);
  float step = 0;
  while (step < 1) {
    step += eng::time().dt();
    setAlpha(ms_sr, alpha.evaluate(step));
    co_await eng::nextFrame();
  }
  // Each pulse lasts one second and starts the next, so only stopping the routine from outside
  // ends it.
  startRoutine(IEHelp(), "IEHelp");
}

C_TargetRings* C_TargetRings::f_WorkTarget() {
  setAlpha(ms_sr, 0);
  m_used = true;
  return this;
}

// Ring

void C_ItemsDecorRings::f_Init() {
  f_ActivCollider(false);
  f_ActivTargets(false);
  // Gives the slot back before the link is cleared; otherwise it would stay marked as occupied
  // with no ring pointing to it.
  if (c_usedTarget) c_usedTarget->f_Init();
  c_usedTarget = nullptr;
  setPicture(nullptr);
  trans().setLocalPosition(m_startPos);
  object().setActive(false);
}

void C_ItemsDecorRings::f_Activ(const eng::SpritePtr& _sprite, float, float) {
  eng::Object* slot = f_GetTargetParent();
  if (!slot) return;
  f_SetParent(slot);
  setPicture(_sprite);
  object().setActive(true);
  f_ActivCollider(true);
  C_Particle::f_Clik(trans().position().xy());
  f_SetSound();
}

eng::Object* C_ItemsDecorRings::f_GetTargetParent() {
  if (c_targets.empty()) return nullptr;
  C_TargetRings* t = c_targets[size_t(eng::random::range(0, int(c_targets.size())))];
  // With four slots of which 0 and 2 are taken, a draw of 3 is kept, while a draw of 2 searches
  // from the front and settles on 1.
  if (t->m_used)
    for (C_TargetRings* free : c_targets)
      if (!free->m_used) {
        t = free;
        break;
      }
  c_usedTarget = t->f_WorkTarget();
  return &t->object();
}

void C_ItemsDecorRings::f_SetParent(eng::Object* _parent) {
  object().setParent(_parent, false);
  trans().setLocalPosition({0, 0, 0});
  trans().setLocalScale({1, 1, 1});
  trans().setLocalEuler({0, 0, 0});
}

void C_ItemsDecorRings::f_ActivTargets(bool _activ) {
  for (C_TargetRings* t : c_targets) t->f_ActivTarget(_activ);
}

void C_ItemsDecorRings::f_ActivTargetsSprite(const eng::SpritePtr& _sprite) {
  for (C_TargetRings* t : c_targets) t->f_Work(_sprite);
}

I_Touch* C_ItemsDecorRings::f_Down(eng::Vec2) {
  C_Sound::f_Clik(13);
  // Freed at once, so the ring can go back where it was.
  if (c_usedTarget) c_usedTarget->f_Init();
  c_usedTarget = nullptr;
  f_ActivCollider(false);
  // Comes after the slot was freed, since f_Work() skips occupied ones and the ring's old place
  // should pulse too.
  f_ActivTargetsSprite(ms_sr ? ms_sr->sprite : nullptr);
  return this;
}

void C_ItemsDecorRings::f_Up(eng::Vec2) {
  C_Sound::f_Clik(17);
  f_ActivCollider(false);
  f_Ray();
  // Follows f_Ray(), which still has to find a slot, and also ends the pulse that f_WorkTarget()
  // leaves running on the slot just claimed.
  f_ActivTargets(false);
}

C_Target* C_ItemsDecorRings::f_RayWork() const { return targetAt<C_TargetRings>(trans().position().xy()); }

void C_ItemsDecorRings::f_Ray() {
  C_TargetRings* slot = targetAt<C_TargetRings>(trans().position().xy());
  if (!slot) {
    f_Init();  // taken off: hidden, free for the next ring press
    return;
  }
  c_usedTarget = slot->f_WorkTarget();
  f_SetParent(&slot->object());
  f_SetAlfa(true);
  f_ActivCollider(true);
}

}  // namespace salon
