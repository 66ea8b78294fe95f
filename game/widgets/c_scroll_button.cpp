/*
 * Animates the lifted look of a chosen list button and reports presses on decor buttons. A lift
 * button moves between rest and raised in IEWork, then hovers in IEWait until it is lowered; these
 * routines and the pop in IEActiv all write the same position and shadow, so each start first
 * stops the ones it would clash with. A decor button only sends its group and index to the level,
 * leaving the level to decide what is chosen.
 */
#include "game/widgets/c_scroll_button.h"

#include "game/flow/c_curve.h"
#include "game/flow/c_sound.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

void C_ScrollButtonLift::f_Activ(bool _activ) {
  C_Sound::f_Clik(1);
  // Ends any lift or hover as well, since those would fight the pop over the local position.
  stopAllRoutines();
  startRoutine(IEActiv(_activ), "IEActiv");
}

eng::Routine C_ScrollButtonLift::IEActiv(bool _activ) {
  eng::Transform* shadow = mt_shadow ? &mt_shadow->transform() : nullptr;
  eng::Curve scale = _activ ? C_Curve::f_GetActivScale() : C_Curve::f_GetCurve(trans().localScale().x, 0);
  eng::Curve shade = C_Curve::f_GetCurve(_activ ? 0 : (shadow ? shadow->localScale().x : 0), _activ ? m_restShadow : 0);
  eng::Curve bounce = C_Curve::f_GetCurve(0, 0.05f, 0, 0.5f);
  float step = 0;
  while (step < 1) {
    step += 3 * eng::time().dt();
    float s = scale.evaluate(step), h = shade.evaluate(step);
    trans().setLocalScale({s, s, 1});
    if (shadow) shadow->setLocalScale({h, h, 1});
    trans().setLocalPosition({0, bounce.evaluate(step), 0});
    co_await eng::nextFrame();
  }
}

void C_ScrollButtonLift::f_Work(bool _work) {
  // The flag is stored first, so it is right even when the early return below skips the animation.
  C_ScrollButton::f_Work(_work);
  // Lowering a button that already rests does nothing.
  if (trans().localPosition().y == 0 && !_work) return;
  stopRoutine("IEWait");
  stopRoutine("IEWork");
  // A routine needs an active object, so a hidden button is put straight at its final height.
  if (!object().activeInHierarchy()) {
    trans().setLocalPosition({0, _work ? kLift : 0, 0});
    return;
  }
  startRoutine(IEWork(_work), "IEWork");
}

eng::Routine C_ScrollButtonLift::IEWork(bool _work) {
  eng::Transform* shadow = mt_shadow ? &mt_shadow->transform() : nullptr;
  eng::Curve height = C_Curve::f_GetCurve(trans().localPosition().y, _work ? kLift : 0);
  eng::Curve shade = C_Curve::f_GetCurve(shadow ? shadow->localScale().x : 0, _work ? m_liftShadow : m_restShadow);
  // Raising takes half a second and lowering a third.
  float speed = _work ? 2 : 3, step = 0;
  while (step < 1) {
    step += speed * eng::time().dt();
    trans().setLocalPosition({0, height.evaluate(step), 0});
    float h = shade.evaluate(step);
    if (shadow) shadow->setLocalScale({h, h, 1});
    co_await eng::nextFrame();
  }
  // Sets the exact end height. The resting test in f_Work compares y with 0 exactly, so a small
  // remainder from the curve would make a lowered button count as raised.
  trans().setLocalPosition({0, _work ? kLift : 0, 0});
  if (_work) startRoutine(IEWait(), "IEWait");
}

eng::Routine C_ScrollButtonLift::IEWait() {
  eng::Transform* shadow = mt_shadow ? &mt_shadow->transform() : nullptr;
  // One hover lasts a second: the button sinks from 0.08 to 0.04 and rises again, while by default
  // the shadow grows from 0.4 to 0.45 and back.
  eng::Curve height = C_Curve::f_GetCurve(kLift, kLift / 2, kLift, 0.5f);
  eng::Curve shade = C_Curve::f_GetCurve(m_liftShadow, m_hoverShadow, m_liftShadow, 0.5f);
  float step = 0;
  while (step < 1) {
    step += eng::time().dt();
    trans().setLocalPosition({0, height.evaluate(step), 0});
    float h = shade.evaluate(step);
    if (shadow) shadow->setLocalScale({h, h, 1});
    co_await eng::nextFrame();
  }
  // Each pass starts the next under the same name, so stopping "IEWait" ends the hover whichever
  // pass is running.
  startRoutine(IEWait(), "IEWait");
}

void C_ScrollFingersButton::f_Clik() {
  C_Sound::f_Clik(16);
  // Without a receiver the press makes its sound and nothing more. Otherwise a press on button 3
  // sends 3, and once that button is marked chosen, the next press sends -1.
  I_ChoiseGroup* g = c_mg ? c_mg->get<I_ChoiseGroup>() : nullptr;
  if (!g) return;
  if (e_enum == E_GroupPanel::rings || e_enum == E_GroupPanel::braslet) {
    // Every press puts on another ring or a new bracelet: the button never stays chosen.
    g->f_ClikScrollButton(e_enum, m_id);
    f_Work(false);
    return;
  }
  // Pressing the chosen button again clears the choice.
  g->f_ClikScrollButton(e_enum, m_work ? -1 : m_id);
}

}  // namespace salon
