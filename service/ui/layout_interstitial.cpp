/*
 * Runs a full-screen house ad from Show to its close. Layout places the parts for an orientation
 * and ends in SetSprites, which scales the creative's pictures and texts to the room they have.
 * Show stores the loader and client and passes the rest to Later, where the pictures are checked
 * before the ad is switched on; then the countdown, or a time of zero, enables the close button.
 * OnClosed does nothing until then; afterwards it tells the client, hides the ad and lets go of
 * the client.
 */
#include "service/ui/layout_interstitial.h"

#include <algorithm>
#include <string>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/texture.h"
#include "service/ui/layouts.h"

namespace Tarn::SDK::UI {
namespace {

LayoutInterstitial* g_this = nullptr;

// Sets a tap area to the drawn size of a renderer's sprite (its rectangle around the pivot).
void fit(eng::BoxCollider2D* box, const eng::SpriteRenderer* r) {
  if (!box || !r || !r->sprite) return;
  eng::Vec2 min, size;
  r->localRect(min, size);
  box->size = size;
  // The offset is the rectangle's centre: a 2 x 1 sprite hung from its top centre has min {-1,
  // -1}, which gives {0, -0.5}.
  box->offset = {min.x + size.x / 2, min.y + size.y / 2};
}

void place(eng::Component* c, eng::Vec2 p, float z) {
  if (c) c->transform().setLocalPosition({p.x, p.y, z});
}

}  // namespace

LayoutInterstitial* LayoutInterstitial::Create() {
  if (g_this) return g_this;
  LayoutInterstitial* l = CreateLayout<LayoutInterstitial>(kPath, kZ);
  if (!l) return nullptr;
  g_this = l;
  if (ISettingsSprites* s = Layouts::getISettingsSprites()) {
    if (l->mh_spRenFon) l->mh_spRenFon->sprite = s->rect_180_angle_0_pivol_center();
    if (l->mh_spRenFonBotton) l->mh_spRenFonBotton->sprite = s->rect_180_angle_0_pivol_bottonCenter();
  }
  for (eng::SpriteRenderer* r : {l->mh_spRenFon, l->mh_spRenFonBotton})
    if (r) r->drawMode = eng::DrawMode::sliced;
  if (Layouts* ls = Layouts::Instance()) ls->AddFrameSetOrientation(l);
  // Before the platform has reported an orientation the screen's shape decides.
  int o = Layouts::eScreenOrientation();
  if (o < _PORTRAIT || o > _LANDSCAPE_RIGHT) {
    eng::app::ScreenSize size = eng::app::screenSize();
    l->Layout(size.width >= size.height);
  }
  l->ALayout::Hide();
  return l;
}

ILayoutInterstitial* LayoutInterstitial::This() { return g_this; }
LayoutInterstitial* LayoutInterstitial::Instance() { return g_this; }

void LayoutInterstitial::onDestroy() {
  if (g_this == this) g_this = nullptr;
}

void LayoutInterstitial::FitText(eng::TextMesh* text, float width) {
  if (!text) return;
  // The authored size goes back first, because a size shrunk for an earlier text would otherwise
  // carry over into the measurement. Width is taken to grow in step with the character size: a
  // text 2.1 wide in a room of 1.05 turns 0.18 into 0.09. Shorter texts are not enlarged.
  text->characterSize = m_textCharacterSize;
  float w = text->measure().x;
  if (w > width && w > 0) text->characterSize = m_textCharacterSize * width / w;
}

void LayoutInterstitial::Layout(bool landscape) {
  m_landscape = landscape;
  ILayout* lay = Layouts::This();
  const float L = lay ? lay->xLeft() : -16.f / 9;
  const float W = -2 * L;
  ITarnAdsTextures* tex = Layouts::getITarnAdsTextures();

  if (mh_spRenFon) {
    mh_spRenFon->size = {W, 2};
    place(mh_spRenFon, {0, 0}, 0.1f);
  }
  if (mh_objLeft) mh_objLeft->setLocalPosition({L, 1, 0});

  // The close button: at the table's density, but never smaller than a fingertip.
  const float closePpu0 = landscape ? 900 : 1200;
  // Fewer pixels per unit draw larger: 128 / 0.2 is 640, below both 900 and 1200, so the button is
  // 0.2 wide in either orientation instead of 0.142 or 0.107.
  const float closePpu = std::min(closePpu0, 128 / kCloseMinDrawn);
  const float closeSize = 128 / closePpu;
  // Half the tap area plus 0.02 is 0.17 and wins over both table values, which keeps the whole 0.3
  // wide area clear of the origin it is placed from.
  const float inset = std::max(landscape ? 0.13f : 0.08f, kCloseMinTap / 2 + 0.02f);
  const eng::Vec2 closeAt{inset, -inset};
  if (mh_spRenButtonClosed) {
    mh_spRenButtonClosed->sprite = AdSprite(tex ? tex->interClosed() : nullptr, 128, closePpu, {0.5f, 0.5f});
    place(mh_spRenButtonClosed, closeAt, -0.05f);
  }
  if (mh_boxButtonClosed) {
    float side = std::max(closeSize, kCloseMinTap);
    mh_boxButtonClosed->size = {side, side};
    mh_boxButtonClosed->offset = {0, 0};
  }
  if (mh_boxCloseGuard) {
    place(mh_boxCloseGuard, closeAt, -0.04f);
    // The guard takes the button's tap size and lies just behind it, so it covers the same area
    // while the button's own box is off.
    mh_boxCloseGuard->size = mh_boxButtonClosed ? mh_boxButtonClosed->size : eng::Vec2{kCloseMinTap, kCloseMinTap};
  }
  if (mh_spRenButtonClosedIcon) {
    mh_spRenButtonClosedIcon->sprite = AdSprite(tex ? tex->interClosedIcon() : nullptr, 55, closePpu, {0.5f, 0.5f});
    place(mh_spRenButtonClosedIcon, closeAt, -0.06f);
  }
  if (mh_textTimer) {
    mh_textTimer->fontSize = landscape ? 45 : 40;
    // The digits fill the enlarged button as they would fill the table's one.
    mh_textTimer->characterSize = m_textCharacterSize * closeSize / (128 / closePpu0);
    place(mh_textTimer, closeAt, -0.06f);
  }
  if (mh_spRenTarnAds) {
    mh_spRenTarnAds->sprite = AdSprite(tex ? tex->tarnAds() : nullptr, 228, landscape ? 1300 : 1500, {0, 0});
    place(mh_spRenTarnAds, landscape ? eng::Vec2{0.089f, -1.98f} : eng::Vec2{0.044f, -1.613f}, -0.03f);
  }

  place(mh_spRenScreen, {0, 1}, 0);
  place(mh_spRenIcon, landscape ? eng::Vec2{-0.8f, -0.7f} : eng::Vec2{0, 0.19f}, -0.01f);
  if (mh_objCenter) mh_objCenter->setLocalPosition({0, landscape ? -0.75f : -0.27f, -0.01f});
  // Has to be set before the SetSprites call below, which fits title and description to it. A 9:16
  // portrait screen is 1.125 wide and gives 0.99.
  m_textWidth = landscape ? 1.05f : W * 0.88f;
  if (mh_textTitle) {
    mh_textTitle->fontSize = 50;
    place(mh_textTitle, {0, 0.125f}, 0);
  }
  if (mh_textDesc) {
    mh_textDesc->fontSize = 27;
    place(mh_textDesc, {0, -0.115f}, 0);
  }
  for (size_t i = 0; i < mmh_spRenStars.size(); ++i)
    if (eng::SpriteRenderer* s = mmh_spRenStars[i]) {
      s->sprite = AdSprite(tex ? tex->interStar() : nullptr, 110, 1000, {0.5f, 0.5f});
      // Index 2 sits at 0, the outer stars at -0.23 and 0.23.
      place(s, {(float(i) - 2) * 0.115f, 0}, 0);
    }
  const float band = landscape ? 0.52f : 0.38f;
  if (mh_transBottonBg) mh_transBottonBg->setLocalPosition({0, -1, 0.05f});
  if (mh_spRenFonBotton) mh_spRenFonBotton->size = {W, band};

  if (mh_spRenButtonInstallPortrait) {
    mh_spRenButtonInstallPortrait->object().setActive(!landscape);
    mh_spRenButtonInstallPortrait->sprite =
        AdSprite(tex ? tex->interInstallPortrait() : nullptr, 300, 442, {0.5f, 0.5f});
    place(mh_spRenButtonInstallPortrait, {0, -1 + band / 2}, -0.02f);
    fit(mh_boxInstallPortrait, mh_spRenButtonInstallPortrait);
  }
  if (mh_textButtonInstallPortrait) {
    mh_textButtonInstallPortrait->fontSize = 55;
    mh_textButtonInstallPortrait->characterSize = m_textCharacterSize;
  }
  if (mh_spRenButtonInstallLandscape) {
    mh_spRenButtonInstallLandscape->object().setActive(landscape);
    mh_spRenButtonInstallLandscape->sprite = AdSprite(tex ? tex->bannerInstall() : nullptr, 256, 690, {0.5f, 0.5f});
    place(mh_spRenButtonInstallLandscape, {0.8f, -0.7f}, -0.02f);
    fit(mh_boxInstallLandscape, mh_spRenButtonInstallLandscape);
  }
  // A creative already held is rescaled for the new orientation; before the first Show this
  // returns false and changes nothing.
  SetSprites();
}

bool LayoutInterstitial::SetSprites() {
  if (!mi_onLoaderAdUnit) return false;
  std::shared_ptr<eng::Texture> icon = mi_onLoaderAdUnit->GetIcon(), screen = mi_onLoaderAdUnit->GetScreen();
  // Both pictures must be there before either is assigned, so a failed call leaves the parts as
  // they were.
  if (!icon || !screen) return false;
  ILayout* lay = Layouts::This();
  const float W = lay ? -2 * lay->xLeft() : 32.f / 9;
  // Drawn from the pictures' own sizes: the portrait screen fills the width, the landscape one is
  // 1.48 high; in portrait a tall picture is held to the room above the icon.
  // Neither picture may grow past its room: the screen stays within the width, the icon about square.
  float ppu = m_landscape ? float(screen->height()) / 1.48f : float(screen->width()) / W;
  // The largest density gives the smallest drawing, so the tightest limit wins. A 1280 x 720
  // picture on a 1.125 wide portrait screen needs 1138 for the width and 1161 for the height, and
  // comes out about 1.10 x 0.62. The member set from it holds pixels per unit, not a height.
  ppu = std::max({ppu, float(screen->width()) / W, float(screen->height()) / (m_landscape ? 1.48f : 0.62f)});
  m_screenHeightUnit = ppu;
  const float iconHeight = m_landscape ? 0.38f : 0.233f;
  m_iconHeightUnit = std::max(float(icon->height()) / iconHeight, float(icon->width()) / (1.2f * iconHeight));
  if (mh_spRenScreen) {
    mh_spRenScreen->sprite = eng::Sprite::make(screen, m_screenHeightUnit, {0.5f, 1});
    fit(mh_boxScreen, mh_spRenScreen);
  }
  if (mh_spRenIcon) {
    mh_spRenIcon->sprite = eng::Sprite::make(icon, m_iconHeightUnit, {0.5f, 0.5f});
    fit(mh_boxIcon, mh_spRenIcon);
  }
  if (mh_textTitle) {
    mh_textTitle->setText(mi_onLoaderAdUnit->GetTitle());
    FitText(mh_textTitle, m_textWidth);
  }
  if (mh_textDesc) {
    mh_textDesc->setText(mi_onLoaderAdUnit->GetDescription());
    FitText(mh_textDesc, m_textWidth);
  }
  return true;
}

void LayoutInterstitial::Show(Ads::IOnLoaderAdUnit* loader, Ads::IOnClientAdUnit* unit, const std::string& urlClick,
                              float timeShow) {
  Store(loader, unit, urlClick);
  Later([this, timeShow] {
    if (!SetSprites()) {
      // Nothing to show would leave the game waiting behind the dark screen for good.
      eng::logError("LayoutInterstitial: Show: the creative lacks its pictures; closed at once");
      Ads::IOnClientAdUnit* u = mi_onClientAdUnit;
      // Cleared before the callbacks, so a later Hide or close does not notify this client again.
      mi_onClientAdUnit = nullptr;
      if (u) {
        u->OnClosed();
        u->OnDestroy();
      }
      return;
    }
    ALayout::Show();
    if (timeShow > 0)
      m_timer = startRoutine(IETimer(timeShow), "IETimer");
    else
      SetCloseOffered(true);
  });
}

void LayoutInterstitial::SetCloseOffered(bool offered) {
  if (mh_textTimer) mh_textTimer->object().setActive(!offered);
  if (mh_spRenButtonClosedIcon) mh_spRenButtonClosedIcon->object().setActive(offered);
  // The collider's enabled flag is the record of whether closing is allowed; closeOffered reads it
  // back.
  if (mh_boxButtonClosed) mh_boxButtonClosed->setEnabled(offered);
}

bool LayoutInterstitial::closeOffered() const { return mh_boxButtonClosed && mh_boxButtonClosed->enabled(); }

eng::Routine LayoutInterstitial::IETimer(float timeShow) {
  SetCloseOffered(false);
  if (mh_textTimer) mh_textTimer->setText(std::to_string(int(timeShow)));
  float accumulated = 0;
  while (true) {
    co_await eng::nextFrame();
    accumulated += eng::time().dt();
    if (accumulated < 1) continue;
    accumulated -= 1;
    timeShow -= 1;
    if (mh_textTimer) mh_textTimer->setText(std::to_string(int(timeShow)));
    // A time of 2.5 shows 2, 1, 0 and ends after the third second, at -0.5. A frame that leaves
    // more than a second over after its one step ends the countdown at once: 5 s leaves 4.
    if (timeShow <= 0 || accumulated > 1) break;
  }
  SetCloseOffered(true);
}

void LayoutInterstitial::Hide() {
  // Stopped first, so the countdown cannot enable the close button of a hidden ad.
  m_timer.stop();
  if (mh_spRenIcon) mh_spRenIcon->sprite.reset();
  if (mh_spRenScreen) mh_spRenScreen->sprite.reset();
  ALayout::Hide();
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnShowing();
}

void LayoutInterstitial::Destroy() { LayoutAdUnits::Destroy(); }

void LayoutInterstitial::OnClosed() {
  if (!closeOffered()) return;
  Ads::IOnClientAdUnit* unit = mi_onClientAdUnit;
  if (unit) unit->OnClosed();
  // Hide notifies the client through the member, so the member is cleared only afterwards.
  Hide();
  if (unit) unit->OnDestroy();
  mi_onClientAdUnit = nullptr;
}

}  // namespace Tarn::SDK::UI
