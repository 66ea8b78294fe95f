/*
 * Runs the level where a finger is picked, with m_step choosing what opens: at 0 the nail-shape
 * list, at 1 the tabs for dressing the hand, above 1 just the finger choice. f_Activ() resets
 * everything while touches are still off for the nails, and IEActiv() then reveals the controls in
 * stages and enables touch at the end of each path. Presses arrive through f_ChoiseGroup(),
 * f_ClikScrollButton() and a callback from the nails, and go on to the character controller. The
 * tab button talks to its level only through the I_ChoiseGroup interface.
 */
#include "game/styling/c_mg_choise_finger.h"

#include "game/care/c_clear_window.h"
#include "game/flow/c_curve.h"
#include "game/flow/c_game_manenger.h"
#include "game/flow/c_player_prefs.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/hand/c_items_decor_finger.h"
#include "game/hand/c_nail.h"
#include "game/widgets/c_scroll.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace salon {

C_MG_ChoiseFinger* C_MG_ChoiseFinger::_get = nullptr;

C_MG_ChoiseFinger::~C_MG_ChoiseFinger() {
  // Only the registered instance clears the pointer; destroying another one leaves it alone.
  if (_get == this) _get = nullptr;
}

void C_MG_ChoiseFinger::f_Init() {
  if (!_get) _get = this;
  // Looks up _get at the time of the call and captures nothing, so a nail pressed after this level
  // is destroyed finds null and does nothing.
  C_NailHand::choiseFinger() = [](int _id) {
    if (_get) _get->f_ChoiseFinger(_id);
  };
  // At full black before every level: the levels that show the hand show it again when they open.
  if (c_hand) c_hand->f_Init();
  A_Level::f_Init();
}

A_Level* C_MG_ChoiseFinger::f_Activ() {
  if (c_clearWindow) c_clearWindow->f_Init();
  C_CharacterController* model = C_CharacterController::_get;
  // Hand and table get the same height, so they stay together whichever of the two values is used.
  float rest = m_step != 0 ? kRestAgain : kRestFirst;
  if (c_hand) c_hand->m_donePos = rest;
  if (mt_table) {
    eng::Vec3 p = mt_table->transform().localPosition();
    mt_table->transform().setLocalPosition({p.x, rest, p.z});
  }
  if (model) {
    // The nails take touches only once the level asks for a finger.
    model->f_SetActiveChoiseFinger(false, false);
    // Past the first step the hand keeps its look; a new start clears it and goes back to shape 0.
    if (m_step != 0) {
      model->f_SetNailForm();
    } else {
      model->f_Clear();
      model->f_SetNailForm(0);
    }
  }
  f_InitButton();
  if (c_hand) c_hand->f_Activ(false);
  if (c_nailScroll) c_nailScroll->f_Init();
  handDecorTouch(m_step == 1);
  return A_Level::f_Activ();
}

eng::Routine C_MG_ChoiseFinger::IEActiv() {
  C_Sound::f_BG(eng::random::range(1, 4));
  co_await eng::seconds(0.5f);
  C_UI::f_ActivButton(E_Button::backStart);
  // Tabs appear 0.1 s apart, and the rings group opens only after all of them are shown, so its
  // f_SetWork() finds an active tab whose icon can start to breathe.
  if (m_step == 1) {
    if (auto* model = C_CharacterController::_get) model->f_SetActiveChoiseFinger(true, false);
    for (C_ButtonPanel* b : c_button) {
      if (!b) continue;
      b->f_Activ(true);
      co_await eng::seconds(0.1f);
    }
    f_ChoiseGroup(E_GroupPanel::rings);
    C_TouchController::f_DoneTouch(true);
    co_return;
  }
  if (m_step != 0) {
    C_TouchController::f_DoneTouch(true);
    co_return;
  }
  co_await eng::seconds(0.5f);
  if (c_nailScroll) c_nailScroll->f_Activ(true);
  co_await eng::seconds(0.5f);
  C_UI::f_ActivButton(E_Button::nextChoiseNail);
  if (c_nailScroll) c_nailScroll->f_ChoiseButton(0);
  C_TouchController::f_DoneTouch(true);
}

