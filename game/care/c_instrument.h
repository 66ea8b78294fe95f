#pragma once
// Care tools: draggable objects that rest beside the hand. While the tool's working point is over one
// of its spots the spot is treated a little each frame; put down, the tool flies back, and once all its
// spots are treated it greys out and tells the level. Some tools start greyed and are unlocked by the
// tool before them, which makes a problem a fixed sequence. Main thread only.
#include <vector>

#include "game/flow/c_muve_obj.h"
#include "platform/anim/particles.h"
#include "platform/render/sprite_renderer.h"

namespace eng {
class Animator;
}

namespace salon {

class C_Target;

class C_Instrument : public C_MuveObj {
 public:
  std::vector<C_Target*> c_target;
  eng::Object* mg_shadow = nullptr;                 // may be absent
  std::vector<eng::SpriteRenderer*> ms_srInstrument;  // tinted grey while the tool is not usable

  void f_Init() override;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  void f_DoneReturn() override;

  virtual void f_ActivTarget(bool _activ);
  virtual bool f_CheckInstrument();
  virtual void f_SetHelp();
  virtual void f_Work(bool) {}
  void f_ActivShadow(bool _activ);
  void f_UsedInstrument(bool _used);
  bool usable() const { return usable_; }

 protected:
  // The reaction at its place: wobble and touchable again, or (all spots treated) greyed and the
  // level told.
  void doneReturn();
  // Unlocks the next tool of the sequence and makes it wobble.
  static void unlock(C_Instrument* _next);

 private:
  bool usable_ = true;
};

// The cleaner: its picture 1 (the liquid in its window) drops while it works and refills at rest.
class C_InstrumentDirty : public C_Instrument {
 public:
  C_Instrument* c_nextInstrument = nullptr;
  eng::ParticleSystem* mp_particle = nullptr;
  eng::ParticleSystem::Emission* mp_emmision = nullptr;

  void f_Init() override;
  void f_Work(bool _work) override;
  void f_DoneReturn() override;
};

// The sponge starts greyed and untouchable until the tool before it unlocks it.
class C_InstrumentSponge : public C_Instrument {
 public:
  eng::ParticleSystem* mp_particle = nullptr;
  eng::ParticleSystem::Emission* mp_emmision = nullptr;
  C_Instrument* c_nextInstrument = nullptr;

  void f_Init() override;
  void f_Activ(bool _activ) override;
  void f_DoneActiv() override;
  void f_Work(bool _work) override;
  void f_DoneReturn() override;
};

// The napkin box stays put; a napkin piece follows the finger and wipes from side to side.
class C_InstrumentNapkin : public C_Instrument {
 public:
  eng::Object* mt_napkin = nullptr;       // the piece that follows the finger
  eng::Object* mt_napkinChild = nullptr;  // its wiping part
  eng::Curve ac_work;
  float m_time = 0;

  void f_Init() override;
  void f_Activ(bool _activ) override;
  void f_DoneActiv() override;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Drag(eng::Vec2 _pos) override;
  eng::Routine IEReturn() override;
  void f_Work(bool _work) override;
};

// The gel-remover tube tilts while held and shows its squeezed picture while it works.
class C_InstrumentGel : public C_Instrument {
 public:
  eng::Object* mt_tubik = nullptr;
  eng::SpriteRenderer* ms_tubick = nullptr;
  std::vector<eng::SpritePtr> ms_sprite;  // 0 at rest, 1 squeezing
  eng::ParticleSystem* mp_particle = nullptr;
  eng::ParticleSystem::Emission* mp_emmision = nullptr;

  void f_Init() override;
  I_Touch* f_Down(eng::Vec2 _pos) override;
  void f_Up(eng::Vec2 _pos) override;
  void f_Work(bool _work) override;
  eng::Routine IERotate(bool _activ);
};

// Forceps: held off the finger, no help arrows, an animation that pinches while working.
class C_InstrumentForceps : public C_Instrument {
 public:
  eng::Animator* ma_anim = nullptr;
  eng::ParticleSystem* mp_particle = nullptr;  // may be absent
  eng::ParticleSystem::Emission* mp_emmision = nullptr;
  eng::Vec2 m_offsetDrag{0, 0};
  int m_idSound = 4;

  void f_Init() override;
  void f_Drag(eng::Vec2 _pos) override;
  void f_Work(bool _work) override;
  void f_DoneReturn() override;
  void f_SetHelp() override {}
};

}  // namespace salon
