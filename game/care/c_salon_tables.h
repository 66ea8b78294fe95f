#pragma once
// Playful salon props that react to a tap and change nothing in the game: a shelf of lacquer bottles
// that wobble one after the other, a nail lamp that switches its light, and a fan that starts or stops
// spinning and swinging its head about its vertical axis. Input stays unlocked.
#include <vector>

#include "game/flow/c_button.h"
#include "platform/anim/curve.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_LackTable : public C_ClickScale {
 public:
  std::vector<C_ClickScale*> c_click;  // the bottles

  // Presses each bottle in turn instead of wobbling the shelf.
  eng::Routine IEClik() override;
};

class C_LampTable : public C_ClickScale {
 public:
  eng::SpriteRenderer* ms_light = nullptr;
  std::vector<eng::SpritePtr> ms_spriteLight;  // 0 off, 1 on

  void f_DoneClik() override;
};

class C_FanTable : public C_ClickScale {
 public:
  eng::Object* mt_work = nullptr;  // the blades
  eng::Object* mt_fan = nullptr;   // the head
  eng::Curve ac_scale;             // the head's swing angle in degrees over one cycle
  float m_step = 0;
  bool m_work = false;

  void f_DoneClik() override;

 protected:
  void update() override;
};

}  // namespace salon
