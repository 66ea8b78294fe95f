#include "service/ui/collider_for_main_camera_games.h"

#include "service/core/tarn_ads.h"

namespace Tarn::SDK::UI {
namespace {

ColliderForMainCameraGames* g_this = nullptr;

void enable(eng::Component* c, bool on) {
  if (c) c->setEnabled(on);
}

// Moves a collider's object so its box sits at the top or bottom edge of the screen.
void placeY(eng::Component* c, float height, bool top) {
  if (!c) return;
  eng::Transform& t = c->transform();
  eng::Vec3 p = t.localPosition();
  t.setLocalPosition({0, top ? 1 - height / 2 : -1 + height / 2, p.z});
}

}  // namespace

IColliderForMainCameraGames* ColliderForMainCameraGames::This() { return g_this; }
ColliderForMainCameraGames* ColliderForMainCameraGames::Instance() { return g_this; }

void ColliderForMainCameraGames::Init() {
  if (!g_this) g_this = this;
  enable(mh_colliderBanner_2D, false);
  enable(mh_colliderBanner_3D, false);
  enable(mh_colliderFullScreen_2D, false);
  enable(mh_colliderFullScreen_3D, false);
}

void ColliderForMainCameraGames::onDestroy() {
  if (g_this == this) g_this = nullptr;
}

void ColliderForMainCameraGames::SetBanner(bool status) {
  enable(mh_colliderBanner_2D, status);
  enable(mh_colliderBanner_3D, status);
}

void ColliderForMainCameraGames::SetFullScreen(bool status) {
  enable(mh_colliderFullScreen_2D, status);
  enable(mh_colliderFullScreen_3D, status);
}

void ColliderForMainCameraGames::SetOrientationPortrait(eng::Vec2 size) {
  Ads::ITarnAds* ads = Ads::TarnAds::This();
  float h = 2 * (ads ? ads->BannerGetHeight() : 0.f);
  if (mh_colliderBanner_2D) mh_colliderBanner_2D->size = {size.x, h};
  if (mh_colliderBanner_3D) mh_colliderBanner_3D->size = {size.x, h, 0};
  if (mh_colliderFullScreen_2D) mh_colliderFullScreen_2D->size = size;
  if (mh_colliderFullScreen_3D) mh_colliderFullScreen_3D->size = {size.x, size.y, 0};
}

void ColliderForMainCameraGames::SetGravity(Ads::EGravity g) {
  int v = int(g);
  if (v < 0 || v > 5) return;
  bool top = g == Ads::EGravity::TOP || g == Ads::EGravity::TOP_LEFT || g == Ads::EGravity::TOP_RIGHT;
  if (mh_colliderBanner_2D) placeY(mh_colliderBanner_2D, mh_colliderBanner_2D->size.y, top);
  if (mh_colliderBanner_3D) placeY(mh_colliderBanner_3D, mh_colliderBanner_3D->size.y, top);
}

}  // namespace Tarn::SDK::UI
