#pragma once
// The HUD gift button of the start screen: counts down to the next gift and pulses once it can be
// collected. A press opens the calendar like every HUD button (C_UI.f_Clik(gift)).
#include "game/flow/c_button.h"

namespace eng {
class TextMesh;
}

namespace salon {

class C_GiftButtonTimer : public C_Button {
 public:
  C_GiftButtonTimer() { e_enum = E_Button::gift; }

  eng::Object* mg_progress = nullptr;  // the countdown display
  eng::TextMesh* mt_text = nullptr;
  bool m_done = false;  // the current gift can be collected

  void f_Init() override;
  void f_Activ(bool _activ) override;
  void f_DoneActiv() override;
  eng::Routine IEDone();
  // After a collection: back to counting down, or away once every gift is collected.
  void f_Refresh();

 protected:
  void update() override;
};

}  // namespace salon