eng::Routine C_MG_ChoiseFinger::IEDiactiv() {
  if (auto* model = C_CharacterController::_get) {
    model->f_SetActiveChoiseFinger(false, false);
    // The decor is removed only on the way to the start screen; on the way to the finger level it
    // has to stay on the hand.
    if (C_GameManenger::_get && C_GameManenger::_get->e_nextLevel == E_Levels::start) model->f_InitDecorHand();
  }
  handDecorTouch(false);
  co_await A_Level::IEDiactiv();
}

void C_MG_ChoiseFinger::handDecorTouch(bool _activ) {
  C_CharacterController* model = C_CharacterController::_get;
  if (!model) return;
  // Lists 0 to 2 are left untouched; only the hand decor from index 3 on is switched.
  for (int d = 3; d < C_CharacterController::kDecorLists; ++d)
    for (C_ItemsDecorFinger* i : model->c_items[size_t(d)].c_items)
      // Only a shown item takes touches (and only one with a picture, by f_ActivCollider).
      if (i) i->f_ActivCollider(_activ && i->object().activeSelf());
}

void C_MG_ChoiseFinger::f_Click() {
  // The first click accepts the nail shape and lets the nails take touches. Later clicks only
  // raise the step, and from 2 on IEActiv() takes the short path without tabs.
  if (m_step != 0) {
    ++m_step;
    return;
  }
  C_UI::f_DiactivButton(E_Button::nextChoiseNail);
  if (c_nailScroll) c_nailScroll->f_Activ(false);
  if (auto* model = C_CharacterController::_get) model->f_SetActiveChoiseFinger(true, true);
  C_TouchController::f_DoneTouch(true);
  m_step = 1;
}

void C_MG_ChoiseFinger::f_ChoiseNailForm(int _id) {
  C_CharacterController* model = C_CharacterController::_get;
  // The list marks a shape only when the model reports that it took it.
  if (model && model->f_SetNailForm(_id) && c_nailScroll) c_nailScroll->f_ChoiseButton(_id);
}

void C_MG_ChoiseFinger::f_ChoiseFinger(int _idFinger) {
  // Touch is cut first, so no second finger can be picked while the window or the level change is
  // under way.
  C_TouchController::f_DoneTouch(false);
  if (auto* model = C_CharacterController::_get) model->m_idFinger = _idFinger;
  C_UI::f_DiactivButtons();
  // A finger styled before waits for the answer that comes back through f_ClearClikButton();
  // without a window the level opens directly.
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
  // Refusing restores what f_ChoiseFinger() took away, the back button and touch, so another
  // finger can be chosen.
  C_UI::f_ActivButton(E_Button::backStart);
  C_TouchController::f_DoneTouch(true);
}

void C_MG_ChoiseFinger::f_ChoiseGroup(E_GroupPanel _enum) {
  int g = groupIndex(_enum);
  // The three tabs map to 0, 1 and 2; the check protects the fixed arrays below from any other
  // group.
  if (g < 0 || g >= 3) {
    eng::logError("C_MG_ChoiseFinger: group %d is not a hand-dress tab", int(_enum));
    return;
  }
  // All tabs are closed before one is opened, which leaves a single tab open whatever was open
  // before.
  for (C_ButtonPanel* b : c_button)
    if (b) b->f_SetWork(false);
  if (c_button[size_t(g)]) c_button[size_t(g)]->f_SetWork(true);
  for (A_ActivObj* p : c_photoButton)
    if (p) p->f_Activ(_enum == E_GroupPanel::photoHand);
  for (int j = 0; j < 3; ++j)
    if (c_scroll[size_t(j)]) c_scroll[size_t(j)]->f_Activ(j == g);
  // The mat list opens with the mat under the hand marked.
  C_CharacterController* model = C_CharacterController::_get;
  if (_enum == E_GroupPanel::photoHand && model && c_scroll[2] && model->m_idMat >= 0)
    c_scroll[2]->f_ChoiseButton(model->m_idMat);
}

