/*
 * Gives three props their tap reactions: one passes the tap on to its list, one swaps a picture,
 * and one flips a flag that its per-frame update obeys.
 */
#include "game/care/c_salon_tables.h"

#include <cmath>

#include "platform/core/world.h"

namespace salon {

eng::Routine C_LackTable::IEClik() {
  for (C_ClickScale* bottle : c_click) {
    if (bottle) bottle->f_Down({0, 0});
    co_await eng::seconds(0.1f);
  }
}

void C_LampTable::f_DoneClik() {
  if (!ms_light || ms_spriteLight.size() < 2) return;
  // A picture other than the first, whatever it is, gives way to the first.
  ms_light->sprite = ms_light->sprite == ms_spriteLight[0] ? ms_spriteLight[1] : ms_spriteLight[0];
}

void C_FanTable::f_DoneClik() { m_work = !m_work; }

void C_FanTable::update() {
  if (!m_work) return;
  float dt = eng::time().dt();
  if (mt_work) {
    eng::Vec3 e = mt_work->transform().localEuler();
    // Wrapped so the angle keeps its precision however long the fan runs.
    mt_work->transform().setLocalEuler({e.x, e.y, std::fmod(e.z - 500 * dt, 360.f)});
  }
  // At 0.1 per second a swing cycle lasts ten seconds; stopping keeps m_step, so the swing resumes
  // where it was.
  m_step += 0.1f * dt;
  if (m_step > 1) m_step = 0;
  if (mt_fan) mt_fan->transform().setLocalEuler({0, ac_scale.evaluate(m_step), 0});
}

}  // namespace salon
