#pragma once
// The clear-hand level: the client's hand slides onto the table and the player solves the authored
// hand-care problems one after the other; after the last one the level asks for the choose-finger
// level. Nothing of it is saved: every opening starts again at the first problem.
#include <vector>

#include "game/flow/a_level.h"

namespace salon {

class C_Instrument;
class C_Hand;
class C_MG_ChoiseFinger;

// One problem: the tools shown together.
struct S_Instrument {
  std::vector<C_Instrument*> c_instrument;

  void f_Init();
  void f_ActivInstrument(bool _activ);
  // True when every tool has all its spots treated (also for a problem without tools).
  bool f_CheckInstrument() const;
};

class C_MG_ClearHand : public A_Level {
 public:
  std::vector<S_Instrument> c_instrument;  // the problems, in the order they are solved
  C_Hand* c_hand = nullptr;
  C_MG_ChoiseFinger* c_mg = nullptr;  // its step counter is reset for the new client
  int m_idProblem = 0;
  // The hand's rest height here; the hand is shared with the choose-finger level, which moves it.
  float m_handRest = -1;
  // Follows the hand while it slides, so the spots sit on it (may be absent).
  eng::Object* mt_spots = nullptr;

  A_Level* f_Activ() override;
  eng::Routine IEActiv() override;
  // A tool came back with all its spots treated: moves on when the whole problem is.
  void f_Click() override;
  eng::Routine IEChangeInstrument();

 private:
  eng::Routine IEFollowHand();
  void followHand();
};

}  // namespace salon
