/*
 * Puts the client's hand, or the enlarged finger, on the table. Each f_Activ takes its pictures
 * from the shared hand model first, then place sets the pose and, for a moving entrance, starts
 * IEActiv to slide the object up from local y -3. The shadow shifts sideways with the lift and
 * comes back as the hand lands. IEActiv reads m_donePos, so the resting height has to be set
 * before the slide starts.
 */
#include "game/hand/c_hand.h"

#include "game/flow/c_curve.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_nail.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace salon {
namespace {

void setShadowX(eng::Object* shadow, float x) {
  if (!shadow) return;
  eng::Vec3 p = shadow->transform().localPosition();
  shadow->transform().setLocalPosition({x, p.y, p.z});
}

}  // namespace

void C_Hand::f_Init() {
  if (mt_trans) mt_trans->setActive(false);
}

void C_Hand::f_SetSprite() {
  if (ms_sr && C_CharacterController::_get) ms_sr->sprite = C_CharacterController::_get->f_GetHand();
}

void C_Hand::place(float _y, float _scale, bool _muve) {
  if (!mt_trans) return;
  eng::Transform& t = mt_trans->transform();
  t.setLocalPosition({0, _muve ? -3.f : _y, t.localPosition().z});
  t.setLocalScale({_scale, _scale, 1});
  setShadowX(mt_shadow, _muve ? 0.1f : 0.02f);
  mt_trans->setActive(true);
  if (_muve) {
    // An earlier slide is stopped first, or two routines would write the same position each frame.
    stopRoutine("IEActiv");
    startRoutine(IEActiv(), "IEActiv");
  }
}

void C_Hand::f_Activ(bool _muve) {
  f_SetSprite();
  place(m_donePos, 1, _muve);
}

eng::Routine C_Hand::IEActiv() {
  // Both curves are given the rest values that place uses, m_donePos and 0.02, so a slide and a
  // direct placement agree.
  eng::Curve y = C_Curve::f_GetCurve(-3, -0.8f, m_donePos, 0.7f);
  eng::Curve shadow = C_Curve::f_GetCurve(0.1f, 0.1f, 0.02f, 0.7f);
  float step = 0;
  while (step < 1) {
    step += eng::time().dt();
    if (mt_trans) {
      eng::Transform& t = mt_trans->transform();
      t.setLocalPosition({0, y.evaluate(step), t.localPosition().z});
    }
    setShadowX(mt_shadow, shadow.evaluate(step));
    co_await eng::nextFrame();
  }
}

// Leaves the object in the lifted starting pose without starting a slide; scale and picture stay
// as they were.
void C_Hand::f_ActivFinger() {
  if (!mt_trans) return;
  eng::Transform& t = mt_trans->transform();
  t.setLocalPosition({0, -3, t.localPosition().z});
  setShadowX(mt_shadow, 0.1f);
  mt_trans->setActive(true);
}

void C_Finger::f_SetSprite() {
  auto* model = C_CharacterController::_get;
  if (!model) return;
  int client = model->m_idCharacter;
  if (ms_sr) {
    // An unknown client is logged and keeps the previous finger picture, while the nail below is
    // still updated.
    if (client >= 0 && client < int(ms_sprite.size()))
      ms_sr->sprite = ms_sprite[size_t(client)];
    else
      eng::logError("C_Finger: no finger picture for client %d", client);
  }
  if (c_nail) {
    auto nail = model->f_GetNail();
    c_nail->f_SetNailForm(nail[0], nail[1], nail[2]);
  }
}

void C_Finger::f_Activ(bool _muve) {
  f_SetSprite();
  S_PosAndScaleFinger info;
  int form = C_CharacterController::_get ? C_CharacterController::_get->m_idForm : 0;
  // A shape without an entry falls back to the struct's defaults, scale 1 and height -1.
  if (form >= 0 && form < int(c_info.size()))
    info = c_info[size_t(form)];
  else
    eng::logError("C_Finger: no place for nail shape %d", form);
  // Stored before place, because the slide ends at m_donePos and not at the height passed in.
  m_donePos = info.m_pos;
  place(info.m_pos, info.m_scale, _muve);
}

}  // namespace salon
