#pragma once
// One-shot effects (a click burst, the win celebration) and the finger trail.
#include "platform/core/object.h"

namespace eng {
class Camera;
}

namespace salon {

class C_Particle : public eng::Component {
 public:
  ~C_Particle() override;
  eng::Object* mg_particleClik = nullptr;
  eng::Object* mg_particleWin_0 = nullptr;
  eng::Object* mg_particleWin_1 = nullptr;
  static C_Particle* _get;

  void f_Init();
  static void f_Clik(eng::Vec2 _pos);
  static void f_Win();
};

class C_ParticleMuve : public eng::Component {
 public:
  eng::Object* mg_clik = nullptr;
  eng::Object* mg_muve = nullptr;
  eng::Camera* mc_camera = nullptr;

  void f_Init();

 protected:
  void update() override;

 private:
  bool held_ = false;
  int finger_ = -1;
};

}  // namespace salon
