#pragma once
// The start screen's sky: clouds drifting left and re-entering on the right, and the sun with its
// slowly turning, pulsing rays.
#include <vector>

#include "platform/anim/curve.h"
#include "platform/core/object.h"

namespace salon {

class C_Sun : public eng::Component {
 public:
  eng::Object* mt_trans = nullptr;
  std::vector<eng::Object*> mt_sunLight;  // the rays
  std::vector<eng::Curve> ac_muve;        // one per ray: its height
  eng::Curve ac_sunRotate;                // tilt, degrees
  eng::Curve ac_sunScale;
  float m_step = 0;                       // position in the current 10-second cycle

  void f_Init();
  void f_Work();
  void f_ReloadedCurve();

 private:
  void bodyCurves();
};

class C_Sky : public eng::Component {
 public:
  C_Sky();
  ~C_Sky() override;

  C_Sun* c_sun = nullptr;
  std::vector<eng::Object*> mt_cloud;
  struct Area {
    float x = 0, y = 0, z = 0, w = 0;
  };
  Area m_pos;                   // x left limit, y re-entry x, z..w height range (local units)
  std::vector<float> m_speed;   // one per cloud, units per second
  static C_Sky* mc_this;

 protected:
  void start() override;
  void update() override;

 private:
  void newLook(size_t i);
};

}  // namespace salon
