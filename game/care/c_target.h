#pragma once
// Spots on the client's hand that care tools treat. A tool's working point finds a spot by its touch
// area; each frame the tool is over it the spot advances by the frame time (rates per second, so the
// outcome does not depend on the frame rate). A treated spot switches its area off and stays treated
// until f_Init. Main thread only.
#include <vector>

#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_ProgressBar;

class C_Target : public eng::Component {
 public:
  eng::BoxCollider2D* mc_collider = nullptr;
  bool m_used = false;

  virtual void f_Init();
  // One frame of treatment; true once the spot is treated.
  virtual bool f_Work() { return false; }
  // Used by the ring slots of the hand-dress level.
  virtual void f_Work(eng::SpritePtr) {}
  // A treated spot is never switched on again.
  virtual void f_ActivTarget(bool _activ);

 protected:
  // The end of a treatment: help arrow removed (when asked), click burst at the spot, area off.
  void finish(bool _removeHelp);
};

// Dirt, covered by the cleaner's blob: the blob grows to full size in one second, then the dirt is gone.
class C_TargetDirty : public C_Target {
 public:
  eng::SpriteRenderer* ms_sr = nullptr;        // the dirt
  std::vector<eng::SpritePtr> ms_sprite;       // by client id
  eng::SpriteRenderer* ms_srGel = nullptr;     // the applied cleaner
  eng::Object* mt_gel = nullptr;               // the cleaner blob

  void f_Init() override;
  bool f_Work() override;
};

// Foam that a sponge raises while it scrubs the cleaner blob away.
class C_TargetBubbles : public C_Target {
 public:
  eng::SpriteRenderer* ms_bubble = nullptr;  // the foam
  eng::Object* mt_dirty = nullptr;           // the blob being scrubbed away

  void f_Init() override;
  bool f_Work() override;
};

// Something the napkin wipes away (its picture fades; below 0.3 alpha it is gone).
class C_TargetNapkin : public C_Target {
 public:
  eng::SpriteRenderer* ms_sr = nullptr;

  bool f_Work() override;
};

// Old gel on a nail, dissolved by the gel tube; the dissolving gel then fades by itself.
class C_TragetGel : public C_Target {
 public:
  eng::SpriteRenderer* ms_sr = nullptr;     // the old gel
  std::vector<eng::SpritePtr> ms_sprite;    // by client id
  eng::SpriteRenderer* ms_srGel = nullptr;  // the fresh remover
  eng::Object* mt_gel = nullptr;            // the remover blob

  void f_Init() override;
  bool f_Work() override;
  eng::Routine IEDone();
};

// A spot whose treatment shows a progress bar while its tool is held (the forceps' hangnails). Its
// arrow stays: the tool that treats it shows none.
class C_TargetNailClear : public C_TargetNapkin {
 public:
  C_ProgressBar* c_progress = nullptr;
  float m_progress = 0;

  void f_Init() override;
  bool f_Work() override;
  void f_ActivTarget(bool _activ) override;
};

}  // namespace salon
