#pragma once
#include "game/flow/a_obj.h"
#include "game/flow/e_levels.h"
#include "game/flow/i_touch.h"

namespace salon {

// A HUD button: dips when pressed and reports the press once the dip has finished.
class C_Button : public A_ActivObj, public I_Touch {
 public:
  E_Button e_enum = E_Button::quit;

  I_Touch* f_Down(eng::Vec2 _pos) override;
  virtual eng::Routine IEClik();
  void f_Drag(eng::Vec2) override {}
  void f_Up(eng::Vec2) override {}
};

// An object that wobbles like jelly when tapped; input stays unlocked.
class C_ClickScale : public eng::Component, public I_Touch {
 public:
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2) override {}
  void f_Up(eng::Vec2) override {}
  virtual eng::Routine IEClik();
  virtual void f_DoneClik() {}
};

}  // namespace salon
