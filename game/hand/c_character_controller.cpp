/*
 * Keeps the hand's decoration state and passes work between the panels, the drawing object and the
 * nails. Choosing a finger stores its index and switches level; f_SetWorkFinger then prepares an
 * empty work nail, the panel methods paint on it or place items, and f_Done saves the result for
 * that finger. Live items sit in c_items, where lists 0 to 2 belong to the work nail and 3 and 4
 * to the hand, while s_itemsDecor holds the finished decor per finger. Most calls act on the list
 * picked by e_groupPanel, so f_ActivItemsCollider must set the panel first.
 */
#include "game/hand/c_character_controller.h"

#include <algorithm>

#include "game/flow/c_game_manenger.h"
#include "game/flow/c_player_prefs.h"
#include "game/flow/c_touch_controller.h"
#include "game/hand/c_items_decor_finger.h"
#include "game/hand/c_nail.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace salon {

C_CharacterController* C_CharacterController::_get = nullptr;

C_CharacterController::~C_CharacterController() {
  // Clears the shared pointer only if it refers to this object, so destroying a second controller
  // leaves the first one registered.
  if (_get == this) _get = nullptr;
}

// Panels other than the two stick panels map to list 2, including those that place no items.
// Callers that must tell them apart check the panel themselves, as f_CheckWorkItems does.
int C_CharacterController::decorList(E_GroupPanel _enum) {
  if (_enum == E_GroupPanel::whiteStick) return 0;
  if (_enum == E_GroupPanel::colorStick) return 1;
  return 2;
}

// A shape is usable only if all three picture lists reach its index, because the callers read the
// three together without further checks.
bool C_CharacterController::formOk(int _idForm) const {
  if (_idForm >= 0 && _idForm < int(ms_bgNail.size()) && _idForm < int(ms_colorNail.size()) &&
      _idForm < int(ms_bleskNail.size()))
    return true;
  eng::logError("C_CharacterController: no nail shape %d", _idForm);
  return false;
}

bool C_CharacterController::fingerOk(int _idFinger) const {
  if (_idFinger >= 0 && _idFinger < kFingers) return true;
  eng::logError("C_CharacterController: no finger %d", _idFinger);
  return false;
}

void C_CharacterController::f_Init() {
  // The stored mat is loaded once, on the first call; later calls reset the nails and the shape
  // but keep the mat.
  if (!initialised_) {
    initialised_ = true;
    if (!_get) _get = this;
    m_idMat = C_PlayerPrefs::f_GetMat();
  }
  if (c_draw) c_draw->f_Activ(false);
  f_InitStick();
  m_idForm = 0;
  for (C_Nail* n : c_nailHand)
    if (n) n->f_Init();
  f_SetMat();
}

// Empties the three work-nail lists and destroys the items they held. Lists 3 and 4 are reset by
// f_InitDecorHand instead.
void C_CharacterController::f_InitStick() {
  for (int d = 0; d < 3; ++d)
    for (C_ItemsDecorFinger* i : c_items[size_t(d)].f_Clear())
      if (i) {
        i->object().setActive(false);  // not drawn in the frame before the deferred destruction
        i->object().destroy();
      }
}

void C_CharacterController::f_InitDecorHand() {
  c_items[3].f_Init();
  c_items[4].f_Init();
}

