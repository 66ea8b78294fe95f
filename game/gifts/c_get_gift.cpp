/*
 * Plays the opening of a gift. C_GetGift checks the day, darkens the background and hands the box
 * its sprites and a callback; the box pops in, pulses and waits for a tap. The tap throws off the
 * lid and runs the callback, which sends the pictures out one after another and finally pops in
 * the close button. The f_Init methods stop all routines and hide their objects, so the scene can
 * be played again for another day.
 */
#include "game/gifts/c_get_gift.h"

#include "game/flow/c_curve.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/gifts/c_button_gift.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

// ---------------------------------------------------------------- C_GiftBox

void C_GiftBox::f_Init() {
  stopAllRoutines();
  for (eng::Object* p : mg_particle)
    if (p) p->setActive(false);
  // The lid flew off to the box's parent last time; it belongs on the box.
  if (mt_transTop && mt_trans && mt_transTop->parent() != mt_trans) mt_transTop->setParent(mt_trans, false);
  object().setActive(false);
}

// The callback is kept until the tap in f_Down, so whatever it captures must still exist then.
void C_GiftBox::f_SetUsed(eng::SpritePtr _top, eng::SpritePtr _bottom, std::function<void()> _activImage) {
  mf_activImage = std::move(_activImage);
  if (ms_top) ms_top->sprite = std::move(_top);
  if (ms_bottom) ms_bottom->sprite = std::move(_bottom);
  // The height -0.3 is also where the drop in IEWork starts; change both together or the box jumps
  // when tapped.
  trans().setLocalPosition({0, -0.3f, 0});
  trans().setLocalScale({0, 0, 1});
  if (mt_transTop) {
    // The lid goes back under the box first, because the local position, rotation and scale set
    // below are meant relative to it.
    if (mt_trans) mt_transTop->setParent(mt_trans, false);
    mt_transTop->transform().setLocalPosition({0, 0.43f, -0.2f});
    mt_transTop->transform().setLocalEuler({0, 0, 0});
    mt_transTop->transform().setLocalScale({1, 1, 1});
  }
  // The pop-in scales trans() while the pulse scales transform(); resetting this one removes the
  // size left by a pulse that a tap cut short.
  transform().setLocalScale({1, 1, 1});
  object().setActive(true);
  stopAllRoutines();
  startRoutine(IEActiv(), "IEActiv");
}

eng::Routine C_GiftBox::IEActiv() {
  C_Sound::f_Clik(3);
  // The box takes no taps until it has fully popped in, after about a third of a second.
  f_ActivCollider(false);
  eng::Curve c = C_Curve::f_GetActivScale();
  float step = 0;
  while (step < 1) {
    step += 3 * eng::time().dt();
    float v = c.evaluate(step);
    trans().setLocalScale({v, v, 1});
    co_await eng::nextFrame();
  }
  if (mt_transTop) mt_transTop->transform().setLocalScale({1, 1, 1});
  f_ActivCollider(true);
  startRoutine(IEWait(), "IEWait");
}

// Never ends by itself: one pulse takes about a second, and f_Down or f_Init stops it.
eng::Routine C_GiftBox::IEWait() {
  for (;;) {
    eng::Curve c = C_Curve::f_GetCurve(1, 1.1f, 1, 0.5f);
    float step = 0;
    while (step < 1) {
      step += eng::time().dt();
      float v = c.evaluate(step);
      transform().setLocalScale({v, v, 1});
      co_await eng::nextFrame();
    }
  }
}

I_Touch* C_GiftBox::f_Down(eng::Vec2) {
  C_Sound::f_Clik(0);
  // Ends the pulse before the opening starts. Switching the collider off keeps a second tap from
  // opening the box twice.
  stopAllRoutines();
  f_ActivCollider(false);
  startRoutine(IEWork(), "IEWork");
  return this;
}

eng::Routine C_GiftBox::IEWork() {
  eng::Curve boxY = C_Curve::f_GetCurve(-0.3f, -0.5f);
  eng::Curve lidX, lidY;
  eng::Curve lidRot = C_Curve::f_GetCurve(0, -135);
  float lidZ = 0;
  if (mt_transTop) {
    // The lid leaves the box so that it does not follow the box's drop. Its position is read after
    // the move, so the flight curves start from coordinates in the new parent's space.
    mt_transTop->setParent(object().parent() ? object().parent() : &object(), true);
    eng::Vec3 p = mt_transTop->transform().localPosition();
    lidX = C_Curve::f_GetCurve(p.x, 2);
    lidY = C_Curve::f_GetCurve(p.y, -0.1f);
    lidZ = p.z;
  }
  // Runs as the lid starts to fly, so the pictures come out during the half-second opening rather
  // than after it.
  if (mf_activImage) mf_activImage();
  for (eng::Object* p : mg_particle)
    if (p) p->setActive(true);
  C_Sound::f_Clik(4);
  static const int voices[] = {5, 6, 7};
  // The upper bound is excluded, so the index is 0, 1 or 2.
  C_Sound::f_Character(voices[eng::random::range(0, 3)]);
  float step = 0;
  while (step < 1) {
    step += 2 * eng::time().dt();
    trans().setLocalPosition({0, boxY.evaluate(step), 0});
    if (mt_transTop) {
      mt_transTop->transform().setLocalPosition({lidX.evaluate(step), lidY.evaluate(step), lidZ});
      mt_transTop->transform().setLocalEuler({0, 0, lidRot.evaluate(step)});
    }
    co_await eng::nextFrame();
  }
}

