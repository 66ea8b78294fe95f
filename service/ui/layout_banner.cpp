/*
 * Lays out and shows the house banner, a strip whose measures are all multiples of one height h:
 * it is h high and 6.4 * h wide, with its origin at the bottom centre. Relayout picks h and queues
 * Apply, which sizes the fixed parts, redraws the creative through SetSprites and places the strip
 * through SetGravity. Show stores the creative and queues its drawing, while Hide acts at once and
 * cancels a queued Show through m_showSeq. Height and gravity are also passed on to the banner
 * background, and gravity to the main camera's collider.
 */
#include "service/ui/layout_banner.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"
#include "service/core/tarn_ads.h"
#include "service/ui/collider_for_main_camera_games.h"
#include "service/ui/layout_banner_fon.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {
namespace {

LayoutBanner* g_this = nullptr;

Ads::EGravity facadeGravity() {
  Ads::ITarnAdsGet* get = Ads::TarnAds::thisGet();
  return get ? get->eBannerGravity() : Ads::EGravity::BOTTOM;
}

void setBannerColliders(bool on) {
  if (IColliderForMainCameraGames* c = ColliderForMainCameraGames::This()) c->SetBanner(on);
}

// The whole texture at pixelsPerUnit, or none.
eng::SpritePtr picture(const std::shared_ptr<eng::Texture>& tex, float pixelsPerUnit, eng::Vec2 pivot) {
  // Written as a negated comparison so that a NaN scale is refused along with zero and negative
  // ones.
  if (!tex || !(pixelsPerUnit > 0)) return nullptr;
  return eng::Sprite::make(tex, pixelsPerUnit, pivot);
}

}  // namespace

LayoutBanner* LayoutBanner::Create() {
  if (g_this) return g_this;
  LayoutBanner* l = CreateLayout<LayoutBanner>(kPath, kZ);
  if (!l) return nullptr;
  g_this = l;
  if (l->mh_spRenBackground) {
    if (ISettingsSprites* s = Layouts::getISettingsSprites()) l->mh_spRenBackground->sprite = s->rect_180_angle_0_pivol_bottonCenter();
    l->mh_spRenBackground->drawMode = eng::DrawMode::sliced;
  }
  l->SetGravity(facadeGravity());
  if (Layouts* ls = Layouts::Instance()) ls->AddFrameSetOrientation(l);
  // Before the platform has reported an orientation the strip is laid out all the same.
  int o = Layouts::eScreenOrientation();
  if (o < _PORTRAIT || o > _LANDSCAPE_RIGHT) l->Relayout();
  // The base Hide is called directly, so m_showSeq and the banner colliders are left alone.
  l->ALayout::Hide();
  return l;
}

ILayoutBanner* LayoutBanner::This() { return g_this; }
LayoutBanner* LayoutBanner::Instance() { return g_this; }

void LayoutBanner::onDestroy() {
  if (g_this == this) g_this = nullptr;
}

void LayoutBanner::Relayout() {
  float fraction = 0;
  if (Ads::ITarnAds* ads = Ads::TarnAds::This()) fraction = ads->BannerGetHeight();
  // The vertical range runs from -1 to 1, two units, so a screen fraction of 0.08 becomes a height
  // of 0.16.
  float h = 2 * fraction;
  // Without a native banner height the strip keeps a sensible one rather than vanishing.
  if (!(h > 0) || h > 0.5f) h = kDefaultHeight;
  m_bannerHeight = h;
  // m_bannerHeight is already new while the parts keep their old sizes until the queued Apply
  // runs.
  Later([this] { Apply(); });
}