void C_MG_ChoiseFinger::f_ClikScrollButton(E_GroupPanel _enum, int _id) {
  int g = groupIndex(_enum);
  if (g < 0 || g >= 3) {
    eng::logError("C_MG_ChoiseFinger: group %d is not a hand-dress tab", int(_enum));
    return;
  }
  if (c_scroll[size_t(g)]) c_scroll[size_t(g)]->f_ChoiseButton(_id);
  C_CharacterController* model = C_CharacterController::_get;
  if (!model) return;
  if (_enum == E_GroupPanel::photoHand) {
    model->f_SetMat(_id);
    return;
  }
  model->f_ChoiseDecorHand(_enum, _id);
  // Run again after the change, because an item shown just now has not had its collider switched
  // on yet.
  handDecorTouch(true);
}

void C_MG_ChoiseFinger::f_InitButton() {
  for (A_ActivObj* p : c_photoButton)
    if (p) p->f_Init();
  for (C_ButtonPanel* b : c_button)
    if (b) b->f_Init();
  for (C_Scroll* s : c_scroll)
    if (s) s->f_Init();
}

// Tab

void C_ButtonPanel::f_Init() {
  stopRoutine("IEWait");
  if (mt_icon) mt_icon->transform().setLocalScale({1, 1, 1});
  A_ActivObj::f_Init();
}

I_Touch* C_ButtonPanel::f_Down(eng::Vec2) {
  C_Sound::f_Clik(0);
  startRoutine(IEClik(), "IEClik");
  return this;
}

eng::Routine C_ButtonPanel::IEClik() {
  if (open()) co_return;  // the open tab again: nothing
  // Once the level accepts the group, it calls f_SetWork(true), which swaps the background. From
  // then on open() is true and another press on this tab only clicks.
  if (I_ChoiseGroup* g = i_mg ? i_mg->get<I_ChoiseGroup>() : nullptr) g->f_ChoiseGroup(e_enum);
  eng::Curve c = C_Curve::f_GetCurve(1, 0.9f, 1, 0.5f);
  float step = 0;
  while (step < 1) {
    step += 3 * eng::time().dt();
    float s = c.evaluate(step);
    trans().setLocalScale({s, s, 1});
    co_await eng::nextFrame();
  }
}

void C_ButtonPanel::f_SetWork(bool _work) {
  stopRoutine("IEWait");
  // The stopped routine may have left the icon in mid-breath, so its scale is put back by hand.
  if (mt_icon) mt_icon->transform().setLocalScale({1, 1, 1});
  if (ms_bg) ms_bg->sprite = _work ? ms_activ : ms_diactiv;
  if (_work && object().activeInHierarchy()) startRoutine(IEWait(), "IEWait");
}

eng::Routine C_ButtonPanel::IEWait() {
  // Drawn anew on each round, between 1.1 and 1.2, so successive breaths differ a little.
  eng::Curve c = C_Curve::f_GetCurve(1, eng::random::range(1.1f, 1.2f), 1, 0.5f);
  float step = 0;
  while (step < 1) {
    step += eng::time().dt();
    float s = c.evaluate(step);
    if (mt_icon) mt_icon->transform().setLocalScale({s, s, 1});
    co_await eng::nextFrame();
  }
  startRoutine(IEWait(), "IEWait");
}

// Nail-shape button

void C_ScrollButtonNail::f_Clik() {
  C_Sound::f_Clik(15);
  if (c_mg) c_mg->f_ChoiseNailForm(m_id);
}

}  // namespace salon
