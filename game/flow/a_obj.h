#pragma once
// Bases of scene-bound game objects: a moving part with a touch area, and objects that pop in and out.
#include "platform/core/object.h"
#include "platform/physics/box_collider.h"

namespace salon {

class A_Obj : public eng::Component {
 public:
  eng::Object* mt_trans = nullptr;               // the part that moves and scales
  eng::BoxCollider2D* mc_collider = nullptr;     // the touch area; may be absent

  virtual void f_ActivCollider(bool _activ);
  // The moving part, or the component's own object when none is set.
  eng::Transform& trans() const { return mt_trans ? mt_trans->transform() : transform(); }
};

class A_ActivObj : public A_Obj {
 public:
  virtual void f_Init();
  virtual void f_Activ(bool _activ);
  virtual eng::Routine IEActiv(bool _activ);
  virtual void f_DoneActiv() {}
};

}  // namespace salon
