#pragma once
// Records of the hand model, authored with the scene: picture tables, decor lists and stored decor.
#include <string>
#include <utility>
#include <vector>

#include "game/hand/i_nail_painter.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace salon {

class C_ItemsDecorFinger;

// One placed item as stored for a finger: local position under the work nail, scale, rotation
// (degrees about the view axis), picture and colour.
struct S_ItemsDecorInfo {
  eng::Vec3 m_pos{0, 0, 0};
  float m_scale = 1;
  float m_rotation = 0;
  eng::SpritePtr ms_sprite;
  eng::Color mc_color{1, 1, 1, 1};

  S_ItemsDecorInfo() = default;
  S_ItemsDecorInfo(eng::Vec3 _pos, float _scale, float _rotation, eng::SpritePtr _sprite, eng::Color _color)
      : m_pos(_pos), m_scale(_scale), m_rotation(_rotation), ms_sprite(std::move(_sprite)), mc_color(_color) {}
};

// The stored decor of one finger.
struct S_ItemsDecorInfoFinger {
  std::vector<S_ItemsDecorInfo> c_whiteStick, c_colorStick, c_jewelryStick;

  S_ItemsDecorInfoFinger() = default;
  S_ItemsDecorInfoFinger(std::vector<S_ItemsDecorInfo> _white, std::vector<S_ItemsDecorInfo> _color,
                         std::vector<S_ItemsDecorInfo> _jewelry)
      : c_whiteStick(std::move(_white)), c_colorStick(std::move(_color)), c_jewelryStick(std::move(_jewelry)) {}
  // 0 white stickers, 1 colour stickers, any other value jewellery; a copy.
  std::vector<S_ItemsDecorInfo> f_GetInfo(int _id) const;
  void f_Clear();
};

struct S_PatternInfo {
  std::string ms_name;
  std::vector<eng::SpritePtr> ms_sprite;
  // Null (and one error line) for an id outside the table.
  eng::SpritePtr f_GetSprite(int _id) const;
};

struct S_Materials {
  std::string ms_name;
  std::vector<NailMaterial> ma_material;  // by finger id
  NailMaterial f_GetMaterial(int _id) const;
};

// One decor list: placed stickers or jewels of the work nail, or the ring or bracelet slots of the hand.
struct S_ItemsInfo {
  std::string ms_name;
  std::vector<C_ItemsDecorFinger*> c_items;
  C_ItemsDecorFinger* c_usedItems = nullptr;  // selected for scaling and rotating
  std::vector<eng::SpritePtr> ms_sprite;      // the pictures that can be placed, by item id
  float m_scale = 1;
  float m_rotate = 0;
  int m_id = -1;
  float m_zPosItems = 0;  // authored depth of the first placed item
  float m_workZ = 0;      // depth of the item placed last

  void f_Init();
  // Empties the list (the caller destroys the items) and returns what it held.
  std::vector<C_ItemsDecorFinger*> f_Clear();
  void f_SetItems(int _id, C_ItemsDecorFinger* _items);
  void f_SetUsedItems(C_ItemsDecorFinger* _items) { c_usedItems = _items; }
  void f_RemuveItems(C_ItemsDecorFinger* _items);
  void f_SetItemsRings(int _id, float _scale, bool _rings);
  void f_SetScale(float _scale);
  void f_SetRotate(float _rotate);
  void f_SetColor(eng::Color _color);
  void f_ActivItemsCollider(bool _activ);
  int f_CheckWorkItems() const { return m_id; }
  std::pair<float, float> f_GetTransformInfo() const { return {m_scale, m_rotate}; }
  std::pair<float, float> f_GetTransformInfoItems() const;
};

}  // namespace salon
