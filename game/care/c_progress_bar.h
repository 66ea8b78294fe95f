#pragma once
// A progress bar that pops in over a spot: its fill is drawn `progress` units wide (0 to 1) from its
// left end, so the fill renderer is sliced with its pivot at the left.
#include "game/flow/a_obj.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_ProgressBar : public A_ActivObj {
 public:
  eng::SpriteRenderer* ms_progress = nullptr;
  float m_progress = 0;

  using A_ActivObj::f_Activ;
  void f_Init() override;
  void f_SetProgress(float _progress);
  // Shows the bar at a progress.
  virtual void f_Activ(float _progress);
  // Moves the fill to m_progress in a fifth of a second.
  virtual eng::Routine IEAddProgress();
};

}  // namespace salon
