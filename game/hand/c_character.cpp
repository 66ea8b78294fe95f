/*
 * Runs a client's visit to the table as a chain of routines. Arriving goes from IEActiv, the walk,
 * to IEWaitForHand, which brings the character forward once its hands rest; leaving goes from
 * IEUpHand to IEActiv and ends with the object switched off. Starting an arrival or a departure
 * first stops the routines in progress, since they all write the same local position.
 */
#include "game/hand/c_character.h"

#include <string>

#include "game/flow/c_curve.h"
#include "game/flow/c_game_manenger.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace salon {

const char* animationName(E_Animation a) {
  switch (a) {
    case E_Animation::Idle: return "Idle";
    case E_Animation::Walk: return "Walk";
    case E_Animation::Happy: return "Happy";
    case E_Animation::Put_Hand: return "Put_Hand";
    case E_Animation::Up_Hand: return "Up_Hand";
  }
  return "Idle";
}

void C_Character::setLocal(eng::Vec3 p) { trans().setLocalPosition(p); }

void C_Character::stopMotion() {
  stopRoutine("IEActiv");
  stopRoutine("IEUpHand");
  stopRoutine("IEWaitForHand");
}

void C_Character::f_Init() { f_SetRuntime(false); }

void C_Character::f_SetRuntime(bool _activ) {
  if (ma_anim) ma_anim->setController(ma_animWork[_activ ? 0 : 1]);
  object().setActive(_activ);
}

void C_Character::f_Activ() {
  stopMotion();
  setLocal({0, 0, 0});
  f_SetRuntime(true);
  f_ActivCollider(true);
  f_SetAnimation(E_Animation::Happy);
  startRoutine(IEWaitForHand(), "IEWaitForHand");
}

// Touch stays locked and the collider off during the walk; IEActiv turns both back on at arrival.
void C_Character::f_Activ(bool _left) {
  C_TouchController::f_DoneTouch(false);
  stopMotion();
  f_SetRuntime(true);
  eng::Transform& t = trans();
  eng::Vec3 p = t.position();
  t.setPosition({_left ? C_UI::f_GetBorder(true) - 1 : C_UI::f_GetBorder(false) + 1, p.y, p.z});
  f_ActivCollider(false);
  startRoutine(IEActiv(S_CharacterMuve(true, _left)), "IEActiv");
}

void C_Character::f_Diactiv(bool _left) {
  f_ActivCollider(false);
  // A character that is not shown has nothing to animate, so just its collider is switched off.
  if (!object().activeInHierarchy()) return;
  stopMotion();
  startRoutine(IEUpHand(_left), "IEUpHand");
}

void C_Character::f_SetAnimation(E_Animation _enum) {
  int r = eng::random::range(0, 4);
  if (!ma_anim) return;
  if (_enum == E_Animation::Happy) {
    ma_anim->setTrigger("Happy_" + std::to_string(r));
    if (r == 1 || r == 3)
      C_Sound::f_Character(6);
    else
      C_Sound::f_Clik(eng::random::range(6, 12));
    return;
  }
  ma_anim->setTrigger(animationName(_enum));
  if (_enum == E_Animation::Put_Hand && eng::random::range(0, 3) == 0) C_Sound::f_Character(0);
}

I_Touch* C_Character::f_Down(eng::Vec2) {
  C_TouchController::f_DoneTouch(false);
  f_SetAnimation(E_Animation::Happy);
  setLocal({0, 0, 0});
  C_GameManenger::f_ChoiseLevel(E_Levels::clearHand);
  return this;
}

eng::Routine C_Character::IEActiv(S_CharacterMuve _info) {
  float target = 0;
  // Walking in ends at x = 0, walking off one unit beyond the chosen screen border.
  if (!_info.m_activ) target = _info.m_left ? C_UI::f_GetBorder(true) - 1 : C_UI::f_GetBorder(false) + 1;
  eng::Curve x = C_Curve::f_GetCurve(trans().localPosition().x, target);
  f_SetAnimation(E_Animation::Walk);
  C_Sound::f_Loop(0, true);
  float step = 0;
  while (step < 1) {
    // The step grows by the frame time alone, so the walk lasts about one second whatever the
    // distance.
    step += eng::time().dt();
    setLocal({x.evaluate(step), 0, 0});
    co_await eng::nextFrame();
  }
  C_Sound::f_Loop(0, false);
  if (_info.m_activ) {
    f_SetAnimation(E_Animation::Put_Hand);
    startRoutine(IEWaitForHand(), "IEWaitForHand");
    C_TouchController::f_DoneTouch(true);
    f_ActivCollider(true);
  } else {
    f_SetRuntime(false);
  }
}

eng::Routine C_Character::IEUpHand(bool _left) {
  f_SetAnimation(E_Animation::Up_Hand);
  co_await eng::seconds(0.2f);
  // Undoes the forward shift of kFrontZ while the hands are lifting, before the walk begins.
  setLocal({0, 0, 0});
  co_await eng::seconds(0.8f);
  // The side is inverted here: f_Diactiv(true) gives m_left false, so the character leaves past
  // the right border.
  startRoutine(IEActiv(S_CharacterMuve(false, !_left)), "IEActiv");
}

eng::Routine C_Character::IEWaitForHand() {
  co_await eng::seconds(0.4f);
  while (!ma_anim || !ma_anim->isState("Put_Hands")) co_await eng::nextFrame();
  setLocal({0, 0, kFrontZ});
}

}  // namespace salon
