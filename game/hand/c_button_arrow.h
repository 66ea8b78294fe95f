#pragma once
// The start screen's arrow buttons (previous and next client); the arrow picture can wiggle sideways.
#include "game/flow/c_button.h"

namespace salon {

class C_ButtonArrow : public C_Button {
 public:
  eng::Object* mt_arrow = nullptr;  // the arrow picture, moved sideways by the wiggle
  // Authored: the wiggle starts each time the button has popped in (nothing in the game starts it).
  bool m_wiggleOnShow = false;

  void f_StopWait();
  eng::Routine IEWait(bool _work);
  void f_DoneActiv() override;
};

}  // namespace salon
