#pragma once
// The mat button of the photo tab: a press shows or hides the mat list (it takes no photo), and its
// animation plays "Work" while the list is open and "Idle" while it is closed.
#include "game/album/c_photo_button.h"

namespace eng {
class Animator;
}

namespace salon {

class C_Scroll;

class C_MatButton : public C_PhotoButton {
 public:
  C_Scroll* c_scroll = nullptr;      // the mat list
  eng::Animator* ma_anim = nullptr;  // triggers "Work" and "Idle"

  void f_Init() override;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Activ(bool _activ) override;
  // Fires "Work" (or "Idle") while the button is shown.
  void f_Wok(bool _activ);
};

}  // namespace salon
