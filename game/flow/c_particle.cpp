/*
 * Shows effects by switching prepared objects on. C_Particle answers single calls for a click or a
 * win, while C_ParticleMuve reads touch 0 in each update and moves itself with the finger.
 */
#include "game/flow/c_particle.h"

#include "game/flow/c_sound.h"
#include "game/flow/c_ui.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace salon {

C_Particle* C_Particle::_get = nullptr;

C_Particle::~C_Particle() {
  if (_get == this) _get = nullptr;
}

void C_Particle::f_Init() {
  if (!_get) _get = this;
  for (eng::Object* o : {mg_particleClik, mg_particleWin_0, mg_particleWin_1})
    if (o) o->setActive(false);
}

void C_Particle::f_Clik(eng::Vec2 _pos) {
  // The sound is asked for first, so it does not depend on the effect object being there.
  C_Sound::f_Clik(3);
  if (!_get || !_get->mg_particleClik) return;
  eng::Object* b = _get->mg_particleClik;
  b->transform().setPosition({_pos.x, _pos.y, b->transform().position().z});
  b->setActive(true);
}

void C_Particle::f_Win() {
  C_Sound::f_Clik(4);
  if (!_get) return;
  for (eng::Object* o : {_get->mg_particleWin_0, _get->mg_particleWin_1})
    if (o) o->setActive(true);
}

void C_ParticleMuve::f_Init() {
  // Stays null if C_UI has not been initialised yet, and the trail then never follows the finger.
  mc_camera = C_UI::f_GetCamera();
  if (mg_clik) mg_clik->setActive(false);
  if (mg_muve) mg_muve->setActive(false);
  held_ = false;
}

void C_ParticleMuve::update() {
  const eng::Touch* t = eng::input().touch(0);
  auto follow = [&](const eng::Touch& touch) {
    if (!mc_camera) return;
    eng::Vec3 w = mc_camera->screenToWorld(touch.position);
    transform().setPosition({w.x, w.y, transform().position().z});
  };
  if (t && t->phase == eng::TouchPhase::began) {
    held_ = true;
    // Remembered so that another finger turning up as touch 0 does not carry on this trail.
    finger_ = t->fingerId;
    follow(*t);
    if (mg_clik) mg_clik->setActive(true);
  } else if (t && held_ && t->fingerId == finger_ &&
             (t->phase == eng::TouchPhase::moved || t->phase == eng::TouchPhase::stationary)) {
    follow(*t);
  } else {
    // A lifted or cancelled touch, no touch or another finger all end the trail until a new press.
    held_ = false;
  }
  // The trail waits while the burst object is active and appears afterwards if the finger is still
  // down.
  bool burst = mg_clik && mg_clik->activeSelf();
  if (mg_muve) mg_muve->setActive(held_ && !burst);
}

}  // namespace salon
