/*
 * Runs the brush panel: the height of a dragged knob is turned into a brush size, and two toggle
 * buttons switch spray and pad. The buttons hold no state of their own; a touch flips the flag in
 * the panel, and the button draws whatever the panel returns. The size, spray and pad values are
 * passed to the hand model together, so each report carries the full tool state. Hiding goes
 * through f_Init, which also centres the knob, while showing runs a routine that reports the state
 * once both toggles are up.
 */
#include "game/styling/c_size_brush.h"

#include <algorithm>

#include "game/flow/c_curve.h"
#include "game/flow/c_sound.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_character_controller.h"
#include "platform/core/world.h"

namespace salon {

namespace {

void tellPainter(float _diametr, bool _spray, bool _vata) {
  if (auto* model = C_CharacterController::_get) model->f_SetDiametr(_diametr, _spray, _vata);
}

}  // namespace

C_SizeBrush* C_SizeBrush::_get = nullptr;

C_SizeBrush::~C_SizeBrush() {
  // Only the registered panel clears the pointer, so destroying a second instance leaves the first
  // one reachable.
  if (_get == this) _get = nullptr;
}

void C_SizeBrush::f_Init() {
  if (!_get) _get = this;
  if (c_diametrButton) c_diametrButton->f_Init();
  if (c_vata) c_vata->f_Init();
  if (ms_bg) ms_bg->color = {1, 1, 1, 0};
  eng::Vec3 p = transform().position();
  transform().setPosition({C_UI::f_GetBorder(false) - kBorderOffset, p.y, p.z});
  // The knob returns to the middle of its slider before f_SetDiametr reads it, so after each hide
  // the size is the curve's value at 0.
  trans().setLocalPosition({0, 0, trans().localPosition().z});
  f_SetDiametr();
  m_vata = false;
  A_ActivObj::f_Init();
}

void C_SizeBrush::f_Activ(bool _activ) {
  if (_activ == object().activeSelf()) return;
  if (!_activ) {
    f_Init();
    return;
  }
  object().setActive(true);
  stopRoutine("IEActiv");
  startRoutine(IEActiv(true), "IEActiv");
}

eng::Routine C_SizeBrush::IEActiv(bool _activ) {
  // Touches stay off until the pop-in has ended, because a drag would otherwise move the knob
  // while it is still being scaled.
  f_ActivCollider(false);
  eng::Curve scale = _activ ? C_Curve::f_GetActivScale() : C_Curve::f_GetCurve(trans().localScale().x, 0);
  eng::Curve alpha = C_Curve::f_GetCurve(ms_bg ? ms_bg->color.a : 0, _activ ? 1 : 0);
  if (!_activ) {
    if (c_diametrButton) c_diametrButton->f_Activ(false);
    if (c_vata) c_vata->f_Activ(false);
  }
  float step = 0;
  while (step < 1) {
    // Three steps per second make the animation last about a third of a second, or some 20 frames
    // at 60 frames per second.
    step += 3 * eng::time().dt();
    float c = scale.evaluate(step);
    trans().setLocalScale({c, c, 1});
    if (ms_bg) ms_bg->color = {1, 1, 1, alpha.evaluate(step)};
    co_await eng::nextFrame();
  }
  f_ActivCollider(_activ);
  if (!_activ) {
    object().setActive(false);
    co_return;
  }
  if (c_diametrButton) {
    // The picture is set from the kept flag before the button appears, since the button's own
    // f_Init has put it back to the off picture.
    c_diametrButton->f_SetWork(m_spray);
    c_diametrButton->f_Activ(true);
  }
  co_await eng::seconds(0.1f);
  if (c_vata) c_vata->f_Activ(true);
  m_vata = false;
  if (c_vata) c_vata->f_SetWork(false);
  // The work level starts the painter without spray; the toggle shows the kept state, so the painter
  // takes it too.
  tellPainter(m_diametr, m_spray, m_vata);
}

void C_SizeBrush::f_Drag(eng::Vec2 _pos) {
  eng::Transform& knob = trans();
  eng::Vec3 w = knob.position();
  // The finger's height is applied in world space and then read back in local space, where the
  // limits are defined. A local y of 0.5, for instance, is brought back to 0.28, and x is forced
  // to 0 so the knob stays on its track.
  knob.setPosition({w.x, _pos.y, w.z});
  eng::Vec3 l = knob.localPosition();
  knob.setLocalPosition({0, std::clamp(l.y, -kKnobRange, kKnobRange), l.z});
  f_SetDiametr();
}

void C_SizeBrush::f_Up(eng::Vec2) { tellPainter(m_diametr, m_spray, m_vata); }

void C_SizeBrush::f_SetDiametr() {
  // Without an authored curve the current size is kept, which is 0.5 until something else sets it.
  float size = ac_work.empty() ? m_diametr : ac_work.evaluate(trans().localPosition().y);
  if (mt_diametr) mt_diametr->transform().setLocalScale({size, size, 1});
  m_diametr = size;
}

bool C_SizeBrush::f_SetSpray() {
  m_spray = !m_spray;
  tellPainter(m_diametr, m_spray, m_vata);
  return m_spray;
}

void C_SizeBrush::f_OffVata() {
  m_vata = false;
  if (c_vata) c_vata->f_SetWork(false);
}

bool C_SizeBrush::f_SetVata() {
  m_vata = !m_vata;
  tellPainter(m_diametr, m_spray, m_vata);
  return m_vata;
}

void C_ButtonSizeBrush::f_Init() {
  trans().setLocalScale({0, 0, 1});
  object().setActive(false);
}

void C_ButtonSizeBrush::f_Activ(bool _activ) {
  if (_activ == object().activeSelf()) return;
  trans().setLocalScale({0, 0, 1});
  object().setActive(true);
  stopRoutine("IEActiv");
  startRoutine(IEActiv(_activ), "IEActiv");
}

I_Touch* C_ButtonSizeBrush::f_Down(eng::Vec2) {
  C_Sound::f_Clik(0);
  if (c_sizeBrush) f_SetWork(c_sizeBrush->f_SetVata());
  return this;
}

void C_ButtonSizeBrush::f_SetWork(bool _work) {
  stopRoutine("IEWork");
  trans().setLocalScale({1, 1, 1});
  // The pulse is endless and starts only on a visible button; stopping it above also restores full
  // scale, because it can be cut at any point of its swing.
  if (_work && object().activeInHierarchy()) startRoutine(IEWork(), "IEWork");
}

eng::Routine C_ButtonSizeBrush::IEWork() {
  eng::Curve pulse = C_Curve::f_GetCurve(1, 1.2f, 1, 0.5f);
  for (;;) {
    float step = 0;
    while (step < 1) {
      step += eng::time().dt();
      float c = pulse.evaluate(step);
      trans().setLocalScale({c, c, 1});
      co_await eng::nextFrame();
    }
  }
}

void C_ButtonSizeBrushSpray::f_Init() {
  f_SetWork(false);
  C_ButtonSizeBrush::f_Init();
}

I_Touch* C_ButtonSizeBrushSpray::f_Down(eng::Vec2) {
  C_Sound::f_Clik(0);
  if (c_sizeBrush) f_SetWork(c_sizeBrush->f_SetSpray());
  return this;
}

// Replaces the base version entirely, so the spray toggle changes its picture and never pulses.
void C_ButtonSizeBrushSpray::f_SetWork(bool _work) {
  if (ms_sr) ms_sr->sprite = ms_sprite[_work ? 1 : 0];
}

}  // namespace salon