void C_CharacterController::f_Clear() {
  // Clears the colour layers of all shapes, not just the chosen one, so switching shape afterwards
  // brings back no old paint.
  for (int s = 0; s < int(ms_colorNail.size()); ++s) {
    const auto& layers = ms_colorNail[size_t(s)].ms_sprite;
    for (int f = 0; f < int(layers.size()); ++f)
      if (c_draw) c_draw->f_Clear(layers[size_t(f)], s, f);
  }
  for (S_ItemsDecorInfoFinger& d : s_itemsDecor) d.f_Clear();
  // The same range test as formOk, but without its error line: with an unusable shape the pictures
  // are left alone and the decor is still refreshed.
  const bool form = m_idForm >= 0 && m_idForm < int(ms_bgNail.size()) && m_idForm < int(ms_colorNail.size()) &&
                    m_idForm < int(ms_bleskNail.size());
  for (size_t f = 0; f < c_nailHand.size() && f < s_itemsDecor.size(); ++f)
    if (C_Nail* n = c_nailHand[f]) {
      // The hand may still show the last client's stored pictures, and choosing the shape it already
      // has changes no picture.
      if (form) n->f_SetNailForm(ms_bgNail[size_t(m_idForm)], f_GetNail(m_idForm, int(f)), ms_bleskNail[size_t(m_idForm)]);
      const S_ItemsDecorInfoFinger& d = s_itemsDecor[f];
      n->f_SetNailDecor(d.c_whiteStick, d.c_colorStick, d.c_jewelryStick);
    }
  f_InitDecorHand();
}

void C_CharacterController::f_ClearFinger() {
  if (!c_draw || !formOk(m_idForm) || !fingerOk(m_idFinger)) return;
  c_draw->f_Clear(f_GetNail(m_idForm, m_idFinger), m_idForm, m_idFinger);
}

// Returns true only when the shape really changed; the current shape and an unknown one both give
// false. m_idForm is written after the check, so a bad id leaves the old shape in place.
bool C_CharacterController::f_SetNailForm(int _idForm) {
  if (_idForm == m_idForm) return false;
  if (!formOk(_idForm)) return false;
  m_idForm = _idForm;
  for (size_t f = 0; f < c_nailHand.size(); ++f)
    if (C_Nail* n = c_nailHand[f])
      n->f_SetNailForm(ms_bgNail[size_t(_idForm)], f_GetNail(_idForm, int(f)), ms_bleskNail[size_t(_idForm)]);
  return true;
}

// Shows the current shape again together with the stored decor of each finger, which the overload
// taking an id does not touch.
void C_CharacterController::f_SetNailForm() {
  if (!formOk(m_idForm)) return;
  for (size_t f = 0; f < c_nailHand.size(); ++f) {
    C_Nail* n = c_nailHand[f];
    if (!n) continue;
    n->f_SetNailForm(ms_bgNail[size_t(m_idForm)], f_GetNail(m_idForm, int(f)), ms_bleskNail[size_t(m_idForm)]);
    if (f < s_itemsDecor.size()) {
      const S_ItemsDecorInfoFinger& d = s_itemsDecor[f];
      n->f_SetNailDecor(d.c_whiteStick, d.c_colorStick, d.c_jewelryStick);
    }
  }
}

eng::SpritePtr C_CharacterController::f_GetHand() const {
  if (m_idCharacter < 0 || m_idCharacter >= int(ms_hand.size())) {
    eng::logError("C_CharacterController: no hand for client %d", m_idCharacter);
    return nullptr;
  }
  return ms_hand[size_t(m_idCharacter)];
}

std::array<eng::SpritePtr, 3> C_CharacterController::f_GetNail() const {
  if (!formOk(m_idForm)) return {};
  return {ms_bgNail[size_t(m_idForm)], f_GetNail(m_idForm, m_idFinger), ms_bleskNail[size_t(m_idForm)]};
}

eng::SpritePtr C_CharacterController::f_GetNail(int _idForm, int _idFinger) const {
  if (_idForm < 0 || _idForm >= int(ms_colorNail.size())) {
    eng::logError("C_CharacterController: no colour layers for shape %d", _idForm);
    return nullptr;
  }
  return ms_colorNail[size_t(_idForm)].f_GetSprite(_idFinger);
}

NailMaterial C_CharacterController::f_GetMaterial(int _idFinger) const {
  if (m_idForm < 0 || m_idForm >= int(c_material.size())) {
    eng::logError("C_CharacterController: no materials for shape %d", m_idForm);
    return nullptr;
  }
  return c_material[size_t(m_idForm)].f_GetMaterial(_idFinger);
}

eng::SpritePtr C_CharacterController::f_GetSprite(int _idForm, int _idFinger) const {
  return c_draw ? c_draw->f_GetSprite(_idForm, _idFinger) : nullptr;
}

