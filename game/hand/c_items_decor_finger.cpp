/*
 * Runs a decor item from its appearance through carrying to the drop. f_Activ gives it a picture,
 * a pose and a touch area; f_Down releases the clipping and marks it as carried, f_Drag moves it
 * and fades it away from its drop area, and f_Up lets f_Ray decide whether it stays. Stickers and
 * jewels report to the hand model for editing and removal, while hand decor handles its own return
 * or hiding. The touch area is off during a carry and comes back when the item is kept.
 */
#include "game/hand/c_items_decor_finger.h"

#include "game/care/c_target.h"
#include "game/flow/c_particle.h"
#include "game/flow/c_sound.h"
#include "game/hand/c_character_controller.h"
#include "game/styling/c_size_rotate_items.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace salon {

// The ray has no direction, so it tests the single point _pos. Hits without a C_Target, or with a
// different one than asked for, are passed over and the search goes on.
C_Target* C_ItemsDecorFinger::targetUnder(eng::Vec2 _pos, const C_Target* _target) {
  for (const eng::physics::Hit2D& h : eng::physics::raycastAll(_pos, {0, 0}, 40))
    if (auto* t = h.collider->object().get<C_Target>())
      if (!_target || t == _target) return t;
  return nullptr;
}

void C_ItemsDecorFinger::setPicture(const eng::SpritePtr& _sprite) {
  if (!ms_sr) return;
  ms_sr->sprite = _sprite;
  // Alpha is restored here because an earlier drag may have left the item at 0.6.
  ms_sr->color.a = 1;
}

void C_ItemsDecorFinger::f_Init() {
  f_ActivCollider(false);
  if (c_target) c_target->f_ActivTarget(false);
  setPicture(nullptr);
  trans().setLocalPosition(m_startPos);
  object().setActive(false);
}

// The depth lasts for stickers and jewels; for hand decor the three-argument form puts the item
// back at m_startPos, depth included.
void C_ItemsDecorFinger::f_Activ(const eng::SpritePtr& _sprite, float _scale, float _rotate, float _z) {
  trans().setLocalPosition({m_startPos.x, m_startPos.y, _z});
  f_Activ(_sprite, _scale, _rotate);
}

void C_ItemsDecorFinger::f_Activ(const eng::SpritePtr& _sprite, float _scale, float _rotate) {
  if (m_braslet) trans().setLocalPosition(m_startPos);  // hand decor has one place
  f_SetRotate(_rotate);
  trans().setLocalScale({_scale, _scale, 1});
  f_SetMaskWork(true);
  // The picture has to be in place before f_ActivCollider(true) below, which keeps an item without
  // one untouchable.
  setPicture(_sprite);
  if (!m_braslet && mc_collider && _sprite) {
    // Stickers differ in size: the touch area is the picture's.
    eng::Vec2 s = _sprite->size();
    mc_collider->size = s;
    // Moves the area from the pivot to the picture's middle: a 2 by 1 picture with pivot (0.5, 0)
    // gets offset (0, 0.5).
    mc_collider->offset = {(0.5f - _sprite->pivot.x) * s.x, (0.5f - _sprite->pivot.y) * s.y};
  }
  object().setActive(true);
  f_ActivCollider(true);
  C_Particle::f_Clik(trans().position().xy());
  if (c_target) c_target->f_ActivTarget(false);
  f_SetSound();
}

I_Touch* C_ItemsDecorFinger::f_Down(eng::Vec2) {
  C_Sound::f_Clik(13);
  if (c_target) c_target->f_ActivTarget(true);
  if (!m_braslet) {
    if (C_SizeRotateItems::_get) C_SizeRotateItems::_get->f_Activ(true);
  } else {
    trans().setLocalScale({kBrasletScale, kBrasletScale, 1});
  }
  f_ActivCollider(false);
  // Hand decor is not scaled or rotated: only stickers and jewels become the item under edit.
  if (!m_braslet && C_CharacterController::_get) C_CharacterController::_get->f_SetClikItems(this);
  f_SetMaskWork(false);
  carried_ = true;
  return this;
}

