#pragma once
// Buttons of scroll lists. The list finds them, gives each its index and calls f_Clik for a press; a
// subclass tells its owner. C_ScrollButtonLift adds the shared lift-and-hover look of a chosen button.
#include "game/flow/a_obj.h"
#include "game/hand/e_group_panel.h"
#include "platform/render/sprite.h"

namespace salon {

class C_ScrollButton : public A_Obj {
 public:
  int m_id = 0;        // index in the list
  bool m_work = false; // chosen

  virtual void f_Init(int _id) { m_id = _id; }
  virtual void f_Activ(bool) {}
  virtual void f_Activ(const eng::SpritePtr&, int) {}
  virtual void f_Work(bool _work) { m_work = _work; }
  virtual void f_Clik() {}
};

// Pops in and out, and while chosen stands lifted above its shadow and bobs.
class C_ScrollButtonLift : public C_ScrollButton {
 public:
  eng::Object* mt_shadow = nullptr;
  float m_restShadow = 0.5f;    // shadow scale at rest
  float m_liftShadow = 0.4f;    // shadow scale while lifted
  float m_hoverShadow = 0.45f;  // shadow scale at the bottom of the hover

  static constexpr float kLift = 0.08f;

  void f_Activ(bool _activ) override;
  void f_Work(bool _work) override;
  eng::Routine IEActiv(bool _activ);
  eng::Routine IEWork(bool _work);
  eng::Routine IEWait();
};

// A button of a decor, ring, bracelet or mat list: tells the level which item of which group.
class C_ScrollFingersButton : public C_ScrollButton {
 public:
  eng::Object* c_mg = nullptr;  // carries the I_ChoiseGroup receiver
  E_GroupPanel e_enum = E_GroupPanel::lack;

  void f_Clik() override;
};

}  // namespace salon