// Starts the finger from nothing: live items are destroyed and its stored decor is dropped, to be
// written again by f_Done. The layer and material are handed over before the colour and brush size
// are set.
void C_CharacterController::f_SetWorkFinger() {
  f_InitStick();
  if (!fingerOk(m_idFinger)) return;
  s_itemsDecor[size_t(m_idFinger)].f_Clear();
  if (!c_draw) return;
  c_draw->f_SetWorkFinger(f_GetNail(m_idForm, m_idFinger), f_GetMaterial(m_idFinger));
  f_SetColor();
  c_draw->f_SetDiametr(0.5f, false, false);
}

void C_CharacterController::f_Done() {
  if (!fingerOk(m_idFinger)) return;
  if (c_draw) c_draw->f_Done(m_idForm, m_idFinger);
  // An item whose touch was forgotten (input locked mid-drag) is dropped where it is, so that what is
  // stored is never a carried item's depth and see-through colour.
  for (int d = 0; d < 3; ++d) {
    // Works on a copy, so the loop stays valid even if dropping an item changes the list.
    std::vector<C_ItemsDecorFinger*> held = c_items[size_t(d)].c_items;
    for (C_ItemsDecorFinger* i : held)
      if (i && i->carried()) i->f_Up(i->trans().position().xy());
  }
  // Taken after the drops above, so the stored positions are the final ones.
  s_itemsDecor[size_t(m_idFinger)] = S_ItemsDecorInfoFinger(f_GetItemsDecor(0), f_GetItemsDecor(1), f_GetItemsDecor(2));
}

// Reads the live items of a list, whereas the overload with two arguments reads what f_Done stored
// for a finger.
std::vector<S_ItemsDecorInfo> C_CharacterController::f_GetItemsDecor(int _idDecor) const {
  std::vector<S_ItemsDecorInfo> out;
  if (_idDecor < 0 || _idDecor >= kDecorLists) return out;
  for (C_ItemsDecorFinger* i : c_items[size_t(_idDecor)].c_items)
    if (i) out.push_back(i->f_GetInfo());
  return out;
}

std::vector<S_ItemsDecorInfo> C_CharacterController::f_GetItemsDecor(int _idFinger, int _idItems) const {
  if (!fingerOk(_idFinger)) return {};
  return s_itemsDecor[size_t(_idFinger)].f_GetInfo(_idItems);
}

void C_CharacterController::f_SetColor() {
  if (c_draw) c_draw->f_SetColor();
}

void C_CharacterController::f_SetColor(eng::Color _color) {
  if (c_draw) c_draw->f_SetColor(_color);
}

void C_CharacterController::f_SetDiametr(float _diametr, bool _spray, bool _vata) {
  if (c_draw) c_draw->f_SetDiametr(_diametr, _spray, _vata);
}

bool C_CharacterController::f_SetVata(bool _vata) { return c_draw ? c_draw->f_SetVata(_vata) : false; }

void C_CharacterController::f_SetWhitePatterColor(eng::Color _color) {
  if (c_draw) c_draw->f_SetWhitePatterColor(_color);
}

eng::SpritePtr C_CharacterController::f_GetPatternSprite(int _idPattern) const {
  if (_idPattern < 0) return nullptr;
  // White pattern 0 depends on the nail shape. With shape 3, id 0 gives picture 3 of c_pattern[2],
  // while id 4 gives picture 4 of c_pattern[0]; on the colour panel id 0 is simply picture 0 of
  // c_pattern[1].
  if (e_groupPanel == E_GroupPanel::whitePattern && _idPattern == 0) return c_pattern[2].f_GetSprite(m_idForm);
  return c_pattern[e_groupPanel == E_GroupPanel::whitePattern ? 0 : 1].f_GetSprite(_idPattern);
}

void C_CharacterController::f_SetPattern(int _idPattern) {
  if (_idPattern < 0) return;
  eng::SpritePtr sprite = f_GetPatternSprite(_idPattern);
  if (!c_draw || !sprite) return;
  c_draw->f_SetVata(false);  // a pattern is stamped with the brush, never the cotton pad
  c_draw->f_SetPattern(sprite, e_groupPanel == E_GroupPanel::colorPattern);
}

