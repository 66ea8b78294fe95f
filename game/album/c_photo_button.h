#pragma once
// The camera button: a press takes a photo through C_Photo. C_MatButton (work-finger level) derives
// from it and takes no photo.
#include "game/flow/a_obj.h"
#include "game/flow/i_touch.h"

namespace salon {

class C_PhotoButton : public A_ActivObj, public I_Touch {
 public:
  I_Touch* f_Down(eng::Vec2 _pos) override;  // C_Photo::_get->f_Screen(); keeps the touch
  void f_Drag(eng::Vec2) override {}
  void f_Up(eng::Vec2) override {}
};

}  // namespace salon
