#pragma once
// A spinning arrow: it turns steadily and, clicked, spins up to a burst that settles back.
#include "game/flow/a_obj.h"

namespace salon {

class C_ArrowChange : public A_ActivObj {
 public:
  float m_speed = 100;  // degrees per second, clockwise

  void f_Clik();
  eng::Routine IEClik();

 protected:
  void update() override;
};

}  // namespace salon
