#pragma once
// Arrows that bob above the spots a picked-up care tool should treat.
#include <vector>

#include "platform/anim/curve.h"
#include "platform/core/object.h"

namespace salon {

class C_Help : public eng::Component {
 public:
  ~C_Help() override;

  std::vector<eng::Object*> mt_arrow;
  std::vector<eng::Object*> l_usedTargetArrow;  // entry i is the spot of arrow i (null once removed)
  static C_Help* _get;

  void f_Init();
  static void f_SetHelpArrow(const std::vector<eng::Object*>& _pos);
  static void f_RemuveTargetHelp(eng::Object* _target);
  eng::Routine IEWorkArrow(std::vector<eng::Curve> _muveY);
};

}  // namespace salon
