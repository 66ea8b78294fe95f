/*
 * Builds the service object from a JSON configuration and checks what ends up in its components.
 * One case sets many values and reads them back; the other gives only an unknown store name and
 * checks the defaults and the overlay parts. The configuration and the log sink are process-wide,
 * not tied to the world, so what a case sets stays in force until it is replaced.
 */
#include <gtest/gtest.h>

#include "platform/app/config.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "scenes/service_object.h"
#include "service/core/tarn_ads.h"
#include "service/core/tarn_center.h"
#include "service/ui/collider_for_main_camera_games.h"
#include "service/ui/fader.h"
#include "service/ui/layouts.h"

using namespace Tarn::SDK;

namespace {

// The configuration is set before the template is registered and instantiated, so both steps see
// it. The JSON must be valid, because the parse result is dereferenced.
eng::Object* build(eng::World& w, const char* json) {
  eng::setConfig(*eng::Config::parse(json));
  scenes::registerService(w);
  return w.instantiate(TarnCenter::kTemplatePath);
}

TEST(ServiceObject, ConfiguredValuesComeFromTheTarnObjectOfTheConfig) {
  eng::World w;
  eng::Object* o = build(w, R"({"tarn": {
      "account_id": "acc", "token": "tok", "events_uid": "ev", "developer_name": "Dev", "site": "https://s.example",
      "store": "amazon", "audience": 1, "testing": false,
      "package": {"google_play": "com.gp.app", "amazon": "com.amz.app"},
      "formats": {"banner": false, "interstitial": true, "reward": false},
      "networks": {"admob": false, "unity_ads": true, "cross_promotion": true},
      "banner": {"gravity": "top_right", "color": "#FF5C93CC", "background": false},
      "interstitial": {"period": 45}}})");
  ASSERT_NE(o, nullptr);
  auto* c = o->get<TarnCenter>();
  auto* a = o->get<Ads::TarnAds>();
  ASSERT_TRUE(c && a);
  EXPECT_EQ(c->m_eventsUID, "ev");
  EXPECT_EQ(c->m_developerName, "Dev");
  EXPECT_EQ(c->urlYourSite(), "https://s.example");
  EXPECT_EQ(a->tarnAdsAccountId(), "acc");
  EXPECT_EQ(a->tarnAdsToken(), "tok");
  EXPECT_EQ(a->eStoreType(), EStoreType::_AMAZON);
  // The audience number 1 maps to the teen rating.
  EXPECT_EQ(a->eContentRating(), EContentRating::_TEEN);
  EXPECT_FALSE(a->isTesting());
  // Two packages are configured; the amazon store selects the second.
  EXPECT_EQ(a->GetPackageName(), "com.amz.app");
  EXPECT_FALSE(a->bannerIsUse());
  EXPECT_TRUE(a->interstitialIsUse());
  EXPECT_FALSE(a->rewardIsUse());
  EXPECT_FALSE(a->isAdmob());
  EXPECT_TRUE(a->isUnityAds());
  EXPECT_TRUE(a->isCrossPromotion());
  EXPECT_EQ(a->eBannerGravity(), Ads::EGravity::TOP_RIGHT);
  // The text is red, green, blue, alpha: FF5C93CC gives the colour FF5C93 and an alpha of 0xCC /
  // 255 = 204 / 255 = 0.8.
  EXPECT_EQ(a->backgroungColor(), eng::Color::rgb(0xFF5C93, 0xCC / 255.f));
  EXPECT_FALSE(a->m_isBackground);
  EXPECT_EQ(a->interstitialPeriodShow(), 45);
  // An empty configuration replaces this one, which would otherwise stay for whatever runs next in
  // the process.
  eng::setConfig(*eng::Config::parse("{}"));
}

TEST(ServiceObject, DesktopDefaultsAndTheOverlayParts) {
  eng::World w;
  std::vector<std::string> errors;
  eng::setLogSink([&](eng::LogLevel l, const std::string& t) {
    if (l == eng::LogLevel::error) errors.push_back(t);
  });
  eng::Object* o = build(w, R"({"tarn": {"store": "nowhere"}})");
  // Removed straight after the build, so errors holds only what the build reported and the sink
  // does not outlive the vector it captures.
  eng::setLogSink({});
  ASSERT_NE(o, nullptr);
  auto* a = o->get<Ads::TarnAds>();
  EXPECT_EQ(a->eStoreType(), EStoreType::_GOOGLE_PLAY) << "an unknown store name keeps the default";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("tarn.store"), std::string::npos);
  EXPECT_TRUE(a->isTesting());
  EXPECT_TRUE(a->bannerIsUse() && a->interstitialIsUse() && a->rewardIsUse());
  EXPECT_TRUE(a->isAdmob());
  EXPECT_EQ(a->eBannerGravity(), Ads::EGravity::BOTTOM);
  EXPECT_EQ(a->tarnAdsToken(), "") << "no token is built in";

  auto* l = o->getInChildren<UI::Layouts>(true);
  ASSERT_NE(l, nullptr);
  ASSERT_NE(l->mc_camera, nullptr);
  EXPECT_EQ(l->mc_camera->layerMask, UI::Layouts::kLayerMask);
  EXPECT_FALSE(l->mc_camera->clearColor) << "the overlays draw over the game";
  ASSERT_NE(l->mc_fader, nullptr);
  EXPECT_EQ(l->mc_fader->object().layer(), UI::Layouts::kLayer);
  EXPECT_LT(l->mc_fader->transform().localPosition().z, 0) << "in front of every overlay";
  ASSERT_NE(l->mc_colliderForMainCameraGames, nullptr);
  // Moves the whole service object to the height it has after a normal start; the blockers must
  // still stand at x 0, y 0 of the world.
  o->transform().setPosition({0, 10, 0});
  EXPECT_EQ(l->mc_colliderForMainCameraGames->transform().position(),
            eng::Vec3(0, 0, UI::ColliderForMainCameraGames::kZ))
      << "the blockers stand at the game camera's origin";
  EXPECT_TRUE(l->mr_exit.texture() && l->mr_rect_180_angle_34_pivol_center.texture());
}

}  // namespace
