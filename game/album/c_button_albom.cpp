/*
 * Turns touches on an album button into commands for the album level. A press on any button but
 * delete runs a short scale animation that ends in f_ClikButton; delete gets there from f_Drag,
 * once the mask's cut-off has run down. Both paths call f_DoneTouch(false) first, and f_ClikButton
 * answers with f_DoneTouch(true).
 */
#include "game/album/c_button_albom.h"

#include "game/album/c_mg_albom.h"
#include "game/flow/c_curve.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_touch_controller.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

C_MG_Albom* C_ButtonAlbom::album() const { return c_mg ? c_mg : C_MG_Albom::_get; }

void C_ButtonAlbom::f_SetMask(float _alfa) {
  if (ms_mask) ms_mask->alphaCutoff = _alfa;
}

void C_ButtonAlbom::f_Init() {
  f_SetMask(1);
  A_ActivObj::f_Init();
}

void C_ButtonAlbom::f_Activ(bool _activ) {
  f_SetMask(1);
  A_ActivObj::f_Activ(_activ);
}

I_Touch* C_ButtonAlbom::f_Down(eng::Vec2) {
  // The delete button answers only to holding.
  if (e_enumButton != E_ButtonAlbom::delite) startRoutine(IEClik(), "IEClik");
  return this;
}

eng::Routine C_ButtonAlbom::IEClik() {
  C_TouchController::f_DoneTouch(false);
  C_Sound::f_Clik(16);
  eng::Curve curve = C_Curve::f_GetCurve(1, 0.9f, 1, 0.5f);
  for (float step = 0; step < 1;) {
    // At dt 0.016 each frame adds 0.048, so the loop ends after 21 frames, about a third of a
    // second.
    step += 3 * eng::time().dt();
    float v = curve.evaluate(step);
    trans().setLocalScale({v, v, 1});
    co_await eng::nextFrame();
  }
  if (C_MG_Albom* a = album()) a->f_ClikButton(e_enumButton);
}

void C_ButtonAlbom::f_Drag(eng::Vec2) {
  if (!ms_mask) return;
  float next = ms_mask->alphaCutoff - eng::time().dt();
  if (next <= 0) {
    C_TouchController::f_DoneTouch(false);
    if (C_MG_Albom* a = album()) a->f_ClikButton(e_enumButton);
    return;
  }
  f_SetMask(next);
}

void C_ButtonAlbom::f_Up(eng::Vec2) { f_SetMask(1); }

}  // namespace salon
