/*
 * Fetches a creative's pictures one after another and reports the outcome to the unit. Load copies
 * the creative and raises m_load; the format's loader then starts the chain, where each picture
 * handler either asks for the next picture or ends in Failed or OnLoadedDone. OnLoadedDone is
 * virtual, so a format can add its own condition before the unit hears of success. The image and
 * video domains are shared by all loaders.
 */
#include "service/ads/loader_ad_unit.h"

#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "service/ads/ads_net.h"
#include "service/ads/house_url.h"
#include "service/ui/layout_ad_units.h"

namespace Tarn::SDK::Ads {
namespace {

std::string g_domainImage = LoaderAdUnit::kDomainImage;
std::string g_domainVideo = LoaderAdUnit::kDomainVideo;

}  // namespace

// An empty value keeps the domain in use, which may be one set earlier and not the built-in one.
void LoaderAdUnit::SetUrlDomins(const std::string& image, const std::string& video) {
  if (!image.empty()) g_domainImage = image;
  if (!video.empty()) g_domainVideo = video;
}
const std::string& LoaderAdUnit::domenUrlImage() { return g_domainImage; }
const std::string& LoaderAdUnit::domenUrlVideo() { return g_domainVideo; }
void LoaderAdUnit::ResetUrlDomins() {
  g_domainImage = kDomainImage;
  g_domainVideo = kDomainVideo;
}

LoaderAdUnit::LoaderAdUnit(IOnClientAdUnit* unit) : m_self(std::make_shared<LoaderAdUnit*>(this)) { Init(unit); }

// Show hands the layout a plain pointer to this loader, so the layout must drop it before the
// loader is gone.
LoaderAdUnit::~LoaderAdUnit() { UI::LayoutAdUnits::ForgetLoader(this); }

void LoaderAdUnit::Init(IOnClientAdUnit* unit) {
  mi_onClientAdUnit = unit;
  mi_onLoaderAdUnit = this;
}

void LoaderAdUnit::Load(EAdNetworkType::E, const RuleCrossData* data, int32_t) {
  // Replies carry the number they were asked under: once a second Load makes m_load 2, a picture
  // asked for under 1 is dropped. Null data becomes a default creative, so nothing of the last one
  // remains.
  ++m_load;
  m_ruleCrossData = data ? *data : RuleCrossData{};
  m_icon.reset();
  m_screen.reset();
}

void LoaderAdUnit::Fetch(const std::string& path, const char* what, OnPicture onPicture) {
  std::optional<std::string> url = HouseUrl(g_domainImage, path, what);
  Net::INetRequest* net = AdsNet();
  // Both failures answer the handler at once, so Failed may reach the unit before Load returns.
  // HouseUrl has already logged a bad address.
  if (!url || !net) {
    if (url) eng::logError("HouseAds: %s: no transport; the picture cannot be fetched", what);
    (this->*onPicture)(nullptr);
    return;
  }
  std::weak_ptr<LoaderAdUnit*> self = m_self;
  const uint64_t load = m_load;
  const std::string shown = eng::redactUrl(*url);
  net->LoadTexture(*url, [self, load, onPicture, shown, what](std::shared_ptr<eng::Texture> tex) {
    std::shared_ptr<LoaderAdUnit*> alive = self.lock();
    if (!alive || (*alive)->m_load != load) return;
    // 2048 a side still passes, 2049 on either side does not; the picture then counts as not
    // fetched.
    if (tex && (tex->width() > kMaxPictureSide || tex->height() > kMaxPictureSide)) {
      eng::logError("HouseAds: %s %s: %dx%d is over the house-ad limit of %d a side", what, shown.c_str(),
                    tex->width(), tex->height(), kMaxPictureSide);
      tex.reset();
    }
    ((*alive)->*onPicture)(std::move(tex));
  });
}

void LoaderAdUnit::LoadIconThenScreen() {
  if (m_ruleCrossData.urlIcon().empty()) {
    Failed(kNoPicturePath, "eeeeee");
    return;
  }
  Fetch(m_ruleCrossData.urlIcon(), "icon", &LoaderAdUnit::OnIcon);
}

void LoaderAdUnit::OnIcon(std::shared_ptr<eng::Texture> icon) {
  if (!icon) {
    Failed(kIconFailed, "rrrrrr");
    return;
  }
  m_icon = std::move(icon);
  if (m_ruleCrossData.urlScreen().empty()) {
    // Nothing to fetch is a failed screen, as a fetch of the bare domain would be.
    Failed(kScreenFailed, "tttttt");
    return;
  }
  Fetch(m_ruleCrossData.urlScreen(), "screen", &LoaderAdUnit::OnScreen);
}

void LoaderAdUnit::OnScreen(std::shared_ptr<eng::Texture> screen) {
  if (!screen) {
    Failed(kScreenFailed, "tttttt");
    return;
  }
  m_screen = std::move(screen);
  OnLoadedDone();
}

void LoaderAdUnit::OnLoadedDone() {
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnLoaded();
}

void LoaderAdUnit::Failed(int32_t code, const char* message) {
  eng::logInfo("HouseAds: load of '%s' failed: %d", m_ruleCrossData.tarnAdId().c_str(), code);
  if (mi_onClientAdUnit) mi_onClientAdUnit->OnFailedToLoad(code, message);
}

void LoaderAdUnit::Destroy() {
  m_icon.reset();
  m_screen.reset();
}

}  // namespace Tarn::SDK::Ads
