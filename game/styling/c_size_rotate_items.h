#pragma once
// The size-and-rotation panel of the sticker and jewel tabs: two sliders whose knobs scale and rotate
// the decor item under edit through the hand model. It fades in when an item is chosen or touched and
// hides itself 5 seconds after it was last opened or used. Main thread only.
//
//   panel->f_Activ(true);                  // a list press or an item touch
//   panel->f_SetStartWork(scale, rotate);  // the knobs show the item's values
//   // a knob dragged to local x: model->f_SetScale(ac_scale(x)) or f_SetRotate(ac_rotate(x))
#include <array>

#include "game/flow/a_obj.h"
#include "game/flow/i_touch.h"
#include "platform/anim/curve.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_ButtonSizeFrameItems;

class C_SizeRotateItems : public A_ActivObj {
 public:
  ~C_SizeRotateItems() override;

  std::array<C_ButtonSizeFrameItems*, 2> c_button{};  // 0 size knob, 1 rotation knob
  float m_time = 0;     // seconds left before the panel hides itself
  bool m_work = false;  // the countdown runs
  std::array<eng::SpriteRenderer*, 2> ms_frame{};  // the slider frames, faded together
  // Authored: knob local x (-0.4 to 0.4) to item scale and degrees, and their inverses.
  eng::Curve ac_scale, ac_scalePos, ac_rotate, ac_rotatePos;
  static C_SizeRotateItems* _get;

  static constexpr float kShowTime = 5;
  static constexpr float kKnobRange = 0.4f;  // knob local x stays within +-this

  // Hidden with both knobs, frames transparent, countdown off.
  void f_Init() override;
  // Fades in (or out) with the knobs popping; showing restarts the countdown. Hiding a hidden panel
  // does nothing.
  void f_Activ(bool _activ) override;
  eng::Routine IEActiv(bool _activ) override;
  void f_DoneActiv() override;
  void f_SetColorFrame(float _alpha);
  void f_Reset() { m_time = kShowTime; }
  // The knobs move to the places of that scale and rotation.
  void f_SetStartWork(float _scale, float _rotate);
  // A knob moved to local x: the item under edit follows; the countdown starts again.
  void f_Work(float _pos, bool _scale);

 protected:
  void update() override;
};

// A slider knob. The size knob follows the finger's vertical position (its slider runs up the screen),
// the rotation knob the horizontal one; both stay on their slider within local x +-0.4.
class C_ButtonSizeFrameItems : public A_ActivObj, public I_Touch {
 public:
  C_SizeRotateItems* c_sizeRotateItems = nullptr;
  bool m_scale = true;  // true: size knob

  void f_Init() override;
  // Showing while a pop-out still runs starts the pop-in over instead of letting it vanish.
  void f_Activ(bool _activ) override;
  // Local position (x, 0, -0.01) on the slider.
  void f_ActivPos(float _pos);
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2) override {}

 private:
  bool hiding_ = false;
};

}  // namespace salon
