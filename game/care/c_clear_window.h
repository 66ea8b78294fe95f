#pragma once
// The nail-clear window of the choose-finger level: over a dimmed background it shows a nail being
// wiped with a cotton pad and asks whether to style an already styled nail again (go on) or not (back).
// The next button of the choose-finger level, with an attention animation while it waits.
#include <array>

#include "game/flow/c_button.h"
#include "platform/render/sprite_renderer.h"

namespace eng {
class Animator;
}

namespace salon {

class C_ClearWindowButton;

class C_ClearWindow : public A_ActivObj {
 public:
  eng::SpriteRenderer* ms_bg = nullptr;  // only its alpha changes
  A_ActivObj* c_window = nullptr;        // the panel
  eng::Object* mt_nail = nullptr;
  eng::Object* mt_vata = nullptr;        // the cotton pad
  std::array<C_ClearWindowButton*, 2> c_button{};

  void f_Init() override;
  eng::Routine IEActiv(bool _activ) override;
  // The demonstration: the nail pulses, the pad wipes across it and back, then a pause of 1-3 s.
  eng::Routine IEWorkNail();
};

// Answers the window; makes no click sound of its own.
class C_ClearWindowButton : public C_Button {
 public:
  bool m_clear = false;  // true: go on to the nail; false: back to the finger choice

  eng::Routine IEClik() override;
};

// The HUD button nextChoiseNail. Its animator has the states "Idle" (rest pose) and "Attention".
class C_ButtonNextChoiseNail : public C_Button {
 public:
  eng::Animator* ma_anim = nullptr;

  void f_Activ(bool _activ) override;
  void f_DoneActiv() override;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  bool attention() const;

 private:
  void attention(bool _on);
};

}  // namespace salon
