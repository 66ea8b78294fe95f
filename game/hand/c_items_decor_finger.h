#pragma once
// A decor item placed on the work nail (sticker, jewel) or a ring or bracelet slot on the hand: the part
// of it the hand model drives. Dragging, dropping and their sounds are added by the decor components,
// which derive from this.
#include "game/flow/a_obj.h"
#include "game/hand/hand_records.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_ItemsDecorFinger : public A_Obj {
 public:
  eng::SpriteRenderer* ms_sprite = nullptr;  // the item's picture; on mt_trans or the own object

  // Hidden (an empty ring slot; a placed sticker is destroyed instead).
  virtual void f_Init();
  // Shown with the picture at scale (s, s, 1), rotation about the view axis and local depth z.
  virtual void f_Activ(const eng::SpritePtr& _sprite, float _scale, float _rotation, float _z);
  virtual void f_SetScale(float _scale);
  virtual void f_SetRotate(float _rotate);
  virtual void f_SetColor(eng::Color _color);
  // Local position, local x scale, z rotation, picture and colour, as stored for the finger.
  S_ItemsDecorInfo f_GetInfo() const;
  float scale() const { return trans().localScale().x; }
  float rotation() const { return trans().localEuler().z; }
};

}  // namespace salon
