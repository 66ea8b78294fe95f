#pragma once
// Builders of the small keyframed curves every motion of the game runs on (step 0 to 1).
#include <vector>

#include "platform/anim/curve.h"

namespace salon {

class C_Curve {
 public:
  static eng::Curve ac_curve;  // the last curve built

  static eng::Curve f_GetCurve(float _start, float _done);
  static eng::Curve f_GetCurve(float _start, float _centr, float _done, float _timeCentr);
  static eng::Curve f_GetCurve(const std::vector<float>& _value);
  static eng::Curve f_GetCurveJele(bool _x);
  static eng::Curve f_GetActivScale();
};

}  // namespace salon
