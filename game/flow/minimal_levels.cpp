/*
 * Runs the simple levels, the tap targets and the choose-finger level. Each activation routine
 * starts music, pops in HUD buttons after short waits and unlocks touch last, so a tap cannot land
 * on a half-shown screen. The choose-finger level keeps its stage in m_step: at 0 it offers the
 * button that leads on, at 1 fingers can be picked. A picked finger leads to the work level, by
 * way of the clear window if that finger was used before.
 */
#include "game/flow/minimal_levels.h"

#include "game/care/c_clear_window.h"
#include "game/flow/c_curve.h"
#include "game/flow/c_game_manenger.h"
#include "game/flow/c_player_prefs.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/hand/c_nail.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace salon {

// Input opens after 0.3 + 0.35 = 0.65 seconds, which leaves the buttons time to pop in.
eng::Routine C_MinimalLevel::IEActiv() {
  C_Sound::f_BG(m_music >= 0 ? m_music : eng::random::range(1, 4));
  co_await eng::seconds(0.3f);
  for (E_Button b : m_buttons) C_UI::f_ActivButton(b);
  co_await eng::seconds(0.35f);
  C_TouchController::f_DoneTouch(true);
}

I_Touch* C_TapAction::f_Down(eng::Vec2) {
  C_TouchController::f_DoneTouch(false);
  C_Sound::f_Clik(15);
  startRoutine(IEClik(), "IEClik");
  return this;
}

// Scales relative to the size the object had when tapped, for about a third of a second, and runs
// the action only afterwards. Touch stays locked here, so the action or what it starts has to
// unlock it.
eng::Routine C_TapAction::IEClik() {
  eng::Curve x = C_Curve::f_GetCurveJele(true);
  eng::Curve y = C_Curve::f_GetCurveJele(false);
  eng::Vec3 base = transform().localScale();
  for (float step = 0; step < 1;) {
    step += 3 * eng::time().dt();
    transform().setLocalScale({base.x * x.evaluate(step), base.y * y.evaluate(step), base.z});
    co_await eng::nextFrame();
  }
  if (m_action) m_action();
}

C_MG_ChoiseFinger* C_MG_ChoiseFinger::_get = nullptr;

C_MG_ChoiseFinger::~C_MG_ChoiseFinger() {
  if (_get == this) _get = nullptr;
}

void C_MG_ChoiseFinger::f_Init() {
  if (!_get) _get = this;
  A_Level::f_Init();
}

A_Level* C_MG_ChoiseFinger::f_Activ() {
  if (c_clearWindow) c_clearWindow->f_Init();
  if (c_hand) {
    c_hand->m_donePos = m_step == 0 ? -1.f : -0.84f;
    c_hand->f_Activ(false);
  }
  if (auto* model = C_CharacterController::_get) model->f_SetActiveChoiseFinger(m_step == 1, false);
  // The hook looks _get up at call time instead of capturing this, so a call after the level is
  // destroyed does nothing.
  C_NailHand::choiseFinger() = [](int _id) {
    if (_get) _get->f_ChoiseFinger(_id);
  };
  return A_Level::f_Activ();
}

// Touch unlocks after 0.5 + 0.5 = 1 second at step 0 and after 0.5 + 0.35 = 0.85 seconds
// otherwise.
eng::Routine C_MG_ChoiseFinger::IEActiv() {
  C_Sound::f_BG(eng::random::range(1, 4));
  co_await eng::seconds(0.5f);
  C_UI::f_ActivButton(E_Button::backStart);
  if (m_step == 0) {
    co_await eng::seconds(0.5f);
    C_UI::f_ActivButton(E_Button::nextChoiseNail);
  } else {
    // Where the hand-dress tabs will pop in; the HUD button has popped in by then.
    co_await eng::seconds(0.35f);
  }
  C_TouchController::f_DoneTouch(true);
}

void C_MG_ChoiseFinger::f_Click() {
  if (m_step != 0) {
    ++m_step;
    return;
  }
  C_UI::f_DiactivButton(E_Button::nextChoiseNail);
  if (auto* model = C_CharacterController::_get) model->f_SetActiveChoiseFinger(true, true);
  C_TouchController::f_DoneTouch(true);
  m_step = 1;
}

void C_MG_ChoiseFinger::f_ChoiseFinger(int _idFinger) {
  C_TouchController::f_DoneTouch(false);
  if (auto* model = C_CharacterController::_get) {
    model->f_SetActiveChoiseFinger(false, false);
    // The finger is stored before the window or the next level opens, since both paths below
    // follow from this choice.
    model->m_idFinger = _idFinger;
  }
  C_UI::f_DiactivButtons();
  if (C_PlayerPrefs::f_GetUsedFinger(_idFinger) && c_clearWindow)
    c_clearWindow->f_Activ(true);
  else
    C_GameManenger::f_ChoiseLevel(E_Levels::workFinger);
}

void C_MG_ChoiseFinger::f_ClearClikButton(bool _clear) {
  if (c_clearWindow) c_clearWindow->f_Activ(false);
  if (_clear) {
    C_GameManenger::f_ChoiseLevel(E_Levels::workFinger);
    return;
  }
  // Declining to clear restores what f_ChoiseFinger switched off: finger picking, the back button
  // and touch.
  if (auto* model = C_CharacterController::_get) model->f_SetActiveChoiseFinger(true, false);
  C_UI::f_ActivButton(E_Button::backStart);
  C_TouchController::f_DoneTouch(true);
}

}  // namespace salon
