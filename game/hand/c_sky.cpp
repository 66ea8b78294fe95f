/*
 * Animates a sky from per-frame steps. start() sizes the speed list to the clouds, scatters them
 * and prepares the sun; update() then advances the sun and moves each cloud by its own speed. It
 * indexes that list by cloud, so clouds added later need a speed too. The sun reads its curves at
 * one shared phase.
 */
#include "game/hand/c_sky.h"

#include <cmath>

#include "game/flow/c_curve.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace salon {

void C_Sun::bodyCurves() {
  float tilt = float(eng::random::range(-50, 50));
  float k = eng::random::range(1.1f, 1.2f);
  ac_sunRotate = C_Curve::f_GetCurve(0, tilt, 0, 0.5f);
  ac_sunScale = C_Curve::f_GetCurve(1, k, 1, 0.5f);
}

void C_Sun::f_Init() {
  bodyCurves();
  ac_muve.clear();
  for (eng::Object* ray : mt_sunLight) {
    ac_muve.push_back(C_Curve::f_GetCurve(0.1f, eng::random::range(0.1f, 0.12f), 0.1f, 0.5f));
    ray->transform().setLocalPosition({0, 0.1f, 0});
  }
  m_step = 0;
}

void C_Sun::f_ReloadedCurve() {
  m_step = 0;
  bodyCurves();
  ac_muve.clear();
  for (size_t i = 0; i < mt_sunLight.size(); ++i)
    ac_muve.push_back(C_Curve::f_GetCurve(0.12f, eng::random::range(0.1f, 0.14f), 0.12f, 0.5f));
}

void C_Sun::f_Work() {
  m_step += 0.1f * eng::time().dt();
  // At 0.1 per second the phase passes 1 after ten seconds; new curves are drawn before the reads
  // below, so this frame already uses them.
  if (m_step > 1) f_ReloadedCurve();
  if (mt_trans) {
    eng::Transform& t = mt_trans->transform();
    eng::Vec3 e = t.localEuler();
    t.setLocalEuler({e.x, e.y, ac_sunRotate.evaluate(m_step)});
    float k = ac_sunScale.evaluate(m_step);
    t.setLocalScale({k, k, 1});
  }
  // The second bound covers rays that have no curve yet; they stay still until the next reload.
  for (size_t i = 0; i < mt_sunLight.size() && i < ac_muve.size(); ++i)
    mt_sunLight[i]->transform().setLocalPosition({0, ac_muve[i].evaluate(m_step), 0});
}

C_Sky* C_Sky::mc_this = nullptr;

C_Sky::C_Sky() {
  if (!mc_this) mc_this = this;
}

C_Sky::~C_Sky() {
  // Only the registered sky clears the pointer, so destroying a second one leaves the first
  // registered.
  if (mc_this == this) mc_this = nullptr;
}

void C_Sky::newLook(size_t i) {
  m_speed[i] = eng::random::range(0.07f, 0.13f);
  float s = eng::random::range(0.7f, 1.f);
  mt_cloud[i]->transform().setLocalScale({s, s, 1});
}

void C_Sky::start() {
  m_speed.resize(mt_cloud.size());
  for (size_t i = 0; i < mt_cloud.size(); ++i) {
    newLook(i);
    // Depths differ per cloud, such as -0.1 for cloud 0 and -0.13 for cloud 3.
    mt_cloud[i]->transform().setLocalPosition(
        {eng::random::range(m_pos.x, m_pos.y), eng::random::range(m_pos.z, m_pos.w), -0.1f - 0.01f * float(i)});
  }
  if (c_sun) c_sun->f_Init();
}

void C_Sky::update() {
  if (c_sun) c_sun->f_Work();
  float dt = eng::time().dt();
  for (size_t i = 0; i < mt_cloud.size(); ++i) {
    eng::Transform& t = mt_cloud[i]->transform();
    eng::Vec3 p = t.localPosition();
    p.x -= m_speed[i] * dt;
    if (p.x < m_pos.x) {
      newLook(i);
      p.x = m_pos.y;
      p.y = eng::random::range(m_pos.z, m_pos.w);
    }
    t.setLocalPosition(p);
  }
}

}  // namespace salon
