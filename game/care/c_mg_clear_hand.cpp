/*
 * Runs a level as a row of problems, each a group of tools that is switched on and off together.
 * Opening resets the groups and the hand, then a routine brings the hand in, lays the spots on it
 * and switches on the first group. Each later f_Click checks the current group and does nothing
 * until it is solved; then it starts the timed change to the next group or, after the last, asks
 * for the next level. m_idProblem links these steps.
 */
#include "game/care/c_mg_clear_hand.h"

#include "game/care/c_instrument.h"
#include "game/flow/c_game_manenger.h"
#include "game/flow/c_particle.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/flow/minimal_levels.h"
#include "game/hand/c_hand.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace salon {

void S_Instrument::f_Init() {
  for (C_Instrument* i : c_instrument)
    if (i) i->f_Init();
}

void S_Instrument::f_ActivInstrument(bool _activ) {
  for (C_Instrument* i : c_instrument)
    if (i) i->f_Activ(_activ);
}

bool S_Instrument::f_CheckInstrument() const {
  for (C_Instrument* i : c_instrument)
    if (i && !i->f_CheckInstrument()) return false;
  return true;
}

A_Level* C_MG_ClearHand::f_Activ() {
  for (S_Instrument& p : c_instrument) p.f_Init();
  m_idProblem = 0;
  if (c_hand) {
    c_hand->m_donePos = m_handRest;
    c_hand->f_Init();
  }
  // The spots wait with the hand, so they never show without it.
  if (mt_spots) mt_spots->setActive(false);
  if (c_mg) c_mg->m_step = 0;
  return A_Level::f_Activ();
}

eng::Routine C_MG_ClearHand::IEActiv() {
  C_Sound::f_BG(eng::random::range(1, 4));
  co_await eng::seconds(0.5f);
  if (c_hand) c_hand->f_Activ(true);
  // Started after the hand's slide, so each frame it reads the hand where the slide has put it.
  followHand();
  if (mt_spots) mt_spots->setActive(true);
  // The follow loop has no end of its own, so one left from an earlier opening is stopped before a
  // new one starts.
  stopRoutine("IEFollowHand");
  startRoutine(IEFollowHand(), "IEFollowHand");
  co_await eng::seconds(0.5f);
  if (m_idProblem < int(c_instrument.size())) c_instrument[size_t(m_idProblem)].f_ActivInstrument(true);
  C_UI::f_ActivButton(E_Button::backStart);
  C_TouchController::f_DoneTouch(true);
}

void C_MG_ClearHand::followHand() {
  if (!mt_spots || !c_hand || !c_hand->mt_trans) return;
  eng::Vec3 h = c_hand->mt_trans->transform().position();
  eng::Vec3 p = mt_spots->transform().position();
  // The spots keep their own z, so following the hand does not change their depth.
  mt_spots->transform().setPosition({h.x, h.y, p.z});
}

eng::Routine C_MG_ClearHand::IEFollowHand() {
  for (;;) {
    followHand();
    co_await eng::nextFrame();
  }
}

void C_MG_ClearHand::f_Click() {
  if (m_idProblem >= int(c_instrument.size())) return;  // already finished: one switch only
  if (!c_instrument[size_t(m_idProblem)].f_CheckInstrument()) return;
  // Moved on before the change routine waits, so a click during the change tests the next group,
  // not the solved one again. With three problems it runs 0, 1, 2, 3, and 3 means finished.
  ++m_idProblem;
  if (m_idProblem < int(c_instrument.size())) {
    startRoutine(IEChangeInstrument(), "IEChangeInstrument");
    return;
  }
  c_instrument[size_t(m_idProblem - 1)].f_ActivInstrument(false);
  C_GameManenger::f_ChoiseLevel(E_Levels::choiseFinger);
  C_Particle::f_Win();
}

eng::Routine C_MG_ClearHand::IEChangeInstrument() {
  // Read once, so the group hidden and the group shown stay a pair even if m_idProblem moves on
  // during a wait.
  int next = m_idProblem;
  co_await eng::seconds(0.2f);
  c_instrument[size_t(next - 1)].f_ActivInstrument(false);
  C_Particle::f_Win();
  co_await eng::seconds(1);
  c_instrument[size_t(next)].f_ActivInstrument(true);
}

}  // namespace salon
