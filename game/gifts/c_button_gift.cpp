/*
 * Animates and switches the calendar's buttons, day tiles and small gift pictures. A button pops
 * in through a named routine and then calls f_DoneActiv; a tap locks touch, plays a bounce and
 * ends in f_DoneClik, which hands over to the gift controller or unlocks touch. Day tiles override
 * these two steps to start their pictures and to collect their gift. Stopping a routine by name
 * before restarting it keeps two tweens from driving one scale.
 */
#include "game/gifts/c_button_gift.h"

#include "game/flow/c_curve.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/gifts/c_gift_controller.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace salon {
namespace {

// One scale tween on a transform: step += speed * dt, scale (v, v, 1).
eng::Routine scaleOn(eng::Transform& t, eng::Curve c, float speed) {
  // The curve is held by value, so it lives as long as the routine, but the transform is a
  // reference and must outlive it. At speed 4 the tween lasts about 0.25 seconds. The last step
  // can pass 1, so the curve is also evaluated slightly beyond its end.
  float step = 0;
  while (step < 1) {
    step += speed * eng::time().dt();
    float v = c.evaluate(step);
    t.setLocalScale({v, v, 1});
    co_await eng::nextFrame();
  }
}

}  // namespace

void C_ButtonGift::f_Init() {
  stopAllRoutines();
  object().setActive(false);
  trans().setLocalScale({0, 0, 1});
}

void C_ButtonGift::f_Activ() {
  C_Sound::f_Clik(1);
  object().setActive(true);
  stopRoutine("IEActiv");
  startRoutine(IEPopIn(), "IEActiv");
}

eng::Routine C_ButtonGift::IEPopIn() {
  co_await scaleOn(trans(), C_Curve::f_GetActivScale(), 4);
  f_DoneActiv();
}

void C_ButtonGift::f_Activ(const S_GiftsInfoBlock& _info) {
  // The look is set before the pop-in, so the tile never appears in its former state.
  f_SetWork(_info.m_activ, _info.m_giftsDone);
  f_Activ();
}

I_Touch* C_ButtonGift::f_Down(eng::Vec2) {
  stopRoutine("IEClik");
  startRoutine(IEClik(), "IEClik");
  return this;
}

eng::Routine C_ButtonGift::IEClik() {
  C_Sound::f_Clik(0);
  C_TouchController::f_DoneTouch(false);
  co_await scaleOn(trans(), C_Curve::f_GetCurve(0.9f, 1.1f, 1, 0.5f), 4);
  f_DoneClik();
}

// Both branches deal with the lock taken in IEClik; without a controller nobody else would release
// it.
void C_ButtonGift::f_DoneClik() {
  if (C_GiftController::_get)
    C_GiftController::_get->f_ClikWindowClose();
  else
    C_TouchController::f_DoneTouch(true);
}

// ---------------------------------------------------------------- C_ProgressGift

void C_ProgressGift::f_Init(const std::string& _day) {
  m_day = _day;
  if (mt_text) mt_text->setText(_day);
  if (mg_progress) mg_progress->setActive(false);
  if (mt_progress) mt_progress->transform().setLocalScale({0, 1, 1});
  if (mg_done) mg_done->setActive(false);
  if (ms_mask) ms_mask->setEnabled(false);
}

// Exactly one of the countdown display and the done mark is shown. Unlocking also puts the day
// label back, because f_SetTime writes the countdown into the same text.
void C_ProgressGift::f_SetDone(bool _done) {
  if (mg_progress) mg_progress->setActive(!_done);
  if (ms_mask) ms_mask->setEnabled(!_done);
  if (mg_done) mg_done->setActive(_done);
  if (_done && mt_text) mt_text->setText(m_day);
}

void C_ProgressGift::f_SetTime(const std::string& _time, int _value) {
  if (mt_text) mt_text->setText(_time);
  // The value is used directly as the x scale: 5 waited hours give a bar 5 units wide.
  if (mt_progress) mt_progress->transform().setLocalScale({float(_value), 1, 1});
}

