/*
 * Treats spots one frame at a time: each f_Work call moves a scale or an alpha by the frame time
 * and returns whether the spot is done. That visible value is also the record of how far the
 * treatment has come, so an interrupted spot resumes where it stopped. When the limit is reached,
 * finish sets m_used and switches the touch area off, and f_ActivTarget then refuses to switch it
 * on. f_Init clears m_used and puts the spot back to its start.
 */
#include "game/care/c_target.h"

#include <algorithm>

#include "game/care/c_progress_bar.h"
#include "game/care/care_util.h"
#include "game/flow/c_help.h"
#include "game/flow/c_particle.h"
#include "platform/core/world.h"

namespace salon {
namespace {

// Shared by the dirt and the old-gel spot: the blob grows over the spot for one second.
bool growBlob(C_Target& _t, eng::SpriteRenderer* _under, eng::Object* _blob) {
  // The blob's own scale is the timer: 0.5 plus a 0.1 second frame gives 0.6, capped at 1. The
  // result is true only while m_used is still false, so the caller finishes the spot once.
  float s = std::min(1.f, careScale(_blob) + eng::time().dt());
  careSetScale(_blob, s);
  if (s < 1 || _t.m_used) return false;
  if (_under) _under->setEnabled(false);
  return true;
}

void resetBlob(eng::SpriteRenderer* _under, const std::vector<eng::SpritePtr>& _table, const char* _owner,
               eng::SpriteRenderer* _gel, eng::Object* _blob) {
  if (_under) {
    if (eng::SpritePtr s = careClientSprite(_table, _owner)) _under->sprite = s;
    _under->setEnabled(true);
  }
  careSetScale(_blob, 0);
  if (_gel) _gel->color = {1, 1, 1, 1};
}

}  // namespace

void C_Target::f_Init() {
  m_used = false;
  f_ActivTarget(false);
}

void C_Target::f_ActivTarget(bool _activ) {
  if (_activ && m_used) return;
  if (mc_collider) mc_collider->setEnabled(_activ);
}

void C_Target::finish(bool _removeHelp) {
  if (_removeHelp) C_Help::f_RemuveTargetHelp(&object());
  C_Particle::f_Clik(transform().position().xy());
  m_used = true;
  if (mc_collider) mc_collider->setEnabled(false);
}

void C_TargetDirty::f_Init() {
  C_Target::f_Init();
  resetBlob(ms_sr, ms_sprite, "C_TargetDirty", ms_srGel, mt_gel);
}

bool C_TargetDirty::f_Work() {
  if (growBlob(*this, ms_sr, mt_gel)) finish(true);
  return m_used;
}

void C_TargetBubbles::f_Init() {
  if (ms_bubble) ms_bubble->color = {1, 1, 1, 0};
  C_Target::f_Init();
}

bool C_TargetBubbles::f_Work() {
  float dt = eng::time().dt();
  // At 0.6 per second, clear foam is full after about 1.7 seconds. The blob shrinks at the same
  // rate, but only the foam's alpha decides the end.
  float a = std::min(1.f, careAlpha(ms_bubble) + 0.6f * dt);
  careSetAlpha(ms_bubble, a);
  careSetScale(mt_dirty, std::clamp(careScale(mt_dirty) - 0.6f * dt, 0.f, 1.f));
  if (a >= 1 && !m_used) finish(true);
  return m_used;
}

bool C_TargetNapkin::f_Work() {
  float a = careAlpha(ms_sr) - 0.6f * eng::time().dt();
  careSetAlpha(ms_sr, a);
  // From full alpha this takes 0.7 / 0.6, about 1.2 seconds; the faint remainder is then cleared
  // at once.
  if (a < 0.3f && !m_used) {
    finish(true);
    careSetAlpha(ms_sr, 0);
  }
  return m_used;
}

void C_TragetGel::f_Init() {
  C_Target::f_Init();
  // A fade still running from an earlier treatment would overwrite the alpha that the reset
  // restores.
  stopRoutine("IEDone");
  resetBlob(ms_sr, ms_sprite, "C_TragetGel", ms_srGel, mt_gel);
}

bool C_TragetGel::f_Work() {
  if (growBlob(*this, ms_sr, mt_gel)) {
    finish(true);
    startRoutine(IEDone(), "IEDone");
  }
  return m_used;
}

eng::Routine C_TragetGel::IEDone() {
  float a = 1;
  while (a > 0) {
    // The fade lasts about 3.3 seconds and runs on its own, as the spot already counts as treated.
    a -= 0.3f * eng::time().dt();
    careSetAlpha(ms_srGel, std::max(a, 0.f));
    co_await eng::nextFrame();
  }
  careSetScale(mt_gel, 0);
  careSetAlpha(ms_srGel, 0);
}

void C_TargetNailClear::f_Init() {
  m_progress = 0;
  // The bar is hidden before the base f_Init, which calls this class's f_ActivTarget(false); a bar
  // already hidden ignores that request instead of playing its pop-out.
  if (c_progress) c_progress->f_Init();
  if (ms_sr) ms_sr->color = {1, 1, 1, 1};
  C_TargetNapkin::f_Init();
}

bool C_TargetNailClear::f_Work() {
  float dt = eng::time().dt();
  float a = careAlpha(ms_sr) - 0.6f * dt;
  careSetAlpha(ms_sr, a);
  // Progress rises as fast as the alpha falls, so it stands near 0.7 when the alpha passes 0.3 and
  // is then set to 1.
  m_progress = std::min(1.f, m_progress + 0.6f * dt);
  if (a < 0.3f && !m_used) {
    finish(false);
    m_progress = 1;
    careSetAlpha(ms_sr, 0);
  }
  if (c_progress) {
    c_progress->m_progress = m_progress;
    // The last step jumps to full; the bar slides there instead of snapping.
    if (m_used && c_progress->object().activeInHierarchy())
      c_progress->startRoutine(c_progress->IEAddProgress(), "IEAddProgress");
    else
      c_progress->f_SetProgress(m_progress);
  }
  return m_used;
}

void C_TargetNailClear::f_ActivTarget(bool _activ) {
  if (m_used && _activ) return;
  // The argument's type picks the overload: a float sets the fill and shows the bar, while the
  // bool pops it out.
  if (c_progress) {
    if (_activ)
      c_progress->f_Activ(m_progress);
    else
      c_progress->f_Activ(false);
  }
  C_Target::f_ActivTarget(_activ);
}

}  // namespace salon
