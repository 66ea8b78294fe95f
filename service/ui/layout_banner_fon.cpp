/*
 * Keeps the sprite and the collider of the band behind a banner at one size, across the full
 * screen width. Init makes the object current, gives it a first size and place and hides it; later
 * calls change height, edge, colour or visibility one at a time. The height feeds both Resize and
 * the top placement, so for a band at the top edge SetGravity has to follow a change of height.
 */
#include "service/ui/layout_banner_fon.h"

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "service/core/tarn_ads.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {
namespace {
LayoutBannerFon* g_this = nullptr;
}

ILayoutBannerFon* LayoutBannerFon::This() { return g_this; }
LayoutBannerFon* LayoutBannerFon::Instance() { return g_this; }

void LayoutBannerFon::onDestroy() {
  if (g_this == this) g_this = nullptr;
}

void LayoutBannerFon::Init() {
  if (g_this == this) return;
  g_this = this;
  Layouts* l = Layouts::Instance();
  if (l) l->AddFrameSetOrientation(this);
  if (mh_spRenFon && l) {
    mh_spRenFon->sprite = l->rect_180_angle_0_pivol_bottonCenter();
    mh_spRenFon->drawMode = eng::DrawMode::sliced;
  }
  Resize();
  // The configured placement; the house banner, when there is one, places the band again.
  if (Ads::ITarnAdsGet* get = Ads::TarnAds::thisGet()) SetGravity(get->eBannerGravity());
  Hide();
}

void LayoutBannerFon::Resize() {
  ILayout* l = Layouts::This();
  float width = l ? l->screenFullSize().x : 0;
  if (mh_spRenFon) {
    if (Layouts* ls = Layouts::Instance()) mh_spRenFon->sprite = ls->rect_180_angle_0_pivol_bottonCenter();
    mh_spRenFon->size = {width, m_bannerHeight};
  }
  if (mh_boxFon) {
    mh_boxFon->size = {width, m_bannerHeight};
    // The sprite stands on its bottom centre, so the box moves up by half the height to cover it:
    // 0.08 for 0.16.
    mh_boxFon->offset = {0, m_bannerHeight / 2};
  }
}

void LayoutBannerFon::SetHeight(float height) {
  if (!(height > 0)) return;
  m_bannerHeight = height;
  Resize();
}

void LayoutBannerFon::SetFon(bool isShow) {
  if (isShow)
    Show();
  else
    Hide();
}

void LayoutBannerFon::SetColor(eng::Color color) {
  std::weak_ptr<bool> alive = m_alive;
  auto apply = [this, alive, color] {
    // The weak pointer is tested before a member is touched, so a posted task that outlives the
    // band does nothing.
    if (alive.lock() && mh_spRenFon) mh_spRenFon->color = color;
  };
  if (eng::World* w = eng::World::current())
    w->mainQueue().post(std::move(apply));
  else
    apply();
}

void LayoutBannerFon::SetGravity(Ads::EGravity g) {
  int v = int(g);
  if (v < 0 || v > 5 || !mh_trans) return;
  bool top = g == Ads::EGravity::TOP || g == Ads::EGravity::TOP_LEFT || g == Ads::EGravity::TOP_RIGHT;
  eng::Vec3 p = mh_trans->localPosition();
  // Local y is the band's lower edge: at height 0.16 the top place is 0.84, so the band ends at 1.
  mh_trans->setLocalPosition({0, top ? 1 - m_bannerHeight : -1, p.z});
}

}  // namespace Tarn::SDK::UI
