/*
 * Runs the care tools, which are dragged over targets until each target is used. f_Down shows the
 * help and the targets, f_Drag switches work on and off by f_Ray, and f_Up stops it. The return
 * ends in f_DoneReturn, where a tool with finished targets is locked and careClickLevel is called;
 * the cleaner and the sponge first unlock the next tool. Subclasses supply their own f_Work for
 * particles, sound and pictures, and it is called over and over with the same value during a drag.
 */
#include "game/care/c_instrument.h"

#include <algorithm>

#include "game/care/c_target.h"
#include "game/care/care_util.h"
#include "game/flow/c_curve.h"
#include "game/flow/c_help.h"
#include "game/flow/c_sound.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"

namespace salon {
namespace {

void setEmission(eng::ParticleSystem::Emission* _e, eng::ParticleSystem* _p, bool _on) {
  if (!_e) return;
  // Plays the system only on the change from off to on, so repeated calls during a drag do not
  // restart it.
  bool was = _e->enabled;
  _e->enabled = _on;
  if (_on && !was && _p && _p->activeAndEnabled()) _p->play();
}

void removeHelp() {
  if (C_Help::_get) C_Help::_get->f_Init();
}

}  // namespace

void C_Instrument::f_Init() {
  A_ActivObj::f_Init();
  transform().setLocalPosition({0, 0, 0});
  for (C_Target* t : c_target)
    if (t) t->f_Init();
  // This reaches the subclass's f_Work, so a subclass must set up whatever its f_Work uses, such
  // as mp_emmision or ac_work, before calling this f_Init.
  f_Work(false);
}

I_Touch* C_Instrument::f_Down(eng::Vec2) {
  C_Sound::f_Clik(13);
  f_SetHelp();
  f_ActivTarget(true);
  f_ActivShadow(false);
  return this;
}

void C_Instrument::f_Drag(eng::Vec2 _pos) {
  C_MuveObj::f_Drag(_pos);
  f_Work(f_Ray());
}

void C_Instrument::f_Up(eng::Vec2 _pos) {
  C_MuveObj::f_Up(_pos);
  removeHelp();
  f_ActivTarget(false);
  f_Work(false);
}

void C_Instrument::f_DoneReturn() { doneReturn(); }

// The shared end of a return, also called by the subclasses that override f_DoneReturn. An
// unfinished tool goes on to the base class's ending; a finished one skips that and is locked
// instead.
void C_Instrument::doneReturn() {
  f_ActivShadow(true);
  if (!f_CheckInstrument()) {
    C_MuveObj::f_DoneReturn();
    return;
  }
  f_UsedInstrument(false);
  careClickLevel();
}

// The next tool becomes usable even while it is inactive; only the reaction routine needs an
// active object. A null next tool ends the chain.
void C_Instrument::unlock(C_Instrument* _next) {
  if (!_next) return;
  _next->f_UsedInstrument(true);
  if (_next->object().activeInHierarchy()) _next->startRoutine(_next->IEReactReturn(), "IEReactReturn");
}

void C_Instrument::f_ActivTarget(bool _activ) {
  for (C_Target* t : c_target)
    if (t) t->f_ActivTarget(_activ);
}

// Null entries count as used, and an empty list counts as finished. Used, null, unused gives
// false; used, null gives true.
bool C_Instrument::f_CheckInstrument() {
  return std::all_of(c_target.begin(), c_target.end(), [](C_Target* t) { return !t || t->m_used; });
}

void C_Instrument::f_SetHelp() {
  std::vector<eng::Object*> spots;
  for (C_Target* t : c_target)
    if (t && !t->m_used) spots.push_back(&t->object());
  if (!spots.empty()) C_Help::f_SetHelpArrow(spots);
}

void C_Instrument::f_ActivShadow(bool _activ) {
  if (mg_shadow) mg_shadow->setActive(_activ);
}

// The collider and the tint change together, so a greyed tool is also one that cannot be picked
// up.
void C_Instrument::f_UsedInstrument(bool _used) {
  usable_ = _used;
  f_ActivCollider(_used);
  eng::Color tint = _used ? eng::Color{1, 1, 1, 1} : eng::Color{0.6f, 0.6f, 0.6f, 1};
  for (eng::SpriteRenderer* r : ms_srInstrument)
    if (r) r->color = tint;
}

// Cleaner.

void C_InstrumentDirty::f_Init() {
  if (mp_particle) mp_emmision = &mp_particle->emission;
  f_UsedInstrument(true);
  C_Instrument::f_Init();
}

void C_InstrumentDirty::f_Work(bool _work) {
  setEmission(mp_emmision, mp_particle, _work);
  C_Sound::f_Loop(1, _work);
  eng::SpriteRenderer* level = ms_srInstrument.size() > 1 ? ms_srInstrument[1] : nullptr;
  if (_work) {
    removeHelp();
    // Drops by 0.05 per second of work, so going from 0.09 to the floor of 0.06 takes 0.6 seconds.
    // Any stop of work sets it back to 0.09.
    if (level) level->size.y = std::max(0.06f, level->size.y - 0.05f * eng::time().dt());
  } else if (level) {
    level->size.y = 0.09f;
  }
}

void C_InstrumentDirty::f_DoneReturn() {
  // Unlocks before doneReturn, so the next tool is already usable when careClickLevel runs.
  if (f_CheckInstrument()) unlock(c_nextInstrument);
  doneReturn();
}

// Sponge.

void C_InstrumentSponge::f_Init() {
  if (mp_particle) mp_emmision = &mp_particle->emission;
  f_Work(false);
  C_Instrument::f_Init();
}

void C_InstrumentSponge::f_Activ(bool _activ) {
  C_Instrument::f_Activ(_activ);
  // Locks after the base call, so the tool comes in grey and waits for the previous one's unlock.
  if (_activ) f_UsedInstrument(false);
}

void C_InstrumentSponge::f_DoneActiv() {
  // Waits to be unlocked; a sponge unlocked while it popped in keeps its area.
  if (!usable()) f_ActivCollider(false);
}

void C_InstrumentSponge::f_Work(bool _work) {
  C_Sound::f_Loop(2, _work);
  // Must run before setEmission, which sets the enabled flag tested here; this way the help is
  // removed only as work starts.
  if (_work && mp_emmision && !mp_emmision->enabled) removeHelp();
  setEmission(mp_emmision, mp_particle, _work);
}

void C_InstrumentSponge::f_DoneReturn() {
  if (f_CheckInstrument()) unlock(c_nextInstrument);
  doneReturn();
}

// Napkin.

void C_InstrumentNapkin::f_Init() {
  // Needed before the base f_Init, whose f_Work(false) already evaluates this curve.
  ac_work = C_Curve::f_GetCurve(std::vector<float>{0, -0.05f, 0.05f, 0});
  m_time = 0;
  C_Instrument::f_Init();
  if (mt_napkinChild) mt_napkinChild->transform().setLocalPosition({0, 0, 0});
  if (mt_napkin) mt_napkin->setActive(false);
}

void C_InstrumentNapkin::f_Activ(bool _activ) {
  C_Instrument::f_Activ(_activ);
  if (_activ) f_UsedInstrument(false);
}

void C_InstrumentNapkin::f_DoneActiv() {
  if (!usable()) f_ActivCollider(false);
}

I_Touch* C_InstrumentNapkin::f_Down(eng::Vec2 _pos) {
  if (mt_napkin) mt_napkin->setActive(true);
  return C_Instrument::f_Down(_pos);
}

// Moves mt_napkin instead of the tool's own object, which is why IEReturn is replaced as well.
void C_InstrumentNapkin::f_Drag(eng::Vec2 _pos) {
  if (mt_napkin) mt_napkin->transform().setPosition({_pos.x, _pos.y, -5});
  f_Work(f_Ray());
}

// Brings mt_napkin back to local x and y 0 in a third of a second, then hides it. The collider is
// off from the start, so the tool cannot be grabbed again on the way.
eng::Routine C_InstrumentNapkin::IEReturn() {
  f_ActivCollider(false);
  if (mt_napkin) {
    eng::Transform& t = mt_napkin->transform();
    eng::Vec3 start = t.localPosition();
    eng::Curve x = C_Curve::f_GetCurve(start.x, 0);
    eng::Curve y = C_Curve::f_GetCurve(start.y, 0);
    float step = 0;
    while (step < 1) {
      step += 3 * eng::time().dt();
      t.setLocalPosition({x.evaluate(step), y.evaluate(step), t.localPosition().z});
      co_await eng::nextFrame();
    }
    mt_napkin->setActive(false);
  }
  f_DoneReturn();
}

void C_InstrumentNapkin::f_Work(bool _work) {
  C_Sound::f_Loop(3, _work);
  if (_work) {
    removeHelp();
    // One wipe lasts half a second. The curve is 0 at both ends, so wrapping m_time to 0 causes no
    // jump.
    m_time += 2 * eng::time().dt();
    if (m_time > 1) m_time = 0;
  } else {
    m_time = 0;
  }
  if (mt_napkinChild) mt_napkinChild->transform().setLocalPosition({ac_work.evaluate(m_time), 0, 0});
}

// Gel tube.

void C_InstrumentGel::f_Init() {
  if (mp_particle) mp_emmision = &mp_particle->emission;
  if (mt_tubik) mt_tubik->transform().setLocalEuler({0, 0, 0});
  if (ms_tubick && !ms_sprite.empty()) ms_tubick->sprite = ms_sprite[0];
  f_UsedInstrument(true);
  C_Instrument::f_Init();
}

I_Touch* C_InstrumentGel::f_Down(eng::Vec2 _pos) {
  stopRoutine("IERotate");
  startRoutine(IERotate(true), "IERotate");
  return C_Instrument::f_Down(_pos);
}

void C_InstrumentGel::f_Up(eng::Vec2 _pos) {
  stopRoutine("IERotate");
  startRoutine(IERotate(false), "IERotate");
  C_Instrument::f_Up(_pos);
}

eng::Routine C_InstrumentGel::IERotate(bool _activ) {
  if (!mt_tubik) co_return;
  // Starts from the present angle, so a release in mid-turn, say at 70 degrees, turns back from 70
  // rather than jumping to 140 first.
  eng::Curve c = C_Curve::f_GetCurve(mt_tubik->transform().localEuler().z, _activ ? 140.f : 0.f);
  float step = 0;
  while (step < 1) {
    step += 4 * eng::time().dt();
    mt_tubik->transform().setLocalEuler({0, 0, c.evaluate(step)});
    co_await eng::nextFrame();
  }
}

void C_InstrumentGel::f_Work(bool _work) {
  if (_work && mp_emmision && !mp_emmision->enabled) removeHelp();
  C_Sound::f_Loop(1, _work);
  if (ms_tubick && ms_sprite.size() > 1) ms_tubick->sprite = ms_sprite[_work ? 1 : 0];
  setEmission(mp_emmision, mp_particle, _work);
}

// Forceps.

void C_InstrumentForceps::f_Init() {
  if (mp_particle) {
    mp_emmision = &mp_particle->emission;
    // f_Work returns early while the object is inactive, so emission is switched off here and not
    // left to the base f_Init.
    mp_emmision->enabled = false;
  }
  f_UsedInstrument(true);
  C_Instrument::f_Init();
}

void C_InstrumentForceps::f_Drag(eng::Vec2 _pos) {
  transform().setPosition({_pos.x + m_offsetDrag.x, _pos.y + m_offsetDrag.y, -5});
  f_Work(f_Ray());
}

void C_InstrumentForceps::f_Work(bool _work) {
  if (!object().activeInHierarchy()) return;
  C_Sound::f_Loop(m_idSound, _work);
  if (mp_particle) setEmission(mp_emmision, mp_particle, _work);
  if (ma_anim) {
    // A trigger stays set until a transition takes it; set one only when the state must change.
    const char* want = _work ? "Work" : "Idle";
    if (!ma_anim->isState(want)) {
      // The opposite trigger may still be pending after a quick change; left set, it could switch
      // the state straight back.
      ma_anim->resetTrigger(_work ? "Idle" : "Work");
      ma_anim->setTrigger(want);
    }
  }
}

void C_InstrumentForceps::f_DoneReturn() {
  // Stops sound, particles and animation before doneReturn may lock the tool.
  f_Work(false);
  doneReturn();
}

}  // namespace salon
