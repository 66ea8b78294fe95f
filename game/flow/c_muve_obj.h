#pragma once
// A draggable object that flies back to its place when released.
#include "game/flow/a_obj.h"
#include "game/flow/i_touch.h"

namespace salon {

class C_Target;

class C_MuveObj : public A_ActivObj, public I_Touch {
 public:
  eng::Object* mt_ray = nullptr;  // the point that acts on targets (a tool's tip)

  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  virtual bool f_Ray();
  virtual void f_WorkRay(C_Target*) {}
  virtual eng::Routine IEReturn();
  virtual void f_DoneReturn();
  virtual eng::Routine IEReactReturn();
};

}  // namespace salon