void LayoutBanner::Apply() {
  const float h = m_bannerHeight;
  ITarnAdsTextures* tex = Layouts::getITarnAdsTextures();
  if (mh_spRenButtonInstall) {
    // 256 authored pixels at 256 / h pixels per unit make the picture h wide; its pivot, the
    // bottom right corner, sits on the strip's right edge at 3.2 * h.
    mh_spRenButtonInstall->sprite = AdSprite(tex ? tex->bannerInstall() : nullptr, 256, 256 / h, {1, 0});
    mh_spRenButtonInstall->transform().setLocalPosition({3.2f * h, 0, -0.02f});
  }
  if (mh_textTitle) {
    mh_textTitle->fontSize = int(h * 0.5f * 1000 * 0.26f);
    mh_textTitle->transform().setLocalPosition({0, 0.6f * h, -0.02f});
  }
  if (mh_spRenTarnAds) {
    mh_spRenTarnAds->sprite = AdSprite(tex ? tex->tarnAds() : nullptr, 228, 40 / (0.1f * h), {0.5f, 0});
    mh_spRenTarnAds->transform().setLocalPosition({-2.85f * h, 0.84f * h, -0.03f});
  }
  if (mh_spRenBackground) mh_spRenBackground->size = {6.4f * h, h};
  if (mh_coll2DRedirect) {
    mh_coll2DRedirect->size = {6.4f * h, h};
    mh_coll2DRedirect->offset = {0, 0.5f * h};
  }
  if (mh_spRenScreen) mh_spRenScreen->transform().setLocalPosition({-3.2f * h, 0, -0.01f});
  if (mh_spRenIcon) mh_spRenIcon->transform().setLocalPosition({2.19f * h, 0, -0.01f});
  if (mh_spRenImageOnly) mh_spRenImageOnly->transform().setLocalPosition({0, 0, -0.01f});
  // Pictures are scaled from h, so they are redone on each height change; without a creative this
  // does nothing.
  SetSprites();
  if (ILayoutBannerFon* fon = LayoutBannerFon::This()) fon->SetHeight(h);
  SetGravity(facadeGravity());
}

bool LayoutBanner::SetSprites() {
  // Fails just when no loader is held. A loader without pictures hides both variants and still
  // returns true.
  if (!mi_onLoaderAdUnit) return false;
  const float h = m_bannerHeight;
  std::shared_ptr<eng::Texture> icon = mi_onLoaderAdUnit->GetIcon(), screen = mi_onLoaderAdUnit->GetScreen();
  if (icon && screen) {
    if (mh_objTypeImageOnly) mh_objTypeImageOnly->setActive(false);
    if (mh_objTypeStandart) mh_objTypeStandart->setActive(true);
    // Each picture is drawn h high whatever size the server announced for it, and no wider than its
    // room in the strip (a wider one is drawn smaller), so no creative reaches past the strip.
    m_iconHeightUnit = std::max(float(icon->height()) / h, float(icon->width()) / (1.2f * h));
    // 5.39 * h is the distance from the strip's left edge to the icon's right edge; the icon and a
    // gap of 0.4 * h are taken off. With h 0.2 and a 100 by 100 icon, the room is 1.078 - 0.2 -
    // 0.08 = 0.798, so a 600 by 100 screen is drawn 0.798 wide and about 0.133 high. The icon is
    // at most 1.2 * h wide, which keeps the room positive.
    const float screenRoom = 5.39f * h - float(icon->width()) / m_iconHeightUnit - 0.4f * h;
    m_screenHeightUnit = std::max(float(screen->height()) / h, float(screen->width()) / screenRoom);
    if (mh_spRenIcon) mh_spRenIcon->sprite = picture(icon, m_iconHeightUnit, {1, 0});
    if (mh_spRenScreen) mh_spRenScreen->sprite = picture(screen, m_screenHeightUnit, {0, 0});
    if (mh_textTitle) {
      mh_textTitle->setText(mi_onLoaderAdUnit->GetTitle());
      // The title sits between the screen picture and the icon, shrunk to fit there.
      float left = -3.2f * h + float(screen->width()) / m_screenHeightUnit;
      float right = 2.19f * h - float(icon->width()) / m_iconHeightUnit;
      float room = (right - left) * 0.92f;
      // Restores the full size before measuring, since an earlier title may have been shrunk.
      mh_textTitle->characterSize = m_titleCharacterSize;
      mh_textTitle->transform().setLocalPosition({(left + right) / 2, 0.5f * h, -0.02f});
      float width = mh_textTitle->measure().x;
      // A screen picture that fills its room leaves a gap of 0.4 * h, or 0.368 * h after the
      // margin, so the title is blanked.
      if (room <= 0.4f * h)
        mh_textTitle->setText("");
      else if (width > room)
        mh_textTitle->characterSize = m_titleCharacterSize * room / width;
    }
  } else if (std::shared_ptr<eng::Texture> single = mi_onLoaderAdUnit->GetScreenOnly()) {
    if (mh_objTypeStandart) mh_objTypeStandart->setActive(false);
    if (mh_objTypeImageOnly) mh_objTypeImageOnly->setActive(true);
    // The larger pixels-per-unit value draws smaller, so the picture fits both the height and the
    // width of the strip.
    m_screenIOHeightUnit = std::max(float(single->height()) / h, float(single->width()) / (6.4f * h));
    if (mh_spRenImageOnly) mh_spRenImageOnly->sprite = picture(single, m_screenIOHeightUnit, {0.5f, 0});
  } else {
    if (mh_objTypeStandart) mh_objTypeStandart->setActive(false);
    if (mh_objTypeImageOnly) mh_objTypeImageOnly->setActive(false);
  }
  return true;
}

