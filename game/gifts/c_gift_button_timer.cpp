/*
 * Drives the HUD gift button, which shows the time left and then pulses once the gift is due.
 * m_done separates the two states: while it is false, update() polls the controller's timer; once
 * true, IEDone owns the scale. f_Refresh returns the button to counting after a collection.
 */
#include "game/gifts/c_gift_button_timer.h"

#include "game/flow/c_curve.h"
#include "game/gifts/c_gift_controller.h"
#include "platform/core/world.h"
#include "platform/render/text_mesh.h"

namespace salon {

void C_GiftButtonTimer::f_Init() {
  stopAllRoutines();
  if (mg_progress) mg_progress->setActive(true);
  m_done = false;
  A_ActivObj::f_Init();
}

void C_GiftButtonTimer::f_Activ(bool _activ) {
  C_GiftController* g = C_GiftController::_get;
  // Showing is refused without a controller or when every gift is collected; hiding goes through
  // regardless.
  if (_activ && (!g || !g->f_CheckDone())) return;
  if (g) m_done = g->f_GetGift().m_activ;
  if (mg_progress) mg_progress->setActive(!m_done);
  if (!m_done && mt_text && g) mt_text->setText(g->f_GetTime());
  if (!_activ) stopRoutine("IEDone");  // the pulse and the pop-out would both drive the scale
  A_ActivObj::f_Activ(_activ);
}

void C_GiftButtonTimer::f_DoneActiv() {
  if (m_done) startRoutine(IEDone(), "IEDone");
}

eng::Routine C_GiftButtonTimer::IEDone() {
  for (;;) {
    f_ActivCollider(true);
    // Starting from the current scale avoids a jump when the pulse takes over from an unfinished
    // pop-in.
    eng::Curve c = C_Curve::f_GetCurve(trans().localScale().x, 1.2f, 1, 0.5f);
    float step = 0;
    while (step < 1) {
      step += 2 * eng::time().dt();
      float v = c.evaluate(step);
      trans().setLocalScale({v, v, 1});
      co_await eng::nextFrame();
    }
  }
}

void C_GiftButtonTimer::f_Refresh() {
  C_GiftController* g = C_GiftController::_get;
  if (!object().activeSelf() || !g) return;
  if (!g->f_CheckDone()) {
    f_Activ(false);
    return;
  }
  // Still pulsing for a gift that is unlocked, or already counting: nothing to change.
  if (!m_done || g->f_GetGift().m_activ) return;
  m_done = false;
  stopRoutine("IEDone");
  trans().setLocalScale({1, 1, 1});
  if (mg_progress) mg_progress->setActive(true);
}

void C_GiftButtonTimer::update() {
  C_GiftController* g = C_GiftController::_get;
  if (m_done || !g) return;
  if (g->f_CheckTimer()) {
    m_done = true;
    if (mg_progress) mg_progress->setActive(false);
    // A pop-in still running would fight the pulse over the scale.
    stopAllRoutines();
    startRoutine(IEDone(), "IEDone");
  }
  if (mt_text) mt_text->setText(g->f_GetTime());
}

}  // namespace salon