// ---------------------------------------------------------------- C_ImageGiftMuve

void C_ImageGiftMuve::f_Init() {
  stopAllRoutines();
  trans().setLocalScale({0, 0, 1});
  trans().setLocalEuler({0, 0, 0});
  trans().setLocalPosition({0, -1, 0});
  object().setActive(false);
}

void C_ImageGiftMuve::f_Activ(eng::SpritePtr _sprite) {
  if (ms_sr) ms_sr->sprite = std::move(_sprite);
  object().setActive(true);
  stopAllRoutines();
  startRoutine(IEActiv(), "IEActiv");
}

// Flies to the authored place while growing, then turns to the authored angle; each part takes
// about a third of a second. Hovering is awaited inside this same routine, so stopping it also
// stops the hover.
eng::Routine C_ImageGiftMuve::IEActiv() {
  eng::Vec3 from = trans().localPosition();
  eng::Curve x = C_Curve::f_GetCurve(from.x, m_posDone.x);
  eng::Curve y = C_Curve::f_GetCurve(from.y, m_posDone.y);
  eng::Curve s = C_Curve::f_GetCurve(0, 1.1f, 1, 0.7f);
  float step = 0;
  while (step < 1) {
    step += 3 * eng::time().dt();
    float v = s.evaluate(step);
    trans().setLocalPosition({x.evaluate(step), y.evaluate(step), 0});
    trans().setLocalScale({v, v, 1});
    co_await eng::nextFrame();
  }
  eng::Curve r = C_Curve::f_GetCurve(0, m_rotate);
  step = 0;
  while (step < 1) {
    step += 3 * eng::time().dt();
    trans().setLocalEuler({0, 0, r.evaluate(step)});
    co_await eng::nextFrame();
  }
  co_await IEWait();
}

// Each target lies within 0.01 of m_posDone, not of the current position, so the small moves never
// add up to a drift. One move takes about 5 seconds and starts where the last one ended.
eng::Routine C_ImageGiftMuve::IEWait() {
  for (;;) {
    eng::Vec3 from = trans().localPosition();
    eng::Curve x = C_Curve::f_GetCurve(from.x, m_posDone.x + eng::random::range(-0.01f, 0.01f));
    eng::Curve y = C_Curve::f_GetCurve(from.y, m_posDone.y + eng::random::range(-0.01f, 0.01f));
    float step = 0;
    while (step < 1) {
      step += 0.2f * eng::time().dt();
      trans().setLocalPosition({x.evaluate(step), y.evaluate(step), from.z});
      co_await eng::nextFrame();
    }
  }
}

void C_ShineGift::update() {
  eng::Vec3 e = transform().localEuler();
  // Scaling by the frame time keeps the turn independent of frame rate: 20 degrees per second is a
  // full turn in 18 seconds.
  transform().setLocalEuler({e.x, e.y, e.z - m_speed * eng::time().dt()});
}

// ---------------------------------------------------------------- C_GetGift

void C_GetGift::f_Init() {
  stopAllRoutines();
  object().setActive(false);
  if (c_button) c_button->f_Init();
  if (ms_bg) ms_bg->color = {0, 0, 0, 0};
  for (C_ImageGiftMuve* i : c_image)
    if (i) i->f_Init();
  if (c_box) c_box->f_Init();
}

// Expects touch to be locked by the caller, so an id without pictures has to unlock it before
// giving up. The id kept in m_id is used later by IEImageWork, which relies on this range check.
void C_GetGift::f_ActivGifts(int _id) {
  if (_id < 0 || _id >= int(c_info.size())) {
    eng::logError("gifts: no pictures for day %d", _id);
    C_TouchController::f_DoneTouch(true);
    return;
  }
  if (ms_bg) ms_bg->color = {0, 0, 0, 0.5f};
  m_id = _id;
  object().setActive(true);
  if (c_box) c_box->f_SetUsed(c_info[size_t(_id)].ms_boxTop, c_info[size_t(_id)].ms_boxBottom, [this] { f_SetImageWork(); });
}

// Skips the reset when the scene is not showing.
void C_GetGift::f_Diactiv() {
  if (object().activeSelf()) f_Init();
}

void C_GetGift::f_SetImageWork() {
  stopRoutine("IEImageWork");
  startRoutine(IEImageWork(), "IEImageWork");
}

// Pairs pictures with slots by index: slots beyond the day's pictures stay hidden but still cost
// 0.1 seconds, and surplus pictures are not shown. With 5 slots the close button comes 0.5 seconds
// after the first picture.
eng::Routine C_GetGift::IEImageWork() {
  const std::vector<eng::SpritePtr>& pictures = c_info[size_t(m_id)].ms_imageSprite;
  for (size_t i = 0; i < c_image.size(); ++i) {
    if (c_image[i] && i < pictures.size()) c_image[i]->f_Activ(pictures[i]);
    co_await eng::seconds(0.1f);
  }
  if (c_button) c_button->f_Activ();
}

}  // namespace salon
