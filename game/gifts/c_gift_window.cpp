/*
 * Opens and closes the calendar window and reveals its tiles. f_Activ starts IEActiv, which locks
 * touch, animates the panel's scale and the background's dimming, then unlocks touch. Opening also
 * starts IEActivBonus, which reads the current gift from the controller and sets up the day tiles;
 * closing ends in f_Init, which hides the object again. The object's active flag serves as the
 * open state.
 */
#include "game/gifts/c_gift_window.h"

#include "game/flow/c_curve.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/gifts/c_button_gift.h"
#include "game/gifts/c_gift_controller.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

void C_GiftWindow::f_Init() {
  stopAllRoutines();
  object().setActive(false);
  for (C_ButtonGift* b : c_bonus)
    if (b) b->f_Init();
  if (ms_back) ms_back->color = {0, 0, 0, 0};
  if (mt_window) mt_window->transform().setLocalScale({0, 0, 1});
}

// The object stays active until the closing animation has finished, so a request to open during
// closing is dropped here.
void C_GiftWindow::f_Activ(bool _activ, bool _getGift) {
  if (_activ == object().activeSelf()) return;
  C_Sound::f_Clik(2);
  object().setActive(true);
  stopRoutine("IEActiv");
  startRoutine(IEActiv(S_WindowActiv(_activ, _getGift)), "IEActiv");
}

eng::Routine C_GiftWindow::IEActiv(S_WindowActiv _info) {
  C_TouchController::f_DoneTouch(false);
  eng::Curve scale = _info.m_activ ? C_Curve::f_GetActivScale() : C_Curve::f_GetCurve(1, 0);
  eng::Curve alpha = _info.m_activ ? C_Curve::f_GetCurve(0, 0.6f) : C_Curve::f_GetCurve(0.6f, 0);
  if (_info.m_activ) {
    stopRoutine("IEActivBonus");
    startRoutine(IEActivBonus(), "IEActivBonus");
  }
  float step = 0;
  while (step < 1) {
    // At 3 units per second the animation takes about a third of a second; the last pass evaluates
    // the curves at 1 or slightly beyond.
    step += 3 * eng::time().dt();
    float s = scale.evaluate(step);
    if (ms_back) ms_back->color = {0, 0, 0, alpha.evaluate(step)};
    if (mt_window) mt_window->transform().setLocalScale({s, s, 1});
    co_await eng::nextFrame();
  }
  C_TouchController::f_DoneTouch(true);
  if (!_info.m_activ) f_Init();
}

eng::Routine C_GiftWindow::IEActivBonus() {
  if (c_bonus.empty()) co_return;
  S_GiftsInfoBlock g = C_GiftController::_get ? C_GiftController::_get->f_GetGift() : S_GiftsInfoBlock{};
  // The bound leaves out the close button. With m_id 2, tiles 0 and 1 appear at once as collected,
  // tile 2 shows its own flags, and the later ones follow 0.1 s apart.
  for (int a = 0; a + 1 < int(c_bonus.size()); ++a) {
    C_ButtonGift* b = c_bonus[size_t(a)];
    if (!b) continue;
    if (a < g.m_id) {
      b->f_SetWork(true, true);
      b->f_Activ();
    } else if (a == g.m_id) {
      b->f_SetWork(g.m_activ, g.m_giftsDone);
      b->f_Activ();
    } else {
      b->f_SetWork(false, false);
      b->f_Activ();
      co_await eng::seconds(0.1f);
    }
  }
  if (C_ButtonGift* close = c_bonus.back()) close->f_Activ();
}

C_ButtonGift* C_GiftWindow::tile(int _id) const {
  // The last element is the close button, not a day.
  if (_id < 0 || _id + 1 >= int(c_bonus.size())) {
    eng::logError("gifts: the window has no tile for day %d", _id);
    return nullptr;
  }
  return c_bonus[size_t(_id)];
}

void C_GiftWindow::f_SetTime(const std::string& _time, int _idGift, int _value) {
  if (C_ButtonGift* b = tile(_idGift)) b->f_SetTime(_time, _value);
}

void C_GiftWindow::f_SetTime(int _idGift) {
  if (C_ButtonGift* b = tile(_idGift)) b->f_SetTime();
}

}  // namespace salon
