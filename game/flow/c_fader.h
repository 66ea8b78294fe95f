#pragma once
// Darkens the screen for a level change, runs the change at full black, asks for an interstitial and
// clears once the ads service says it is closed.
#include <functional>

#include "platform/anim/curve.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

class C_Fader : public eng::Component {
 public:
  using f_ActivWorkFader = std::function<void()>;

  f_ActivWorkFader mf_activWorkFader;
  eng::SpriteRenderer* m_spRen = nullptr;
  eng::Curve ac_color{{0.f, 0.f}, {1.f, 1.f}};
  bool m_isOn = false;
  float m_step = 0;

  void f_Init();
  void f_Show(f_ActivWorkFader _onFader);
  // Drops a fade that has not reached black yet; the cover clears from where it is.
  void f_Cancel();

  // States, for tests and dumps.
  bool black() const { return m_isOn && m_step >= 1; }
  bool waitingForAd() const { return waiting_; }

 protected:
  void update() override;

 private:
  void setAlpha(float a);
  void onFullBlack();
  bool waiting_ = false;
};

}  // namespace salon
