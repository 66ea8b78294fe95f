/*
 * Holds what the house-ad layouts share: server picture sizes, the click domain and a list of live
 * layouts. Store keeps raw pointers to a loader and its client, which stay in use until Destroy
 * clears them, so a loader going away has to pass through ForgetLoader. Taps arrive in OnClick,
 * which opens an address or hands over to the layout's own OnClosed.
 */
#include "service/ui/layout_ad_units.h"

#include <vector>

#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/net/http_client.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "service/ads/house_url.h"

namespace Tarn::SDK::UI {
namespace {

std::string g_domainClick = LayoutAdUnits::kDomainClick;
std::vector<LayoutAdUnits*> g_layouts;

}  // namespace

std::optional<LayoutAdUnits::AdUnitSize> LayoutAdUnits::m_bannerSizeIO, LayoutAdUnits::m_bannerSize,
    LayoutAdUnits::m_interSize;

void LayoutAdUnits::SetUrlDomins(const std::string& click) {
  if (!click.empty()) g_domainClick = click;
}
const std::string& LayoutAdUnits::domenUrlClick() { return g_domainClick; }
void LayoutAdUnits::ResetUrlDomins() { g_domainClick = kDomainClick; }

void LayoutAdUnits::Set(float ioH, float ioW, float iconH, float screenH, float screenW) {
  // The one-picture banner has no icon, hence the zero icon height.
  m_bannerSizeIO = AdUnitSize{0, ioH, ioW};
  m_bannerSize = AdUnitSize{iconH, screenH, screenW};
}

void LayoutAdUnits::Set(float iconH, float screenH, float screenW) { m_interSize = AdUnitSize{iconH, screenH, screenW}; }

LayoutAdUnits::LayoutAdUnits() { g_layouts.push_back(this); }
LayoutAdUnits::~LayoutAdUnits() { std::erase(g_layouts, this); }

void LayoutAdUnits::ForgetLoader(const Ads::IOnLoaderAdUnit* loader) {
  for (LayoutAdUnits* l : g_layouts)
    if (loader && l->mi_onLoaderAdUnit == loader) l->Destroy();
}

void LayoutAdUnits::Destroy() {
  mi_onLoaderAdUnit = nullptr;
  mi_onClientAdUnit = nullptr;
}

void LayoutAdUnits::Store(Ads::IOnLoaderAdUnit* loader, Ads::IOnClientAdUnit* unit, const std::string& urlClick) {
  mi_onLoaderAdUnit = loader;
  mi_onClientAdUnit = unit;
  m_urlClick = urlClick;
}

void LayoutAdUnits::Later(std::function<void()> fn) {
  std::weak_ptr<bool> alive = m_alive;
  auto run = [alive, fn = std::move(fn)] {
    // m_alive dies with the layout, so the lock fails and fn, which may hold a raw this, is
    // skipped. Without a current world fn runs before Later returns.
    if (alive.lock()) fn();
  };
  if (eng::World* w = eng::World::current())
    w->mainQueue().post(std::move(run));
  else
    run();
}

void LayoutAdUnits::OnClick(AButton* button) {
  auto* b = dynamic_cast<ButtonAdUnits*>(button);
  // Every active overlay hears every tap; only this layout's own buttons are its business.
  if (!b || !b->transform().isChildOf(&transform())) return;
  switch (b->ebutton()) {
    case EButton::_REDIRECT: {
      if (m_urlClick.empty()) return;
      std::optional<std::string> url = Ads::HouseUrl(g_domainClick, m_urlClick, "click");
      // An empty path or a refused address ends here, before the client hears of a click.
      if (!url) return;
      if (mi_onClientAdUnit) mi_onClientAdUnit->OnClicked();
      if (!eng::app::openUrl(*url)) eng::logError("LayoutAdUnits: OnClick: %s was not opened", eng::redactUrl(*url).c_str());
      return;
    }
    case EButton::_CLOSED: OnClosed(); return;
    default: return;
  }
}

std::shared_ptr<eng::Sprite> AdSprite(const std::shared_ptr<eng::Texture>& tex, float authoredWidth, float ppu,
                                      eng::Vec2 pivot) {
  if (!tex || tex->width() <= 0) return nullptr;
  // A 512-pixel texture authored at 256 gives scale 2; at 100 pixels per unit it becomes 200, so
  // the width stays 2.56 units.
  float scale = authoredWidth > 0 ? float(tex->width()) / authoredWidth : 1;
  return eng::Sprite::make(tex, ppu * scale, pivot);
}

}  // namespace Tarn::SDK::UI