// Reports the item's scale and rotation to the callback, if one is set, after an item is placed or
// tapped.
void C_CharacterController::tellStartWork(C_ItemsDecorFinger* _items) {
  if (f_SetStartWork && _items) f_SetStartWork(_items->scale(), _items->rotation());
}

// Places a new item on the work nail. Picture, template and parent are all checked before anything
// is created, so a refused request leaves no object behind; a negative id is ignored silently.
void C_CharacterController::f_SetItems(int _idStick) {
  int d = decorList(e_groupPanel);
  S_ItemsInfo& list = c_items[size_t(d)];
  if (_idStick < 0) return;
  if (_idStick >= int(list.ms_sprite.size()) || !list.ms_sprite[size_t(_idStick)]) {
    // An item without a picture could be neither seen nor touched, yet it would be stored.
    eng::logError("C_CharacterController: list %d has no picture %d", d, _idStick);
    return;
  }
  if (mg_items[size_t(d)].empty()) {
    eng::logError("C_CharacterController: no template for list %d", d);
    return;
  }
  if (!mt_nail) {
    eng::logError("C_CharacterController: no work nail for list %d", d);
    return;
  }
  eng::Object* clone = world().instantiate(mg_items[size_t(d)], mt_nail);
  auto* item = clone ? clone->get<C_ItemsDecorFinger>() : nullptr;
  if (!item) {
    eng::logError("C_CharacterController: template %s is not a decor item", mg_items[size_t(d)].c_str());
    // The clone is in no list yet, so nothing else would remove it.
    if (clone) clone->destroy();
    return;
  }
  list.f_SetItems(_idStick, item);
  // New items in list 0 take the last chosen colour, which f_SetWhiteStickColor remembers even
  // while the list is empty.
  if (d == 0) item->f_SetColor(mc_whiteStickColor);
  tellStartWork(item);
}

// Searches the work-nail lists by pointer and returns -1 if none of them holds the item.
int C_CharacterController::placedList(const C_ItemsDecorFinger* _items) const {
  for (int d = 0; d < 3; ++d) {
    const auto& items = c_items[size_t(d)].c_items;
    if (std::find(items.begin(), items.end(), _items) != items.end()) return d;
  }
  return -1;
}

// A tapped item is selected in the list that holds it, which need not be the current panel's; that
// panel is the fallback for an item found nowhere.
void C_CharacterController::f_SetClikItems(C_ItemsDecorFinger* _items) {
  int d = placedList(_items);
  c_items[size_t(d >= 0 ? d : decorList(e_groupPanel))].f_SetUsedItems(_items);
  tellStartWork(_items);
}

std::pair<float, float> C_CharacterController::f_GetTransformInfo() const {
  return c_items[size_t(decorList(e_groupPanel))].f_GetTransformInfo();
}

std::pair<float, float> C_CharacterController::f_GetTransformInfoItems(int _id) const {
  if (_id < 0 || _id >= kDecorLists) return {0, 0};
  return c_items[size_t(_id)].f_GetTransformInfoItems();
}

void C_CharacterController::f_SetScale(float _scale) { c_items[size_t(decorList(e_groupPanel))].f_SetScale(_scale); }

void C_CharacterController::f_SetRotate(float _rotate) {
  c_items[size_t(decorList(e_groupPanel))].f_SetRotate(_rotate);
}

void C_CharacterController::f_SetWhiteStickColor(eng::Color _color) {
  mc_whiteStickColor = _color;
  c_items[0].f_SetColor(_color);
}

void C_CharacterController::f_ActivItemsColliderItems(bool _activ) {
  c_items[size_t(decorList(e_groupPanel))].f_ActivItemsCollider(_activ);
}

