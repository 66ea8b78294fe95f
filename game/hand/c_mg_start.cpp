/*
 * Runs the start level: f_Init picks a random client, IEActiv shows it and then opens either the
 * gift calendar or the menu buttons. Arrow presses arrive through the C_UI hook and run
 * IEChoiseCharacter, which sends one client away and brings in the next. m_idCharacter is copied
 * to the hand model whenever a client is shown, so the hand pictures follow the same client. Gift
 * and album answers come through the seams, each tested before it is called.
 */
#include "game/hand/c_mg_start.h"

#include "game/flow/c_button.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_button_arrow.h"
#include "game/hand/c_character.h"
#include "game/hand/c_character_controller.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace salon {

C_MG_Start* C_MG_Start::_get = nullptr;

C_MG_Start::~C_MG_Start() {
  // Another instance may be the registered one, and its pointer must survive this destructor.
  if (_get == this) _get = nullptr;
}

C_MG_Start::Seams& C_MG_Start::seams() {
  static Seams s;
  return s;
}

C_Character* C_MG_Start::current() const {
  // An empty client list also ends here, so callers get null and skip their step.
  if (m_idCharacter < 0 || m_idCharacter >= int(c_character.size())) {
    eng::logError("C_MG_Start: no client %d of %zu", m_idCharacter, c_character.size());
    return nullptr;
  }
  return c_character[size_t(m_idCharacter)];
}

void C_MG_Start::f_Init() {
  // Repeated calls keep the chosen client and m_first; the buttons and clients below are reset
  // each time.
  if (!initialised_) {
    initialised_ = true;
    if (!_get) _get = this;
    m_first = true;
    m_idCharacter = eng::random::range(0, int(c_character.size()));
    // The hook looks up _get at each press instead of capturing this, so it can outlive the level.
    C_UI::hooks().choiseCharacter = [](int _id) {
      if (_get)
        _get->f_ChoiseCharacter(_id);
      else
        C_TouchController::f_DoneTouch(true);
    };
  }
  if (c_giftButton) c_giftButton->f_Init();
  for (C_Character* c : c_character)
    if (c) c->f_SetRuntime(false);
  A_Level::f_Init();
}

A_Level* C_MG_Start::f_Activ() {
  if (seams().giftInitWindow) seams().giftInitWindow();
  return A_Level::f_Activ();
}

eng::Routine C_MG_Start::IEActiv() {
  C_Sound::f_BG(0);
  if (C_Character* c = current()) c->f_Activ();
  if (auto* model = C_CharacterController::_get) model->m_idCharacter = m_idCharacter;
  co_await eng::seconds(1);
  // m_first is cleared only when a gift is waiting, so until then a later opening asks again. This
  // branch shows no buttons; f_CloseGift does that.
  if (m_first && seams().giftCheckDone && seams().giftCheckDone()) {
    if (seams().giftActivWindow) seams().giftActivWindow(true);
    m_first = false;
  } else {
    f_CloseGift();
  }
}

void C_MG_Start::f_CloseGift() {
  C_UI::f_ActivButton(E_Button::settings);
  if (seams().albomCheckImage && seams().albomCheckImage()) C_UI::f_ActivButton(E_Button::albom);
  if (c_giftButton && seams().giftButtonDue && seams().giftButtonDue()) c_giftButton->f_Activ(true);
  C_UI::f_ActivButton(E_Button::arrowLeft);
  C_UI::f_ActivButton(E_Button::arrowRight);
  C_UI::f_ActivButton(E_Button::quit);
  C_TouchController::f_DoneTouch(true);
}

void C_MG_Start::f_ChoiseCharacter(int _id) {
  // The empty list must be turned away here, because the routine takes a remainder by the number
  // of clients.
  if (!object().activeInHierarchy() || c_character.empty()) {
    C_TouchController::f_DoneTouch(true);
    return;
  }
  // The index changes only after the routine's wait, so a restart during it drops the earlier
  // step: from client 1, two quick presses of +1 lead to 2.
  stopRoutine("IEChoiseCharacter");
  startRoutine(IEChoiseCharacter(_id), "IEChoiseCharacter");
}

void C_MG_Start::f_StopArrow() {
  for (C_ButtonArrow* a : c_buttonArrow)
    if (a) a->f_StopWait();
}

eng::Routine C_MG_Start::IEChoiseCharacter(int _id) {
  C_TouchController::f_DoneTouch(false);
  f_StopArrow();
  if (C_Character* c = current()) c->f_Diactiv(_id > 0);
  co_await eng::seconds(1.3f);
  int n = int(c_character.size());
  // Adding n before the second remainder keeps the index from going negative: with 5 clients, 0
  // and -1 give 4, and 4 and +1 give 0.
  m_idCharacter = ((m_idCharacter + _id) % n + n) % n;
  if (auto* model = C_CharacterController::_get) model->m_idCharacter = m_idCharacter;
  if (C_Character* c = current()) c->f_Activ(_id > 0);
}

}  // namespace salon
