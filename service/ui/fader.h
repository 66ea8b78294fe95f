#pragma once
// The service fader: a black full-screen panel drawn by the service camera above everything else. It
// darkens for the hand-over from the preloader to the game, lightens when the game has started, and
// covers the settings screen's opening and closing. While it is on, its tap area catches taps.
#include <functional>

#include "platform/anim/curve.h"
#include "platform/core/object.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "service/core/i_fader.h"

namespace Tarn::SDK::UI {

// A fade step: true when done.
using FaderActionType = std::function<bool()>;

class Fader : public eng::Component, public IFader {
 public:
  // Step units per second of frame time, both ways (a full darkening takes about 0.81 s).
  static constexpr float kSpeed = 1.233f;

  // Fader.this: empty until the layouts have started.
  static IFader* This();
  static Fader* Instance();

  // The first fader becomes this; clear, and switched off.
  void Init();
  void Set(eng::SpritePtr _sprite, eng::Vec2 _size);
  void SetOrientation(eng::Vec2 _size);

  void StartingTo50(OnFader _onFader50) override;
  void StartingFrom50(OnFader _onFader100) override;
  void StartingTo100(OnFader _onFader50, OnFader _onFader100) override;
  void BlackToTransparent(OnFader _onFader) override;

  bool isFaderBlack() const { return m_isFaderBlack; }
  float step() const { return m_step; }
  float alpha() const { return mh_sprite ? mh_sprite->color.a : 0.f; }
  bool fading() const { return bool(mDL_faderActionType); }

  // Set on the component in the scene; mh_obj is the fader's own object.
  eng::SpriteRenderer* mh_sprite = nullptr;
  eng::Curve mac_color{{0.f, 0.f}, {1.f, 1.f}};
  eng::BoxCollider2D* mh_boxCollider = nullptr;

 protected:
  void update() override;
  void onDestroy() override;

 private:
  void SetCallBack(FaderActionType _faderActionType, OnFader _faderActionFinish, float _alpha);
  void Prepair(float _alpha);
  void SetAlpha(float _alpha);
  bool FaderActionUp();
  bool FaderActionDown();

  FaderActionType mDL_faderActionType;
  OnFader mDL_faderActionFinish;
  bool m_isFaderBlack = false;
  float m_step = 0;
};

}  // namespace Tarn::SDK::UI
