#pragma once
// Owns the levels and the game's controllers, starts the game once the service layer is ready and
// switches levels behind the fader.
#include <array>
#include <functional>

#include "game/flow/a_level.h"
#include "game/flow/e_levels.h"

namespace salon {

class C_UI;
class C_Fader;
class C_ParticleMuve;
class C_Particle;
class C_Help;
class C_PlayerPrefs;
class C_Sound;
class C_CharacterController;

class C_GameManenger : public eng::Component {
 public:
  ~C_GameManenger() override;

  std::array<A_Level*, kLevelCount> a_levels{};
  A_Level* a_usedLevel = nullptr;
  E_Levels e_nextLevel = E_Levels::start;
  C_UI* c_ui = nullptr;
  C_Fader* c_fader = nullptr;
  C_CharacterController* c_characterController = nullptr;
  C_ParticleMuve* c_particleMuve = nullptr;
  C_Particle* c_particle = nullptr;
  C_Help* c_help = nullptr;
  C_PlayerPrefs* c_playerPrefs = nullptr;
  eng::Component* c_photo = nullptr;
  eng::Component* c_gift = nullptr;
  C_Sound* c_sound = nullptr;
  E_Levels e_enum = E_Levels::start;
  static C_GameManenger* _get;

  // Initialisers of controllers built by later parts (photo, gifts), run at their place in the
  // start-up order.
  std::function<void()> initPhoto, initGift;

  static void f_ChoiseLevel(E_Levels _levels);
  static E_Levels f_GetLevels();
  static void f_DoneFader();
  void f_SetLevel();
  void f_InitLevels();
  void f_Init();
  void OnTarnCreate();
  eng::Routine IEChoiseLevel();

  // True once the service layer answered and the first level was asked for.
  bool started() const { return started_; }
  // The rate dialog is asked for once per run, when a client visit has ended for the nth time.
  static constexpr int kRateAfterVisits = 2;
  int visitsDone() const { return visits_; }

 protected:
  void start() override;

 private:
  void f_CountVisit(A_Level* _leaving);
  bool started_ = false;
  int visits_ = 0;
  bool rateAsked_ = false;
};

}  // namespace salon
