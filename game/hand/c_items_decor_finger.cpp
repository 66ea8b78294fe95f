#include "game/hand/c_items_decor_finger.h"

namespace salon {

void C_ItemsDecorFinger::f_Init() { object().setActive(false); }

void C_ItemsDecorFinger::f_Activ(const eng::SpritePtr& _sprite, float _scale, float _rotation, float _z) {
  if (ms_sprite) ms_sprite->sprite = _sprite;
  eng::Transform& t = trans();
  eng::Vec3 p = t.localPosition();
  t.setLocalPosition({p.x, p.y, _z});
  t.setLocalScale({_scale, _scale, 1});
  t.setLocalEuler({0, 0, _rotation});
  object().setActive(true);
}

void C_ItemsDecorFinger::f_SetScale(float _scale) { trans().setLocalScale({_scale, _scale, 1}); }

void C_ItemsDecorFinger::f_SetRotate(float _rotate) { trans().setLocalEuler({0, 0, _rotate}); }

void C_ItemsDecorFinger::f_SetColor(eng::Color _color) {
  if (ms_sprite) ms_sprite->color = _color;
}

S_ItemsDecorInfo C_ItemsDecorFinger::f_GetInfo() const {
  const eng::Transform& t = trans();
  return S_ItemsDecorInfo(t.localPosition(), t.localScale().x, t.localEuler().z,
                          ms_sprite ? ms_sprite->sprite : nullptr,
                          ms_sprite ? ms_sprite->color : eng::Color{1, 1, 1, 1});
}

}  // namespace salon
