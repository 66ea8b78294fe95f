#pragma once
// Invisible colliders that keep taps meant for the overlays away from games that hit-test their own
// main camera: one over the banner strip and one over the whole screen. The object sits at the game
// camera's origin, nearer the camera than any game object.
#include "platform/core/object.h"
#include "platform/physics/box_collider.h"
#include "service/core/ad_types.h"

namespace Tarn::SDK::UI {

// A box for games that test taps in 3D on their main camera; the engine itself only hit-tests in 2D,
// so this holds the box (centre and size, local) for such a test to consult.
class BoxCollider3D : public eng::Component {
 public:
  eng::Vec3 size{1, 1, 1};
  eng::Vec3 center{0, 0, 0};
};

class IColliderForMainCameraGames {
 public:
  virtual ~IColliderForMainCameraGames() = default;
  virtual void SetBanner(bool _status) = 0;
  virtual void SetFullScreen(bool _status) = 0;
  virtual void SetOrientationPortrait(eng::Vec2 _size) = 0;
  virtual void SetOrientationLandscape(eng::Vec2 _size) = 0;
  virtual void SetGravity(Ads::EGravity _eGravity) = 0;
};

class ColliderForMainCameraGames : public eng::Component, public IColliderForMainCameraGames {
 public:
  // World z of the colliders: nearer the camera than the game's objects.
  static constexpr float kZ = -50;

  static IColliderForMainCameraGames* This();
  static ColliderForMainCameraGames* Instance();
  // The first to call it becomes this; every collider is switched off.
  void Init();

  // Set on the component in the scene.
  eng::BoxCollider2D* mh_colliderBanner_2D = nullptr;
  BoxCollider3D* mh_colliderBanner_3D = nullptr;
  eng::BoxCollider2D* mh_colliderFullScreen_2D = nullptr;
  BoxCollider3D* mh_colliderFullScreen_3D = nullptr;

  void SetBanner(bool _status) override;
  void SetFullScreen(bool _status) override;
  void SetOrientationPortrait(eng::Vec2 _size) override;
  void SetOrientationLandscape(eng::Vec2 _size) override { SetOrientationPortrait(_size); }
  void SetGravity(Ads::EGravity _eGravity) override;

 protected:
  void onDestroy() override;
};

}  // namespace Tarn::SDK::UI