void LayoutBanner::SetGravity(Ads::EGravity g) {
  int v = int(g);
  // Values outside the enum leave the strip, its background and the collider where they were.
  if (v < 0 || v > 5) return;
  const float h = m_bannerHeight;
  ILayout* l = Layouts::This();
  // The right-hand cases mirror this left edge. With L -1.78 and h 0.2, TOP_LEFT gives x -1.78 +
  // 0.64 = -1.14 and y 0.8, so the strip touches the left and top edges.
  const float L = l ? l->xLeft() : 0;
  eng::Vec2 p;
  switch (g) {
    case Ads::EGravity::TOP: p = {0, 1 - h}; break;
    case Ads::EGravity::BOTTOM: p = {0, -1}; break;
    case Ads::EGravity::TOP_LEFT: p = {L + 3.2f * h, 1 - h}; break;
    case Ads::EGravity::BOTTOM_LEFT: p = {L + 3.2f * h, -1}; break;
    case Ads::EGravity::TOP_RIGHT: p = {-L - 3.2f * h, 1 - h}; break;
    case Ads::EGravity::BOTTOM_RIGHT: p = {-L - 3.2f * h, -1}; break;
  }
  if (mh_trans) mh_trans->setLocalPosition({p.x, p.y, mh_trans->localPosition().z});
  if (ILayoutBannerFon* fon = LayoutBannerFon::This()) fon->SetGravity(g);
  if (IColliderForMainCameraGames* c = ColliderForMainCameraGames::This()) c->SetGravity(g);
}

void LayoutBanner::Show(Ads::IOnLoaderAdUnit* loader, Ads::IOnClientAdUnit* unit, const std::string& urlClick) {
  Store(loader, unit, urlClick);
  // Each Show and Hide takes a new number, so a queued show runs only if it is still the latest: a
  // Show numbered 1 followed by a Hide finds 2 and stops.
  const uint64_t show = ++m_showSeq;
  Later([this, show] {
    // A hide that came in between wins.
    if (show != m_showSeq || !SetSprites()) return;
    ALayout::Show();
    setBannerColliders(true);
  });
}

void LayoutBanner::Hide() {
  ++m_showSeq;
  ALayout::Hide();
  setBannerColliders(false);
}

void LayoutBanner::Destroy() { LayoutAdUnits::Destroy(); }

void LayoutBanner::OnClosed() {
  Ads::IOnClientAdUnit* unit = mi_onClientAdUnit;
  // Cleared before the call, so a second close, even one made from inside OnDestroy, does not
  // notify the client again.
  mi_onClientAdUnit = nullptr;
  if (unit) unit->OnDestroy();
}

}  // namespace Tarn::SDK::UI
