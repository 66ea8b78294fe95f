#pragma once
// The content mover of a scroll list: the content follows a held finger (more and more stiffly when
// pulled past an end), glides on after a fling and eases back inside its bounds when released beyond
// them. Bounds are the content's local position along the list axis. Main thread only; every motion
// uses the frame time, so runs with a fixed frame time are repeatable.
#include "platform/anim/curve.h"
#include "platform/core/object.h"

namespace salon {

class C_ScrollMuve : public eng::Component {
 public:
  eng::Object* mt_trans = nullptr;  // the content, parent of the buttons
  eng::Vec2 m_minMaxPos{0, 0};      // x lower, y upper bound of the content's local position on the axis
  float m_distanceBorder = 0.3f;    // overshoot at which the pull is stiffest
  eng::Curve ac_elastick;           // built by f_Init: (0, 1) to (m_distanceBorder, 0)
  eng::Vec2 m_clikStart{0, 0};      // content world position at touch-down
  eng::Vec2 m_clikOffset{0, 0};     // finger minus content at touch-down, on the axis only
  eng::Vec3 m_inertiaMuve{0, 0, 0}; // world point the glide moves toward
  float m_inertiaDistance = 0;      // 10 x the last drag step
  bool m_inertia = false;
  bool m_returnBorder = false;      // released or found outside the bounds
  bool m_clikButton = false;        // the current touch still counts as a press
  float m_speed = 12;               // follow speed factor
  float m_currentSpeed = 1;         // drag resistance, then glide speed
  bool m_setMinMaxPos = false;      // bounds stay as authored

  // Moves of the content of at most this much (world units) still count as a press.
  static constexpr float kClikDistance = 0.05f;

  virtual void f_Init();
  virtual void f_SetStartPos() {}
  virtual void f_Down(eng::Vec2 _pos);
  virtual void f_Drag(eng::Vec2 _pos);
  virtual void f_Up(eng::Vec2 _pos);
  // One frame while no finger holds the list: back inside the bounds, or on with the glide.
  virtual void f_DoneMuve();
  // The glide's speed this frame; it falls by 0.5 per second and the glide ends below zero.
  virtual float f_CurentTimeInertia();
  virtual float f_Speed(float _pos) = 0;
  virtual eng::Vec3 f_UpReturnBorder() = 0;
  virtual bool f_CheckBorder() = 0;
  virtual void f_SetInertia(float _previosPos, float _donePos) = 0;
  // Where the content rests when a list is shown (the end its entry slide goes to).
  virtual float restPos() const = 0;
  virtual int axis() const = 0;  // 0 x, 1 y

  void f_ClikButton();
  // A new lower-bound candidate from the layout (the vertical list reads it as its length).
  virtual void f_SetBorder(eng::Vec2 _border);
  float f_ReturnElastick(float _step) const { return ac_elastick.evaluate(_step); }
  void f_SetLocalPos(eng::Vec3 _pos);
  void f_SetPos(eng::Vec3 _pos);

 protected:
  eng::Transform& content() const { return mt_trans ? mt_trans->transform() : transform(); }
  // Drag resistance for a target q on the axis, given the content's local and world values there.
  float speedFor(float _local, float _world, float _q);
};

class C_ScrollHorizontalMuve : public C_ScrollMuve {
 public:
  void f_Init() override;
  void f_SetStartPos() override;
  void f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  float f_Speed(float _pos) override;
  eng::Vec3 f_UpReturnBorder() override;
  bool f_CheckBorder() override;
  void f_SetInertia(float _previosPos, float _donePos) override;
  float restPos() const override { return m_minMaxPos.y; }
  int axis() const override { return 0; }
};

// A list that runs downward: its first button is at the top and the content rests at the lower bound;
// the upper bound is how far the content may rise to show the last button.
class C_ScrollVerticalMuve : public C_ScrollMuve {
 public:
  float m_span = 1;  // distance between the centres of the first and last buttons that fit the window

  void f_Init() override;
  // Pulled down by half a unit, so the entry slide brings the list up to rest.
  void f_SetStartPos() override;
  void f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  float f_Speed(float _pos) override;
  eng::Vec3 f_UpReturnBorder() override;
  bool f_CheckBorder() override;
  void f_SetInertia(float _previosPos, float _donePos) override;
  // _border.x is the distance from the first to the last button's centre.
  void f_SetBorder(eng::Vec2 _border) override;
  float restPos() const override { return m_minMaxPos.x; }
  int axis() const override { return 1; }
};

}  // namespace salon
