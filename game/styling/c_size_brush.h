#pragma once
// The brush panel at the right screen edge: a slider whose knob sets the brush size, a spray toggle
// and a cotton-pad toggle. Its state reaches the nail painter through the hand model
// (C_CharacterController::f_SetDiametr): the size when the knob is released, spray and pad when
// toggled. The pad is off each time the panel opens; spray keeps its last state.
//
// The panel's own touch area takes the slider's touches; mt_trans (from A_Obj) is the knob.
#include <array>

#include "game/flow/a_obj.h"
#include "game/flow/i_touch.h"
#include "platform/anim/curve.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_ButtonSizeBrush;
class C_ButtonSizeBrushSpray;

class C_SizeBrush : public A_ActivObj, public I_Touch {
 public:
  static constexpr float kKnobRange = 0.28f;    // knob local y runs from -kKnobRange to kKnobRange
  static constexpr float kBorderOffset = 0.08f;  // panel x left of the right screen anchor

  ~C_SizeBrush() override;

  eng::SpriteRenderer* ms_bg = nullptr;  // panel background, faded in and out
  eng::Object* mt_diametr = nullptr;     // circle previewing the size, scaled (size, size, 1)
  C_ButtonSizeBrushSpray* c_diametrButton = nullptr;
  C_ButtonSizeBrush* c_vata = nullptr;
  eng::Curve ac_work;  // knob local y -> brush size
  bool m_vata = false;
  float m_diametr = 0.5f;
  bool m_spray = false;
  static C_SizeBrush* _get;

  void f_Init() override;
  // Hiding is at once; showing pops the knob in and fades the background.
  void f_Activ(bool _activ) override;
  eng::Routine IEActiv(bool _activ) override;
  I_Touch* f_Down(eng::Vec2) override { return this; }
  void f_Drag(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  void f_SetDiametr();
  bool f_SetSpray();
  // The pad's flag and pulse off; the painter's tool changes with the next size or pattern.
  void f_OffVata();
  bool f_SetVata();
};

// The cotton-pad toggle: pulses while the pad is on.
class C_ButtonSizeBrush : public A_ActivObj, public I_Touch {
 public:
  C_SizeBrush* c_sizeBrush = nullptr;

  void f_Init() override;
  void f_Activ(bool _activ) override;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2) override {}
  void f_Up(eng::Vec2) override {}
  virtual void f_SetWork(bool _work);
  eng::Routine IEWork();
};

// The spray toggle: one picture off, one on.
class C_ButtonSizeBrushSpray : public C_ButtonSizeBrush {
 public:
  eng::SpriteRenderer* ms_sr = nullptr;
  std::array<eng::SpritePtr, 2> ms_sprite{};  // [0] spray off, [1] spray on

  void f_Init() override;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_SetWork(bool _work) override;
};

}  // namespace salon
