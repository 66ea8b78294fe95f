#pragma once
// Rings and the bracelet on the client's hand. A ring press puts a ring on a free ring slot; the player
// drags it to another free slot (free slots pulse a ghost of the ring) or off the hand to take it
// off. The bracelet sits at its one place on the wrist; dragged off the wrist it is taken off.
// Main thread only.
#include <vector>

#include "game/care/c_target.h"
#include "game/flow/i_touch.h"
#include "game/hand/c_items_decor_finger.h"

namespace salon {

// A ring slot on a finger: its transform gives a ring its place, scale and rotation.
class C_TargetRings : public C_Target {
 public:
  eng::SpriteRenderer* ms_sr = nullptr;  // the ghost picture

  void f_Init() override;
  // Only a free slot shows the ghost and takes a drop.
  void f_Work(eng::SpritePtr _sprite) override;
  void f_ActivTarget(bool _activ) override;
  // Occupied from now on.
  C_TargetRings* f_WorkTarget();
  eng::Routine IEHelp();
};

class C_ItemsDecorRings : public C_ItemsDecorFinger {
 public:
  C_ItemsDecorRings() { m_braslet = m_rings = true; }

  eng::Object* mt_workParent = nullptr;  // authored, not used by the ring itself
  std::vector<C_TargetRings*> c_targets; // the hand's ring slots
  C_TargetRings* c_usedTarget = nullptr; // the slot the ring occupies

  using C_ItemsDecorFinger::f_Activ;
  void f_Init() override;
  // Put on a free slot (scale and rotation are the slot's; the arguments other than the picture are
  // not used), with a burst and maybe a voice.
  void f_Activ(const eng::SpritePtr& _sprite, float _scale, float _rotate) override;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  // Any free ring slot under the ring's centre.
  C_Target* f_RayWork() const override;
  void f_Ray() override;
  void f_SetParent(eng::Object* _parent);
  void f_ActivTargets(bool _activ);
  void f_ActivTargetsSprite(const eng::SpritePtr& _sprite);
  // A random slot, or the first free one when that is taken (the random one when none is free);
  // marked occupied. Null when the hand has no slots.
  eng::Object* f_GetTargetParent();
};

// The bracelet: the decor item's hand-decor branch, with the wrist as its drop area.
class C_ItemsDecorBraslet : public C_ItemsDecorFinger {
 public:
  C_ItemsDecorBraslet() { m_braslet = true; }
  static constexpr float kScale = kBrasletScale;
};

}  // namespace salon