void C_ItemsDecorFinger::f_Drag(eng::Vec2 _pos) {
  // This is a world position, unlike the local m_startPos, so kCarryZ holds whatever the parent's
  // depth is.
  trans().setPosition({_pos.x, _pos.y, kCarryZ});
  f_SetAlfa(f_RayWork() != nullptr);
}

void C_ItemsDecorFinger::f_Up(eng::Vec2) {
  C_Sound::f_Clik(17);
  carried_ = false;
  C_CharacterController* model = C_CharacterController::_get;
  // For a jewel the model is told to switch item touch areas off before the drop is tested.
  if (m_jewely && model) model->f_ActivItemsColliderItems(false);
  f_ActivCollider(false);
  C_Target* target = c_target;  // f_Ray may destroy the item, never its drop area
  f_Ray();
  if (target) target->f_ActivTarget(false);
  if (m_jewely && model) model->f_ActivItemsColliderItems(true);
}

// An item with no c_target accepts whichever drop area is found first, since null means any.
C_Target* C_ItemsDecorFinger::f_RayWork() const { return targetUnder(trans().position().xy(), c_target); }

void C_ItemsDecorFinger::f_Ray() {
  bool kept = f_RayWork() != nullptr;
  if (m_braslet) {
    if (!kept) {
      // Taking hand decor off hides and resets the object instead of destroying it, so it can be
      // shown again through f_Activ.
      f_Init();
      return;
    }
    // Wherever it was dropped on the wrist, it goes back to its one place.
    f_SetMaskWork(true);
    trans().setLocalPosition(m_startPos);
    f_SetAlfa(true);
    f_ActivCollider(true);
    trans().setLocalScale({kBrasletScale, kBrasletScale, 1});
    return;
  }
  if (!kept) {
    // The model removes the item when there is one; otherwise the item hides and destroys itself.
    // Either way nothing after this may treat it as placed.
    if (C_CharacterController::_get) {
      C_CharacterController::_get->f_RemuveItems(this);
    } else {
      object().setActive(false);
      object().destroy();
    }
    return;
  }
  f_SetMaskWork(true);
  f_SetAlfa(true);
  eng::Vec3 p = trans().localPosition();
  // The drop point is kept in x and y, but the depth returns from kCarryZ to the authored one, or
  // the item would stay in front of the level.
  trans().setLocalPosition({p.x, p.y, m_startPos.z});
  f_ActivCollider(true);
}

void C_ItemsDecorFinger::f_ActivCollider(bool _activ) {
  A_Obj::f_ActivCollider(_activ && ms_sr && ms_sr->sprite);
}

void C_ItemsDecorFinger::f_SetRotate(float _rotate) { trans().setLocalEuler({0, 0, _rotate}); }

void C_ItemsDecorFinger::f_SetScale(float _scale) { trans().setLocalScale({_scale, _scale, 1}); }

void C_ItemsDecorFinger::f_SetColor(eng::Color _color) {
  if (ms_sr) ms_sr->color = _color;
}

void C_ItemsDecorFinger::f_SetMaskWork(bool _work) {
  // Jewels may reach over the outline, and hand decor has no mask around it: only stickers are clipped.
  if (!ms_sr || !sticker()) return;
  ms_sr->maskInteraction = _work ? eng::MaskInteraction::visibleInsideMask : eng::MaskInteraction::none;
}

void C_ItemsDecorFinger::f_SetAlfa(bool _work) {
  if (ms_sr) ms_sr->color.a = _work ? 1.f : 0.6f;
}

void C_ItemsDecorFinger::f_SetSound() {
  // Three of the seven entries are -1 and stay silent: index 1 plays nothing, index 3 plays voice
  // 2.
  static const int voices[] = {-1, -1, -1, 2, 3, 5, 7};
  int v = voices[eng::random::range(0, 7)];
  if (v > 0) C_Sound::f_Character(v);
}

S_ItemsDecorInfo C_ItemsDecorFinger::f_GetInfo() const {
  const eng::Transform& t = trans();
  // One scale value is enough because the setters here give x and y the same scale.
  return S_ItemsDecorInfo(t.localPosition(), t.localScale().x, t.localEuler().z, ms_sr ? ms_sr->sprite : nullptr,
                          ms_sr ? ms_sr->color : eng::Color{1, 1, 1, 1});
}

}  // namespace salon
