/*
 * Toggles the mat list on a press and keeps the button's animation trigger matched to it.
 */
#include "game/styling/c_mat_button.h"

#include "game/widgets/c_scroll.h"
#include "platform/anim/animator.h"

namespace salon {

void C_MatButton::f_Init() {
  // Goes before the base call, since f_Wok() ignores a hidden button.
  f_Wok(false);
  C_PhotoButton::f_Init();
}

void C_MatButton::f_Wok(bool _activ) {
  if (!ma_anim || !object().activeSelf()) return;
  // Only the latest wish may be taken by the controller.
  ma_anim->resetTrigger(_activ ? "Idle" : "Work");
  ma_anim->setTrigger(_activ ? "Work" : "Idle");
}

I_Touch* C_MatButton::f_Down(eng::Vec2) {
  if (!c_scroll) return this;
  // Read once beforehand, because f_Activ() changes the state that both calls depend on.
  bool shown = c_scroll->object().activeSelf();
  f_Wok(!shown);
  c_scroll->f_Activ(!shown);
  return this;
}

void C_MatButton::f_Activ(bool _activ) {
  C_PhotoButton::f_Activ(_activ);
  f_Wok(_activ);
}

}  // namespace salon
