#pragma once
// A client character of the start level: walks in to the table and off again, rests its hands on the
// table, and starts the visit when tapped.
#include <array>

#include "game/flow/a_obj.h"
#include "game/flow/i_touch.h"
#include "platform/anim/animator.h"

namespace salon {

enum class E_Animation : int32_t { Idle = 0, Walk = 1, Happy = 2, Put_Hand = 3, Up_Hand = 4 };
const char* animationName(E_Animation a);

struct S_CharacterMuve {
  bool m_activ = false;  // true walks in to the table, false walks off stage
  bool m_left = false;   // the side of the screen involved
  S_CharacterMuve(bool _activ, bool _left) : m_activ(_activ), m_left(_left) {}
};

class C_Character : public A_Obj, public I_Touch {
 public:
  eng::Animator* ma_anim = nullptr;
  std::array<eng::ControllerPtr, 2> ma_animWork{};  // 0 on stage, 1 off stage

  void f_Init();
  void f_SetRuntime(bool _activ);
  // At the table at once.
  void f_Activ();
  // Walks in from beyond the left (or right) screen edge.
  void f_Activ(bool _left);
  // Lifts the hands and walks off to the side opposite _left.
  void f_Diactiv(bool _left);
  void f_SetAnimation(E_Animation _enum);

  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2) override {}
  void f_Up(eng::Vec2) override {}

  eng::Routine IEActiv(S_CharacterMuve _info);
  eng::Routine IEUpHand(bool _left);
  eng::Routine IEWaitForHand();

  static constexpr float kFrontZ = -0.9f;  // in front of the table, once the hands rest on it

 private:
  // One motion at a time: a new walk, leave or arrival replaces what the character was doing.
  void stopMotion();
  void setLocal(eng::Vec3 p);
};

}  // namespace salon