void C_CharacterController::f_ActivItemsCollider(E_GroupPanel _enum) {
  if (c_draw) c_draw->f_Activ(false);
  e_groupPanel = _enum;
  // Everything is switched off first, then the chosen panel turns on what it needs. Panels that
  // reach the default case, such as rings, leave the drawing and all items untouchable.
  for (S_ItemsInfo& list : c_items) list.f_ActivItemsCollider(false);
  switch (_enum) {
    case E_GroupPanel::whiteStick:
    case E_GroupPanel::colorStick:
    case E_GroupPanel::jewelry:
      c_items[size_t(decorList(_enum))].f_ActivItemsCollider(true);
      break;
    case E_GroupPanel::lack:
    case E_GroupPanel::whitePattern:
    case E_GroupPanel::colorPattern:
      if (c_draw) {
        c_draw->f_Activ(true);
        if (_enum == E_GroupPanel::lack) c_draw->f_ActivItemsCollider(true);
      }
      break;
    default:
      break;
  }
}

void C_CharacterController::f_RemuveItems() {
  // Removes nothing itself: it passes id -1 for the current panel, the id that f_SetItems and
  // f_SetPattern ignore.
  if (c_mg) c_mg->f_ClikScrollButton(e_groupPanel, -1);
}

void C_CharacterController::f_RemuveItems(C_ItemsDecorFinger* _items) {
  if (!_items) return;
  // From whichever list holds it: a list must never keep an item whose object is gone.
  int d = placedList(_items);
  // The item leaves its list before it is destroyed; hiding it covers the time until the
  // destruction takes effect.
  c_items[size_t(d >= 0 ? d : decorList(e_groupPanel))].f_RemuveItems(_items);
  _items->object().setActive(false);
  _items->object().destroy();
}

// Asks the current panel's list only if that panel places items. Without this test, a painting
// panel would be answered from list 2.
int C_CharacterController::f_CheckWorkItems() const {
  switch (e_groupPanel) {
    case E_GroupPanel::whiteStick:
    case E_GroupPanel::colorStick:
    case E_GroupPanel::jewelry:
      return c_items[size_t(decorList(e_groupPanel))].f_CheckWorkItems();
    default:
      return -1;
  }
}

// Rings go to list 3 and bracelets to list 4; other panels do nothing here.
void C_CharacterController::f_ChoiseDecorHand(E_GroupPanel _enum, int _id) {
  if (_enum == E_GroupPanel::rings)
    c_items[3].f_SetItemsRings(_id, 1, true);
  else if (_enum == E_GroupPanel::braslet)
    c_items[4].f_SetItemsRings(_id, 0.98f, false);
}

void C_CharacterController::f_SetActiveChoiseFinger(bool _activ, bool _activHelp) {
  for (C_Nail* n : c_nailHand)
    if (n) {
      n->f_ActivCollider(_activ);
      n->f_ActivHelp(_activHelp);
    }
}

void C_CharacterController::f_ChoiseFinger(int _idFinger, bool) {
  f_SetActiveChoiseFinger(false, false);
  // Set before the level change, because f_SetWorkFinger and f_Done take the finger from this
  // field. Its range is checked there, not here.
  m_idFinger = _idFinger;
  C_TouchController::f_DoneTouch(false);
  C_GameManenger::f_ChoiseLevel(E_Levels::workFinger);
}

void C_CharacterController::f_SetMat() {
  if (m_idMat < 0) return;
  if (m_idMat >= int(ms_matSprite.size())) {
    // A scene without mat renderers has nothing to show, so an id without a picture is reported
    // only when renderers exist.
    if (!ms_mat.empty()) eng::logError("C_CharacterController: no mat %d", m_idMat);
    return;
  }
  for (eng::SpriteRenderer* r : ms_mat)
    if (r) r->sprite = ms_matSprite[size_t(m_idMat)];
}

// Choosing a mat also stores it in the settings; f_Init uses the overload without an id, so
// loading does not write the value back.
void C_CharacterController::f_SetMat(int _idMat) {
  if (_idMat < 0) return;  // the "nothing" id changes no mat and stores nothing
  m_idMat = _idMat;
  C_PlayerPrefs::f_SetMat(_idMat);
  f_SetMat();
}

}  // namespace salon
