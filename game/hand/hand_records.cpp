/*
 * Looks up pictures and materials by id and manages lists of decor items. f_SetItems appends an
 * item and selects it, and the scale, rotation and colour setters act on that selection.
 * f_SetItemsRings instead fills slots already in the list and selects nothing. The stacking depth
 * starts from m_zPosItems only after f_Clear, so call that before placing the first item.
 */
#include "game/hand/hand_records.h"

#include <algorithm>

#include "game/hand/c_items_decor_finger.h"
#include "platform/core/log.h"

namespace salon {

std::vector<S_ItemsDecorInfo> S_ItemsDecorInfoFinger::f_GetInfo(int _id) const {
  if (_id == 0) return c_whiteStick;
  if (_id == 1) return c_colorStick;
  return c_jewelryStick;
}

void S_ItemsDecorInfoFinger::f_Clear() {
  c_whiteStick.clear();
  c_colorStick.clear();
  c_jewelryStick.clear();
}

eng::SpritePtr S_PatternInfo::f_GetSprite(int _id) const {
  // The signed test catches -1 before the cast to size_t would turn it into a huge index.
  if (_id < 0 || _id >= int(ms_sprite.size())) {
    eng::logError("S_PatternInfo: %s: no sprite %d of %zu", ms_name.c_str(), _id, ms_sprite.size());
    return nullptr;
  }
  return ms_sprite[size_t(_id)];
}

NailMaterial S_Materials::f_GetMaterial(int _id) const {
  if (_id < 0 || _id >= int(ma_material.size())) {
    eng::logError("S_Materials: %s: no material %d of %zu", ms_name.c_str(), _id, ma_material.size());
    return nullptr;
  }
  return ma_material[size_t(_id)];
}

void S_ItemsInfo::f_Init() {
  m_id = -1;
  m_scale = 1;
  m_rotate = 0;
  for (C_ItemsDecorFinger* i : c_items)
    if (i) i->f_Init();
}

std::vector<C_ItemsDecorFinger*> S_ItemsInfo::f_Clear() {
  std::vector<C_ItemsDecorFinger*> held = std::move(c_items);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  c_items.clear();
  c_usedItems = nullptr;  // the caller destroys what was held
  m_workZ = m_zPosItems;
  return held;
}

void S_ItemsInfo::f_SetItems(int _id, C_ItemsDecorFinger* _items) {
  // A negative id leaves m_id as it was, unlike in f_SetItemsRings.
  if (_id < 0 || !_items) return;
  if (_id >= int(ms_sprite.size())) {
    eng::logError("S_ItemsInfo: %s: no picture %d of %zu", ms_name.c_str(), _id, ms_sprite.size());
    return;
  }
  m_id = _id;
  c_usedItems = _items;
  m_workZ -= 0.00001f;  // each new item lies nearer the viewer than the one before
  _items->f_Activ(ms_sprite[size_t(_id)], 1, 0, m_workZ);
  c_items.push_back(_items);
}

// m_workZ is not wound back, so the next item still goes in front of those that remain.
void S_ItemsInfo::f_RemuveItems(C_ItemsDecorFinger* _items) {
  c_items.erase(std::remove(c_items.begin(), c_items.end(), _items), c_items.end());
  if (c_usedItems == _items) c_usedItems = nullptr;
}

void S_ItemsInfo::f_SetItemsRings(int _id, float _scale, bool _rings) {
  // Stored before the checks, so -1 clears what f_CheckWorkItems reports while the slots stay
  // untouched.
  m_id = _id;
  if (_id < 0) return;
  if (_id >= int(ms_sprite.size())) {
    eng::logError("S_ItemsInfo: %s: no picture %d of %zu", ms_name.c_str(), _id, ms_sprite.size());
    return;
  }
  C_ItemsDecorFinger* slot = nullptr;
  // Without _rings the front slot is reused each time; with it, the first slot whose object is
  // inactive is taken.
  if (!_rings) {
    slot = c_items.empty() ? nullptr : c_items.front();
  } else {
    for (C_ItemsDecorFinger* i : c_items)
      if (i && !i->object().activeSelf()) {
        slot = i;
        break;
      }
  }
  if (!slot) return;  // every ring slot is taken
  slot->f_Activ(ms_sprite[size_t(_id)], _scale, 0);
}

void S_ItemsInfo::f_SetScale(float _scale) {
  if (!c_usedItems) return;
  m_scale = _scale;
  c_usedItems->f_SetScale(_scale);
}

void S_ItemsInfo::f_SetRotate(float _rotate) {
  if (!c_usedItems) return;
  m_rotate = _rotate;
  c_usedItems->f_SetRotate(_rotate);
}

void S_ItemsInfo::f_SetColor(eng::Color _color) {
  if (c_usedItems) c_usedItems->f_SetColor(_color);
}

void S_ItemsInfo::f_ActivItemsCollider(bool _activ) {
  for (C_ItemsDecorFinger* i : c_items)
    if (i) i->f_ActivCollider(_activ);
}

// Reads the selected item itself, while f_GetTransformInfo returns the values last set through the
// list.
std::pair<float, float> S_ItemsInfo::f_GetTransformInfoItems() const {
  if (!c_usedItems) return {0, 0};
  return {c_usedItems->scale(), c_usedItems->rotation()};
}

}  // namespace salon
