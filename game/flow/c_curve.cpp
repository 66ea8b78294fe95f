/*
 * Builds keyframe curves over steps 0 to 1 and returns each by value, so a caller's curve survives
 * when the next call overwrites ac_curve.
 */
#include "game/flow/c_curve.h"

#include <cstddef>

namespace salon {

eng::Curve C_Curve::ac_curve;

eng::Curve C_Curve::f_GetCurve(float _start, float _done) {
  ac_curve = eng::Curve{{0.f, _start}, {1.f, _done}};
  return ac_curve;
}

eng::Curve C_Curve::f_GetCurve(float _start, float _centr, float _done, float _timeCentr) {
  ac_curve = eng::Curve{{0.f, _start}, {_timeCentr, _centr}, {1.f, _done}};
  return ac_curve;
}

eng::Curve C_Curve::f_GetCurve(const std::vector<float>& _value) {
  eng::Curve c;
  std::size_t n = _value.size();
  // Keys are spread evenly: three values land at 0, 0.5 and 1. A single value goes to 0, which
  // avoids dividing by zero.
  for (std::size_t i = 0; i < n; ++i) c.addKey(n == 1 ? 0.f : float(i) / float(n - 1), _value[i]);
  // Paths through several points keep moving through the inner points instead of stopping at each.
  c.smoothTangents();
  ac_curve = c;
  return ac_curve;
}

eng::Curve C_Curve::f_GetCurveJele(bool _x) {
  // The axes move in opposition: at 0.25 x is 1.1 while y is 0.9, and at 0.75 they swap.
  ac_curve = eng::Curve{{0.f, 1.f}, {0.25f, _x ? 1.1f : 0.9f}, {0.75f, _x ? 0.9f : 1.1f}, {1.f, 1.f}};
  return ac_curve;
}

eng::Curve C_Curve::f_GetActivScale() {
  ac_curve = eng::Curve{{0.f, 0.f}, {0.7f, 1.1f}, {1.f, 1.f}};
  return ac_curve;
}

}  // namespace salon
