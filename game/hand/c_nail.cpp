/*
 * Dresses a nail in its layered pictures and fits its touch and drop areas to the base shape. The
 * nail on the hand replaces the given colour layer with its own finger's stored picture and
 * rebuilds the stored decor as child objects, which it tracks in three lists so they can be
 * removed again. A tap passes the finger id to the registered listener or, without one, to the
 * hand model.
 */
#include "game/hand/c_nail.h"

#include "game/care/c_target.h"
#include "game/flow/c_sound.h"
#include "game/hand/c_character_controller.h"
#include "platform/core/world.h"

namespace salon {

void C_Nail::f_SetNailForm(const eng::SpritePtr& _bg, const eng::SpritePtr& _color, const eng::SpritePtr& _blesk) {
  if (ms_bgNail) ms_bgNail->sprite = _bg;
  if (ms_colorNail) ms_colorNail->sprite = _color;
  if (ms_bleskNail) ms_bleskNail->sprite = _blesk;
  if (ms_mask) ms_mask->sprite = _bg;
  // Without a base picture the layers are still cleared, but the touch and drop areas keep their
  // previous size.
  if (!_bg) return;
  eng::Vec2 s = _bg->size();
  if (mc_collider) {
    mc_collider->size = s;
    mc_collider->offset = {0, s.y / 2};
  }
  if (c_drop && c_drop->mc_collider) {
    // A base of 2 by 3 gives a drop area of 1.6 by 2.7 centred at height 1.5, so it spans 0.15 to
    // 2.85.
    c_drop->mc_collider->size = {s.x * kDropShare.x, s.y * kDropShare.y};
    c_drop->mc_collider->offset = {0, s.y / 2};
  }
}

C_NailHand::~C_NailHand() = default;

// One listener is shared by the nails of the whole hand; an empty function means nobody is
// registered.
std::function<void(int)>& C_NailHand::choiseFinger() {
  static std::function<void(int)> f;
  return f;
}

void C_NailHand::clearDecor() {
  for (auto* list : {&l_whiteStick, &l_colorStick, &l_jewelryStick}) {
    for (eng::Object* o : *list) {
      o->setActive(false);  // gone from this frame's picture already
      o->destroy();
    }
    // The lists must not keep pointers to destroyed objects, or the next clear would touch them
    // again.
    list->clear();
  }
}

void C_NailHand::f_Init() {
  clearDecor();
  f_ActivCollider(false);
  f_ActivHelp(false);
}

void C_NailHand::f_SetNailForm(const eng::SpritePtr& _bg, const eng::SpritePtr& _color, const eng::SpritePtr& _blesk) {
  eng::SpritePtr stored;
  // The lookup uses this nail's own finger id, not the model's current finger, so each nail keeps
  // its own colour.
  if (auto* model = C_CharacterController::_get) stored = model->f_GetSprite(model->m_idForm, m_idFinger);
  C_Nail::f_SetNailForm(_bg, stored ? stored : _color, _blesk);
}

void C_NailHand::buildDecor(const std::vector<S_ItemsDecorInfo>& _info, bool _masked, std::vector<eng::Object*>& _out) {
  for (const S_ItemsDecorInfo& i : _info) {
    // Being a child of the nail, the piece can take the stored local position, scale and rotation
    // unchanged.
    eng::Object* o = world().create("Decor", &trans().object());
    o->setLayer(object().layer());
    eng::Transform& t = o->transform();
    t.setLocalPosition(i.m_pos);
    t.setLocalScale({i.m_scale, i.m_scale, 1});
    t.setLocalEuler({0, 0, i.m_rotation});
    auto* r = o->add<eng::SpriteRenderer>();
    r->sprite = i.ms_sprite;
    r->color = i.mc_color;
    r->maskInteraction = _masked ? eng::MaskInteraction::visibleInsideMask : eng::MaskInteraction::none;
    _out.push_back(o);
  }
}

void C_NailHand::f_SetNailDecor(const std::vector<S_ItemsDecorInfo>& _infoWhite,
                                const std::vector<S_ItemsDecorInfo>& _infoColor,
                                const std::vector<S_ItemsDecorInfo>& _infoJewelry) {
  // Old pieces go first, so a repeated call replaces the decor instead of stacking a second set on
  // it.
  clearDecor();
  buildDecor(_infoWhite, true, l_whiteStick);
  buildDecor(_infoColor, true, l_colorStick);
  buildDecor(_infoJewelry, false, l_jewelryStick);
}

void C_NailHand::f_ActivHelp(bool _activ) {
  if (!mp_particle) return;
  mp_particle->emission.enabled = _activ;
  // Switching the hint off stops new sparkles but does not clear those already in the air.
  if (_activ && mp_particle->activeAndEnabled()) mp_particle->play();
}

I_Touch* C_NailHand::f_Down(eng::Vec2) {
  C_Sound::f_Clik(15);
  // The listener takes precedence, and the model is not told as well; with neither, the tap just
  // makes its sound.
  if (choiseFinger())
    choiseFinger()(m_idFinger);
  else if (auto* model = C_CharacterController::_get)
    model->f_ChoiseFinger(m_idFinger, false);
  return this;
}

}  // namespace salon