// ---------------------------------------------------------------- C_GiftsWait

void C_GiftsWait::f_Init() {
  stopAllRoutines();
  m_work = false;
  object().setActive(false);
  transform().setLocalScale({0, 0, 1});
}

void C_GiftsWait::f_Activ() {
  object().setActive(true);
  stopRoutine("IEActiv");
  startRoutine(IEActiv(), "IEActiv");
}

eng::Routine C_GiftsWait::IEActiv() {
  // Holds update() off during the pop-in, since both set the scale; f_Reset turns it on
  // afterwards.
  m_work = false;
  co_await scaleOn(transform(), C_Curve::f_GetActivScale(), 3);
  f_Reset();
}

// Draws a new swing and pace for each breath, so neighbouring pictures drift out of step. A speed
// of 0.2 to 0.4 makes one breath last 5 to 2.5 seconds.
void C_GiftsWait::f_Reset() {
  ac_work = C_Curve::f_GetCurve(1, eng::random::range(0.95f, 1.05f), 1, 0.5f);
  m_speed = eng::random::range(0.2f, 0.4f);
  m_time = 0;
  m_work = true;
}

void C_GiftsWait::update() {
  if (!m_work) return;
  m_time += m_speed * eng::time().dt();
  if (m_time > 1) f_Reset();
  float v = ac_work.evaluate(m_time);
  transform().setLocalScale({v, v, 1});
}

// ---------------------------------------------------------------- C_BonusWindow

void C_BonusWindow::setMask(bool on) {
  if (ms_mask) ms_mask->setEnabled(on);
}

void C_BonusWindow::f_Init() {
  C_ButtonGift::f_Init();
  for (C_GiftsWait* g : c_gifts)
    if (g) g->f_Init();
  if (c_progress) c_progress->f_Init(ms_name);
}

void C_BonusWindow::f_DoneActiv() {
  stopRoutine("IEDoneActiv");
  startRoutine(IEDoneActiv(), "IEDoneActiv");
}

// Starts the pictures 0.1 seconds apart; an empty slot still takes its turn in the delay.
eng::Routine C_BonusWindow::IEDoneActiv() {
  for (C_GiftsWait* g : c_gifts) {
    if (g) g->f_Activ();
    co_await eng::seconds(0.1f);
  }
}

// Only an unlocked, uncollected day can be collected; a tap on another tile just gives touch back.
void C_BonusWindow::f_DoneClik() {
  if (m_work && C_GiftController::_get)
    C_GiftController::_get->f_SetClikGift(int(e_enum));
  else
    C_TouchController::f_DoneTouch(true);
}

// Resets to the locked look first, then builds on it. Locked: sprite 0, no light. Unlocked: sprite
// 1, light, mask, and m_work set. Collected: sprite 1 with the check mark, and m_work stays false
// so it cannot be collected again.
void C_BonusWindow::f_SetWork(bool _activ, bool _done) {
  if (mt_check) mt_check->setActive(false);
  if (mg_light) mg_light->setActive(false);
  if (ms_sr) ms_sr->sprite = ms_sprite[0];
  setMask(false);
  m_work = false;
  if (c_progress) c_progress->f_SetDone(_activ);
  if (!_activ) return;
  if (ms_sr) ms_sr->sprite = ms_sprite[1];
  if (_done) {
    if (mt_check) mt_check->setActive(true);
  } else {
    m_work = true;
    if (mg_light) mg_light->setActive(true);
    setMask(true);
  }
}

void C_BonusWindow::f_SetTime(const std::string& _time, int _value) {
  if (c_progress) c_progress->f_SetTime(_time, _value);
}

// Unlocks the tile in place while the calendar is running, giving the same state as
// f_SetWork(true, false) without a new pop-in.
void C_BonusWindow::f_SetTime() {
  if (c_progress) c_progress->f_SetDone(true);
  m_work = true;
  if (mg_light) mg_light->setActive(true);
  setMask(true);
  if (ms_sr) ms_sr->sprite = ms_sprite[1];
}

}  // namespace salon
