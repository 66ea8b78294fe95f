#pragma once
// Stand-in levels: each shows itself, starts its music, pops in its HUD buttons and unlocks input.
// A level's own touch target (a placeholder client, hand or finger) asks for the next level.
#include <functional>
#include <vector>

#include "game/flow/a_level.h"
#include "game/flow/e_levels.h"
#include "game/flow/i_touch.h"
// The choose-finger level is no longer a stand-in; included for the code that still looks for it here.
#include "game/styling/c_mg_choise_finger.h"

namespace salon {

class C_MinimalLevel : public A_Level {
 public:
  int m_music = 0;  // -1: a random track of 1-3
  std::vector<E_Button> m_buttons;
  eng::Routine IEActiv() override;
};

// A touch target that locks input, pops and runs its action.
class C_TapAction : public eng::Component, public I_Touch {
 public:
  std::function<void()> m_action;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2) override {}
  void f_Up(eng::Vec2) override {}

 private:
  eng::Routine IEClik();
};

}  // namespace salon
