/*
 * Builds the ad service's object tree in code and fills it from the configuration. registerService
 * registers buildServiceObject as a template, next to the templates for house ads, dialogs and the
 * test panel. buildServiceObject creates the root with its two components, has configure copy the
 * settings into them, then adds the layouts, their camera, the fader and the colliders as
 * children. Pointers to these parts are stored in the Layouts component as they are made, so a new
 * part must be both created and linked there.
 */
#include "scenes/service_object.h"

#include "scenes/service_dialogs.h"

#include <string>

#include "platform/app/config.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/assets.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/house_ad_layouts.h"
#include "scenes/test_panel_layout.h"
#include "service/core/tarn_ads.h"
#include "service/core/tarn_center.h"
#include "service/ui/collider_for_main_camera_games.h"
#include "service/ui/fader.h"
#include "service/ui/layouts.h"

namespace scenes {
namespace {

using namespace Tarn::SDK;
namespace UI = Tarn::SDK::UI;

// A value given as a number or as one of the names (in the enumeration's order).
template <size_t N>
int32_t enumValue(const std::string& key, const char* const (&names)[N], int32_t def) {
  // The position of the matching name is the result, so each names array must keep the order of
  // its enumeration. With the stores list, "apple" gives 2. Unknown text is logged and gives def,
  // so a typing error does not stop the build.
  const eng::Config& c = eng::config();
  std::string text = c.getString(key, "");
  if (!text.empty()) {
    for (size_t i = 0; i < N; ++i)
      if (text == names[i]) return int32_t(i);
    eng::logError("config: %s: unknown value '%s'", key.c_str(), text.c_str());
    return def;
  }
  // Reached when the text is empty, which covers a missing key; getInt then receives def as its
  // fallback. A number in the configuration gets here only if getString yields empty text for it.
  return int32_t(c.getInt(key, def));
}

// Empty text means "not set" and returns def silently, while text that fromHex rejects is logged
// first, so only a real mistake shows up in the log.
eng::Color colorValue(const std::string& key, eng::Color def) {
  std::string text = eng::config().getString(key, "");
  eng::Color c;
  if (text.empty()) return def;
  if (eng::Color::fromHex(text.c_str(), c)) return c;
  eng::logError("config: %s: '%s' is not a colour (#RRGGBB or #RRGGBBAA)", key.c_str(), text.c_str());
  return def;
}

// Every key has a fallback, so an empty configuration still gives a complete setup: test mode on,
// AdMob as the one enabled network, and all three ad formats in use.
void configure(TarnCenter& center, Ads::TarnAds& ads) {
  const eng::Config& c = eng::config();
  center.m_eventsUID = c.getString("tarn.events_uid", "");
  center.m_developerName = c.getString("tarn.developer_name", "Tarn");
  center.m_urlYourSite = c.getString("tarn.site", "https://tarn.example");

  ads.m_isTesting = c.getBool("tarn.testing", true);
  ads.m_tarnAdsAccountId = c.getString("tarn.account_id", "");
  ads.m_tarnAdsToken = c.getString("tarn.token", "");
  static const char* const kStores[] = {"google_play", "huawei", "apple", "amazon"};
  static const char* const kAudiences[] = {"children", "teen", "adult"};
  static const char* const kGravities[] = {"top", "bottom", "top_left", "top_right", "bottom_left", "bottom_right"};
  // The index from enumValue is cast straight to the enumeration, so reordering kStores or
  // kAudiences silently changes what an existing configuration means. The fallback 0 is the first
  // name in each list.
  ads.me_storeType = EStoreType(enumValue("tarn.store", kStores, 0));
  ads.me_contentRating = EContentRating(enumValue("tarn.audience", kAudiences, 0));
  ads.m_GooglePlay_PackageName = c.getString("tarn.package.google_play", "");
  ads.m_Huawei_AppID = c.getString("tarn.package.huawei", "");
  ads.m_Apple_AppID = c.getString("tarn.package.apple", "");
  ads.m_Amazon_PackageName = c.getString("tarn.package.amazon", "");

  ads.m_isCrossPromotion = c.getBool("tarn.networks.cross_promotion", false);
  ads.m_isExchange = c.getBool("tarn.networks.exchange", false);
  ads.m_isTarnAdvertising = c.getBool("tarn.networks.tarn_advertising", false);
  ads.m_isAdmob = c.getBool("tarn.networks.admob", true);
  ads.m_isFacebook = c.getBool("tarn.networks.facebook", false);
  ads.m_isUnityAds = c.getBool("tarn.networks.unity_ads", false);
  ads.m_isHuAds = c.getBool("tarn.networks.huads", false);
  ads.m_isAppLovin = c.getBool("tarn.networks.applovin", false);
  ads.m_isIronSource = c.getBool("tarn.networks.ironsource", false);

  ads.m_bannerIsUse = c.getBool("tarn.formats.banner", true);
  ads.m_interstitialIsUse = c.getBool("tarn.formats.interstitial", true);
  ads.m_rewardIsUse = c.getBool("tarn.formats.reward", true);
  ads.m_isBackground = c.getBool("tarn.banner.background", true);
  ads.m_backgroungColor = colorValue("tarn.banner.color", {1, 1, 1, 1});
  // The fallback is taken from the enumerator itself rather than written as an index, but
  // kGravities must still follow the order of EGravity.
  ads.me_bannerGravity = Ads::EGravity(enumValue("tarn.banner.gravity", kGravities, int32_t(Ads::EGravity::BOTTOM)));
  ads.m_interstitialPeriodShow = int32_t(c.getInt("tarn.interstitial.period", 30));
}

// Keys at (0, 0) and (1, 1) are joined by a line of slope 1, which is why both tangents are 1 at
// each key.
eng::Curve linear() {
  eng::Curve c;
  c.addKey(0, 0, 1, 1);
  c.addKey(1, 1, 1, 1);
  return c;
}

// The pop-up overshoots a little before it settles; the press dips and comes back.
eng::Curve popUp() {
  eng::Curve c;
  // The starting slope of 2.4 is steeper than the average rise to the next key, 1.06 / 0.7 or
  // about 1.5, so the pop-up opens fast and slows down near its peak.
  c.addKey(0, 0, 0, 2.4f);
  c.addKey(0.7f, 1.06f);
  c.addKey(1, 1);
  return c;
}

// The first and last keys are both 1, so whatever the curve drives ends where it began; the dip to
// 0.88 comes at 40% of the way.
eng::Curve buttonClick() {
  eng::Curve c;
  c.addKey(0, 1);
  c.addKey(0.4f, 0.88f);
  c.addKey(1, 1);
  return c;
}

// Pointers to members let one loop fill all the YImageOR fields, so another such picture needs
// only a new row in the table.
void loadPictures(UI::Layouts& l) {
  struct Picture {
    UI::YImageOR UI::Layouts::*image;
    const char* name;
  };
  const Picture pictures[] = {
      {&UI::Layouts::mr_switchBg, "tarn/switchBg"},
      {&UI::Layouts::mr_switchPoint, "tarn/switchPoint"},
      {&UI::Layouts::mr_music, "tarn/music"},
      {&UI::Layouts::mr_sound, "tarn/sound"},
      {&UI::Layouts::mr_exit, "tarn/exit"},
      {&UI::Layouts::mr_rect_180_angle_0_pivol_center, "tarn/rect_180_angle_0_pivol_center"},
      {&UI::Layouts::mr_rect_180_angle_0_pivol_topLeft, "tarn/rect_180_angle_0_pivol_topLeft"},
      {&UI::Layouts::mr_rect_180_angle_0_pivol_topCenter, "tarn/rect_180_angle_0_pivol_topCenter"},
      {&UI::Layouts::mr_rect_180_angle_0_pivol_bottonCenter, "tarn/rect_180_angle_0_pivol_bottonCenter"},
      {&UI::Layouts::mr_rect_180_angle_34_pivol_center, "tarn/rect_180_angle_34_pivol_center"},
  };
  // The parentheses are required: the call would otherwise bind before the .* operator.
  for (const Picture& p : pictures) (l.*p.image).Load(p.name, 100);
  l.mr_bannerInstall = eng::assets().texture("tarn/bannerInstall");
  l.mr_tarnAds = eng::assets().texture("tarn/tarnAds");
  l.mr_interClosed = eng::assets().texture("tarn/interClosed");
  l.mr_interClosedIcon = eng::assets().texture("tarn/interClosedIcon");
  l.mr_interStar = eng::assets().texture("tarn/interStar");
  l.mr_interInstallPortrait = eng::assets().texture("tarn/interInstallPortrait");
}

eng::Object* buildServiceObject(eng::World& w, eng::Object* parent) {
  eng::Object* root = w.create("TarnCenter", parent);
  auto* center = root->add<TarnCenter>();
  auto* ads = root->add<Ads::TarnAds>();
  // Both components must exist by now, since configure takes them by reference.
  configure(*center, *ads);

  eng::Object* layoutsObj = w.create("Layouts", root);
  auto* layouts = layoutsObj->add<UI::Layouts>();
  layouts->mac_showPopUp = popUp();
  layouts->mac_buttonClick = buttonClick();
  loadPictures(*layouts);

  eng::Object* camObj = w.create("ServiceCamera", layoutsObj);
  auto* cam = camObj->add<eng::Camera>();
  cam->orthoSize = 1;
  cam->depth = UI::Layouts::kCameraDepth;
  cam->layerMask = UI::Layouts::kLayerMask;
  // Without clearing its background, this camera leaves in place what was drawn before it and adds
  // the service's pictures on top.
  cam->clearColor = false;
  layouts->mc_camera = cam;

  // Behind the full-screen ads (z 3), in front of the banner (z 4).
  eng::Object* dark = w.create("BackgroundFullDark", camObj);
  dark->transform().setLocalPosition({0, 0, 3.5f});
  auto* darkRenderer = dark->add<eng::SpriteRenderer>();
  darkRenderer->color = {0.09f, 0.05f, 0.12f, 0.72f};
  // Starts hidden; the layouts keep its renderer, through which the sheet can be reached later.
  dark->setActive(false);
  layouts->mh_objBackgroundFullDark = darkRenderer;

  // In front of every overlay.
  eng::Object* faderObj = w.create("Fader", camObj);
  faderObj->transform().setLocalPosition({0, 0, -5});
  auto* fader = faderObj->add<UI::Fader>();
  fader->mh_sprite = faderObj->add<eng::SpriteRenderer>();
  fader->mh_boxCollider = faderObj->add<eng::BoxCollider2D>();
  fader->mac_color = linear();
  layouts->mc_fader = fader;
  // Runs after the dark sheet and the fader are created, so that the recursive call reaches them
  // too. A child added below this line would keep its own layer and could fall outside the
  // camera's mask.
  camObj->setLayer(UI::Layouts::kLayer, true);

  // At the game camera's origin once the service object stands at (0, 10, 0).
  eng::Object* blockers = w.create("ColliderForMainCameraGames", root);
  blockers->transform().setLocalPosition({0, -10, UI::ColliderForMainCameraGames::kZ});
  auto* blocker = blockers->add<UI::ColliderForMainCameraGames>();
  // Each collider gets its own object, so one can be moved or switched without the others. They
  // hang under the root, not under the service camera, and are therefore untouched by the setLayer
  // call above.
  auto child = [&](const char* name) { return w.create(name, blockers); };
  blocker->mh_colliderBanner_2D = child("Banner2D")->add<eng::BoxCollider2D>();
  blocker->mh_colliderBanner_3D = child("Banner3D")->add<UI::BoxCollider3D>();
  blocker->mh_colliderFullScreen_2D = child("FullScreen2D")->add<eng::BoxCollider2D>();
  blocker->mh_colliderFullScreen_3D = child("FullScreen3D")->add<UI::BoxCollider3D>();
  layouts->mc_colliderForMainCameraGames = blocker;
  return root;
}

}  // namespace

void registerService(eng::World& w) {
  w.registerTemplate(TarnCenter::kTemplatePath, buildServiceObject);
  registerHouseAdLayouts(w);
  registerServiceDialogs(w);
  registerTestPanel(w);
}

}  // namespace scenes
