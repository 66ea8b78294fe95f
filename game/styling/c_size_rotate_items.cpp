/*
 * Shows two slider knobs for a limited time and turns their positions into the scale and rotation
 * of a decor item. Opening or using the panel refills a countdown that update() runs down, and at
 * zero the panel fades out and ends in f_Init. Values travel both ways through curves:
 * f_SetStartWork places the knobs from an item's values, and a dragged knob calls f_Work, which
 * sends the new value to the hand model.
 */
#include "game/styling/c_size_rotate_items.h"

#include <algorithm>

#include "game/flow/c_curve.h"
#include "game/hand/c_character_controller.h"
#include "platform/core/world.h"

namespace salon {

C_SizeRotateItems* C_SizeRotateItems::_get = nullptr;

C_SizeRotateItems::~C_SizeRotateItems() {
  if (_get == this) _get = nullptr;
}

void C_SizeRotateItems::f_Init() {
  if (!_get) _get = this;
  m_work = false;
  stopRoutine("IEActiv");
  for (C_ButtonSizeFrameItems* b : c_button)
    if (b) b->f_Init();
  f_SetColorFrame(0);
  object().setActive(false);
}

void C_SizeRotateItems::f_Activ(bool _activ) {
  // Returning here matters because the code below activates the object even for a hide, which
  // would make a hidden panel appear just to fade out.
  if (!_activ && !object().activeSelf()) {
    m_work = false;
    return;
  }
  m_work = true;
  m_time = kShowTime;
  object().setActive(true);
  stopRoutine("IEActiv");
  startRoutine(IEActiv(_activ), "IEActiv");
  for (C_ButtonSizeFrameItems* b : c_button)
    if (b) b->f_Activ(_activ);
}

eng::Routine C_SizeRotateItems::IEActiv(bool _activ) {
  // Starting from the current transparency lets a fade that interrupts another continue without a
  // jump; a panel reopened at 0.4 goes from 0.4 to 1.
  float from = ms_frame[0] ? ms_frame[0]->color.a : (_activ ? 0.f : 1.f);
  eng::Curve alpha = C_Curve::f_GetCurve(from, _activ ? 1.f : 0.f);
  float step = 0;
  while (step < 1) {
    step += 3 * eng::time().dt();
    f_SetColorFrame(alpha.evaluate(step));
    co_await eng::nextFrame();
  }
  if (_activ)
    f_DoneActiv();
  else
    f_Init();
}

void C_SizeRotateItems::f_DoneActiv() {
  m_time = kShowTime;
  m_work = true;
}

void C_SizeRotateItems::f_SetColorFrame(float _alpha) {
  for (eng::SpriteRenderer* r : ms_frame)
    if (r) r->color.a = _alpha;
}

void C_SizeRotateItems::update() {
  if (!m_work) return;
  m_time -= eng::time().dt();
  if (m_time > 0) return;
  f_Activ(false);
  // Has to come after f_Activ(false), which switches the countdown on again even when hiding.
  m_work = false;
}

void C_SizeRotateItems::f_SetStartWork(float _scale, float _rotate) {
  if (c_button[0]) c_button[0]->f_ActivPos(ac_scalePos.evaluate(_scale));
  if (c_button[1]) c_button[1]->f_ActivPos(ac_rotatePos.evaluate(_rotate));
}

void C_SizeRotateItems::f_Work(float _pos, bool _scale) {
  m_time = kShowTime;
  C_CharacterController* model = C_CharacterController::_get;
  if (!model) return;
  if (_scale)
    model->f_SetScale(ac_scale.evaluate(_pos));
  else
    model->f_SetRotate(ac_rotate.evaluate(_pos));
}

// Knob

void C_ButtonSizeFrameItems::f_Init() {
  hiding_ = false;
  A_ActivObj::f_Init();
}

void C_ButtonSizeFrameItems::f_Activ(bool _activ) {
  // Deactivating stops the pop-out, so the pop-in below runs from the start.
  if (_activ && hiding_) object().setActive(false);
  // Remembers a pop-out only if the knob was visible, so a later show knows whether there is one
  // to cut short.
  hiding_ = !_activ && object().activeSelf();
  A_ActivObj::f_Activ(_activ);
}

void C_ButtonSizeFrameItems::f_ActivPos(float _pos) {
  float x = std::clamp(_pos, -C_SizeRotateItems::kKnobRange, C_SizeRotateItems::kKnobRange);
  transform().setLocalPosition({x, 0, -0.01f});
}

I_Touch* C_ButtonSizeFrameItems::f_Down(eng::Vec2) { return this; }

void C_ButtonSizeFrameItems::f_Drag(eng::Vec2 _pos) {
  eng::Transform& t = transform();
  eng::Vec3 at = t.position();
  // The size slider stands upright, so the finger's world y moves that knob along its own local x;
  // both knobs can then share the clamp below. A local x of 0.55 becomes 0.4, and resetting y to 0
  // keeps the knob on the track.
  t.setPosition(m_scale ? eng::Vec3{at.x, _pos.y, at.z} : eng::Vec3{_pos.x, at.y, at.z});
  float x = std::clamp(t.localPosition().x, -C_SizeRotateItems::kKnobRange, C_SizeRotateItems::kKnobRange);
  t.setLocalPosition({x, 0, -0.01f});
  if (c_sizeRotateItems) c_sizeRotateItems->f_Work(x, m_scale);
}

}  // namespace salon
