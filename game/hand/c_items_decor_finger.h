#pragma once
// A decor item: a sticker or jewel placed on the work nail, or a ring or the bracelet on the hand
// (those derive from this or set m_braslet). A list press shows a new item at its authored place with a
// burst and maybe a voice; the player carries it (unclipped, at depth -5, see-through away from its
// drop area) and drops it: on the drop area it stays, anywhere else a sticker or jewel is removed by the
// hand model and a bracelet is taken off. Stickers lying on the nail show only inside the nail's mask;
// jewels and hand decor are never clipped. Touching a sticker or jewel makes it the item the
// size-and-rotation panel works on. Main thread only.
#include "game/flow/a_obj.h"
#include "game/flow/i_touch.h"
#include "game/hand/hand_records.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_Target;

class C_ItemsDecorFinger : public A_Obj, public I_Touch {
 public:
  eng::SpriteRenderer* ms_sr = nullptr;  // the item's picture; on mt_trans or the own object
  C_Target* c_target = nullptr;          // the drop area that keeps the item (the nail, the wrist)
  eng::Vec3 m_startPos{0, 0, 0};         // local place of a new item; its depth after every drop
  bool m_jewely = false;                 // a jewel: never clipped
  bool m_braslet = false;                // hand decor (the bracelet; a ring together with m_rings)
  bool m_rings = false;

  static constexpr float kCarryZ = -5;        // world depth while carried, over everything of the level
  static constexpr float kBrasletScale = 0.98f;

  // Hidden, untouchable, without a picture, at m_startPos.
  virtual void f_Init();
  // At (m_startPos.x, m_startPos.y, _z), then as the three-argument form.
  virtual void f_Activ(const eng::SpritePtr& _sprite, float _scale, float _rotate, float _z);
  // Shown with the picture at scale (s, s, 1) and rotation about the view axis, clipped when it is a
  // sticker, touchable, with a burst at its place and maybe a voice.
  virtual void f_Activ(const eng::SpritePtr& _sprite, float _scale, float _rotate);
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  // The item's own drop area when it lies under the item's centre (past whatever else is over it:
  // other items, the nail's layers), else null.
  virtual C_Target* f_RayWork() const;
  // The drop: kept on the drop area, otherwise removed (sticker, jewel) or taken off (bracelet).
  virtual void f_Ray();
  // Only an item with a picture takes touches.
  void f_ActivCollider(bool _activ) override;

  void f_SetRotate(float _rotate);
  void f_SetScale(float _scale);
  void f_SetColor(eng::Color _color);
  // Stickers only: shown inside the nail's mask when on, whole when off.
  void f_SetMaskWork(bool _work);
  // Opaque over the drop area, 0.6 elsewhere; the colour is kept.
  void f_SetAlfa(bool _work);
  // One of the client's happy voices now and then.
  static void f_SetSound();
  // Local position, local x scale, z rotation, picture and colour, as stored for the finger.
  S_ItemsDecorInfo f_GetInfo() const;

  float scale() const { return trans().localScale().x; }
  float rotation() const { return trans().localEuler().z; }
  bool sticker() const { return !m_jewely && !m_braslet; }
  // Picked up and not yet dropped (also when the touch controller forgot the touch).
  bool carried() const { return carried_; }

 protected:
  // The first hit under the item's centre whose object carries that drop area (any drop area when
  // _target is null).
  static C_Target* targetUnder(eng::Vec2 _pos, const C_Target* _target);
  void setPicture(const eng::SpritePtr& _sprite);
  bool carried_ = false;  // between f_Down and f_Up
};

}  // namespace salon
