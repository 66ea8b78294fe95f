/*
 * Starts the game in two stages: start waits for the service layer, then f_Init brings up the
 * controllers and asks for the first level. A level change goes through f_ChoiseLevel, the leaving
 * level's own routine, the fader and finally f_DoneFader at full black. e_nextLevel holds the
 * request along this path, while a_usedLevel stays on the old level until the switch. The static
 * entry points work on _get and do nothing useful before start has set it.
 */
#include "game/flow/c_game_manenger.h"

#include "game/flow/c_fader.h"
#include "game/flow/c_help.h"
#include "game/flow/c_particle.h"
#include "game/flow/c_player_prefs.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_ui.h"
#include "game/flow/services.h"
#include "game/hand/c_character_controller.h"
#include "platform/core/log.h"

namespace salon {

using Tarn::SDK::ETarnResult;

C_GameManenger* C_GameManenger::_get = nullptr;

C_GameManenger::~C_GameManenger() {
  if (_get == this) _get = nullptr;
}

void C_GameManenger::start() {
  if (!_get) _get = this;
  // A service layer that is already running gives no callback to wait for, so the game starts at
  // once.
  if (tarnCenter()) {
    OnTarnCreate();
    return;
  }
  if (!services().create) {
    eng::logError("C_GameManenger: no service layer to start");
    return;
  }
  services().create([this](ETarnResult r) {
    if (r == ETarnResult::_ERROR) {
      eng::logError("C_GameManenger: the service layer failed to start; the game does not start");
      return;
    }
    OnTarnCreate();
  });
}

void C_GameManenger::OnTarnCreate() {
  if (auto* fader = tarnFader()) {
    fader->StartingFrom50([] {
      if (auto* ads = tarnAds()) ads->BannerSetFon(ads->BannerShow());
    });
  }
  f_Init();
}

void C_GameManenger::f_Init() {
  // The order matters: C_ParticleMuve takes its camera from C_UI, which has none to give until its
  // own f_Init has run.
  if (c_playerPrefs) c_playerPrefs->f_Init();
  if (c_ui) c_ui->f_Init();
  if (c_fader) c_fader->f_Init();
  if (c_characterController) c_characterController->f_Init();
  if (c_particleMuve) c_particleMuve->f_Init();
  if (c_particle) c_particle->f_Init();
  if (c_help) c_help->f_Init();
  if (initPhoto) initPhoto();
  if (initGift) initGift();
  if (c_sound) c_sound->f_Init();
  // Leaves a_usedLevel null, so the request below activates the first level directly, with no
  // leaving routine or fade.
  f_InitLevels();
  started_ = true;
  f_ChoiseLevel(e_enum);
}

void C_GameManenger::f_ChoiseLevel(E_Levels _levels) {
  C_GameManenger* m = _get;
  if (!m) return;
  m->e_nextLevel = _levels;
  if (!m->a_usedLevel) {
    m->f_SetLevel();
    return;
  }
  // A second request during a change starts the change again, fade included, so exactly one switch
  // happens, to the level asked for last.
  if (m->c_fader) m->c_fader->f_Cancel();
  m->stopRoutine("IEChoiseLevel");
  m->a_usedLevel->stopRoutine("IEDiactiv");
  m->startRoutine(m->IEChoiseLevel(), "IEChoiseLevel");
}

// Gives the level asked for last, which during a change is already the new one although the old is
// still shown.
E_Levels C_GameManenger::f_GetLevels() { return _get ? _get->e_nextLevel : E_Levels::start; }

eng::Routine C_GameManenger::IEChoiseLevel() {
  // The fade starts only after the level has finished leaving.
  if (A_Level* leaving = a_usedLevel) co_await leaving->startRoutine(leaving->IEDiactiv(), "IEDiactiv");
  if (c_fader) c_fader->f_Show(&C_GameManenger::f_DoneFader);
}

void C_GameManenger::f_DoneFader() {
  if (!_get) return;
  // Must come before f_InitLevels, which sets a_usedLevel to null and would lose the level being
  // left.
  _get->f_CountVisit(_get->a_usedLevel);
  _get->f_InitLevels();
  _get->f_SetLevel();
}

void C_GameManenger::f_CountVisit(A_Level* leaving) {
  // A visit ends when the start level comes back after the client's levels (not after the album).
  if (!leaving || e_nextLevel != E_Levels::start || leaving == a_levels[size_t(E_Levels::start)] ||
      leaving == a_levels[size_t(E_Levels::albom)])
    return;
  ++visits_;
  // With kRateAfterVisits at 2, the first return only makes visits_ 1 and the second asks. If
  // there is no service then, rateAsked_ stays false and the next finished visit tries again.
  if (rateAsked_ || visits_ < kRateAfterVisits) return;
  Tarn::SDK::ITarnCenter* center = tarnCenter();
  if (!center) return;
  rateAsked_ = true;
  // The answer opens nothing by itself: leaving the game for the store belongs behind the parental gate.
  center->RateApp([](Tarn::SDK::EButtonResponse r) { eng::logInfo("C_GameManenger: rate answer %d", int(r)); });
}

void C_GameManenger::f_SetLevel() {
  A_Level* level = a_levels[size_t(e_nextLevel)];
  // After f_InitLevels a missing level leaves a_usedLevel null, so the next request is served
  // directly, without a fade.
  if (!level) {
    eng::logError("C_GameManenger: no level for %s", levelName(e_nextLevel));
    return;
  }
  a_usedLevel = level->f_Activ();
}

void C_GameManenger::f_InitLevels() {
  a_usedLevel = nullptr;
  for (A_Level* l : a_levels)
    if (l) l->f_Init();
}

}  // namespace salon
