/*
 * Tests the overlay root and its helpers: orientation changes, the shared pictures, tap delivery,
 * layouts made from templates, text width, and the colliders that cover the game. The fixtures
 * assemble the objects by hand in a test world, and recording views write down the calls that
 * Layouts makes on them. Layouts is not initialised by its fixture, so a test can set the device
 * orientation first or check the state before start-up. Plugin answers come from another thread
 * and take effect with the next world frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/assets.h"
#include "service/core/center.h"
#include "tests/service/core/service_fixture.h"

using namespace Tarn::SDK;
using namespace Tarn::SDK::UI;

namespace {

// Writes the calls it gets as "name:what" into a log shared by all views, so a test can check the
// order between views as well as within one. The log pointer must be set before the view is
// registered.
struct View : AView {
  std::vector<std::string>* log = nullptr;
  std::string name;
  std::vector<AButton*> clicks;
  int language = -1;
  void note(const char* what) { log->push_back(name + ":" + what); }
  void SetOrientationPortrait() override { note("portrait"); }
  void SetOrientationLandscape() override { note("landscape"); }
  void SetLanguage(int id) override {
    language = id;
    note("language");
  }
  void OnClick(AButton* b) override { clicks.push_back(b); }
};

struct Button : AButton {};

class LayoutsTest : public svc_test::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    root = world->create("Layouts");
    // Raising the root by 10 moves the camera with it, so points in these tests have y around 10
    // and a mix-up of local and world coordinates would show.
    root->transform().setPosition({0, 10, 0});
    layouts = root->add<Layouts>();
    eng::Object* camObj = world->create("ServiceCamera", root);
    camObj->transform().setLocalPosition({0, 0, 0});
    layouts->mc_camera = camObj->add<eng::Camera>();
    eng::Object* faderObj = world->create("Fader", camObj);
    fader = faderObj->add<Fader>();
    fader->mh_sprite = faderObj->add<eng::SpriteRenderer>();
    fader->mh_boxCollider = faderObj->add<eng::BoxCollider2D>();
    layouts->mc_fader = fader;
    eng::Object* dark = world->create("Dark", camObj);
    layouts->mh_objBackgroundFullDark = dark->add<eng::SpriteRenderer>();
    // The second argument is the texture's scale: with 2, densities and borders come out doubled
    // in the sprites.
    for (YImageOR* image : images()) image->SetTexture(eng::Texture::create(180, 180), 2);
    camObj->setLayer(Layouts::kLayer, true);
  }

  // The pointers lead into the Layouts component and are valid while it lives.
  std::vector<YImageOR*> images() {
    Layouts& l = *layouts;
    return {&l.mr_switchBg, &l.mr_switchPoint, &l.mr_music, &l.mr_sound, &l.mr_exit,
            &l.mr_rect_180_angle_0_pivol_center, &l.mr_rect_180_angle_0_pivol_topLeft,
            &l.mr_rect_180_angle_0_pivol_topCenter, &l.mr_rect_180_angle_0_pivol_bottonCenter,
            &l.mr_rect_180_angle_34_pivol_center};
  }

  View* addView(const std::string& name, bool registerNow = true) {
    eng::Object* o = world->create(name, &layouts->mc_camera->object());
    auto* v = o->add<View>();
    v->name = name;
    v->log = &log;
    // Registering comes last because it calls SetLanguage at once, and that writes through the log
    // pointer set above.
    if (registerNow) layouts->AddFrameSetOrientation(v);
    return v;
  }

  eng::Object* root = nullptr;
  Layouts* layouts = nullptr;
  Fader* fader = nullptr;
  std::vector<std::string> log;
};

// Orientations 1 and 2 form the portrait family, 3 and 4 the landscape one. A change within a
// family is stored without calling the views: 3 to 4 logs nothing, 4 to 1 lays both out once. The
// values 0, 5, 7 and -1 are ignored and leave the stored 2 as it was.
TEST_F(LayoutsTest, OrientationChangesRelayoutOnlyAcrossFamilies) {
  eng::app::setOrientation(3);
  layouts->Init();
  EXPECT_TRUE(logged("Layouts: SetOrientationLandscape: LandscapeSet = LandscapeLeft"));
  View* a = addView("a");
  addView("b");
  EXPECT_EQ(log, (std::vector<std::string>{"a:language", "a:landscape", "b:language", "b:landscape"}));
  EXPECT_EQ(a->language, 10);

  log.clear();
  layouts->ChangeOrientation(4);
  EXPECT_TRUE(log.empty()) << "same family: no re-layout";
  EXPECT_EQ(Layouts::eScreenOrientation(), 4);
  EXPECT_TRUE(logged("Layouts: ChangeOrientation: ERROR : _screenOrientation = LandscapeRight   "
                     "me_screenOrientation = LandscapeLeft"));
  EXPECT_TRUE(logged("Layouts: ChangeOrientation: PortraitSet__ = LandscapeRight"));

  layouts->ChangeOrientation(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:portrait", "b:portrait"}));
  EXPECT_TRUE(logged("Layouts: SetOrientationPortrait: PortraitSet = Portrait"));
  log.clear();
  layouts->ChangeOrientation(2);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Layouts::eScreenOrientation(), 2);
  for (int ignored : {0, 5, 7, -1}) {
    layouts->ChangeOrientation(ignored);
    EXPECT_EQ(Layouts::eScreenOrientation(), 2) << ignored;
  }
  EXPECT_TRUE(log.empty());

  // The plugin's confirmation reaches the layouts from its own thread through the main-thread queue.
  Platforms::Center::Create();
  // The answer is queued on the plugin's thread, so the views hear nothing until a frame runs the
  // queue. The stored orientation is 2 here, so 3 crosses families and lays both out.
  plugin->answerFromThread(svc_test::kTarnAdsClass, "OnChangeOrientation", {int32_t(3)});
  EXPECT_TRUE(log.empty());
  world->frame(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:landscape", "b:landscape"}));
  Platforms::Center::Destroy();
}

// The stored orientation is still 5, which belongs to neither family, so there is no layout to
// apply yet.
TEST_F(LayoutsTest, AViewRegisteredBeforeStartUpGetsItsLanguageButNoLayout) {
  ASSERT_EQ(Layouts::eScreenOrientation(), 5);
  addView("early");
  EXPECT_EQ(log, std::vector<std::string>{"early:language"});
}

TEST_F(LayoutsTest, SharedPicturesTakeTheDensitiesOfTheOrientation) {
  // The getter to call, then the values expected before the texture scale is applied. With scale
  // 2, switchBg has 1000 pixels per unit in portrait and 1080 in landscape, and a border of 60
  // becomes 120.
  struct Row {
    eng::SpritePtr (Layouts::*sprite)() const;
    eng::Vec2 pivot;
    float border, portrait, landscape;
  };
  const Row rows[] = {
      {&Layouts::switchBg, {0.5f, 0.5f}, 0, 500, 540},
      {&Layouts::switchPoint, {0.5f, 0.5f}, 0, 1100, 1200},
      {&Layouts::music, {0.5f, 0.5f}, 0, 400, 440},
      {&Layouts::sound, {0.5f, 0.5f}, 0, 400, 440},
      {&Layouts::exit, {0.5f, 0.5f}, 0, 940, 640},
      {&Layouts::rect_180_angle_0_pivol_center, {0.5f, 0.5f}, 60, 600, 600},
      {&Layouts::rect_180_angle_0_pivol_topLeft, {0, 1}, 60, 180, 180},
      {&Layouts::rect_180_angle_0_pivol_topCenter, {0.5f, 1}, 60, 600, 600},
      {&Layouts::rect_180_angle_0_pivol_bottonCenter, {0.5f, 0}, 60, 600, 600},
      {&Layouts::rect_180_angle_34_pivol_center, {0.5f, 0.5f}, 60, 600, 600},
  };
  for (bool landscape : {false, true}) {
    if (landscape)
      layouts->SetOrientationLandscape();
    else
      layouts->SetOrientationPortrait();
    for (const Row& r : rows) {
      // Fetched anew after the orientation was set, since the density depends on it.
      eng::SpritePtr s = (layouts->*r.sprite)();
      ASSERT_TRUE(s);
      // The textures stand in for pictures rasterised at twice their authored size.
      EXPECT_FLOAT_EQ(s->pixelsPerUnit, 2 * (landscape ? r.landscape : r.portrait));
      EXPECT_EQ(s->pivot, r.pivot);
      EXPECT_FLOAT_EQ(s->borderL, 2 * r.border);
      EXPECT_FLOAT_EQ(s->borderT, 2 * r.border);
    }
  }
  // The view is 2 units high, so a 16:9 screen is 32/9 wide and its left edge lies at -16/9. The
  // dark background, the fader's sprite and its collider must all take that size.
  EXPECT_FLOAT_EQ(layouts->xLeft(), -16.f / 9.f);
  EXPECT_EQ(layouts->screenFullSize(), eng::Vec2(32.f / 9.f, 2));
  EXPECT_EQ(layouts->mh_objBackgroundFullDark->size, layouts->screenFullSize());
  EXPECT_EQ(layouts->mh_objBackgroundFullDark->sprite, layouts->rect_180_angle_0_pivol_center());
  EXPECT_EQ(fader->mh_sprite->size, layouts->screenFullSize());
  EXPECT_EQ(fader->mh_boxCollider->size, layouts->screenFullSize());

  eng::app::setScreenSize(720, 1280);
  layouts->SetOrientationPortrait();
  EXPECT_FLOAT_EQ(layouts->xLeft(), -9.f / 16.f) << "the left edge is measured again";
}

TEST_F(LayoutsTest, EveryServicePictureLoadsFromTheAssets) {
  // At scale 1 the density given to Set comes back as it is, 100, and the panel is 180 pixels
  // wide. The assets are cleared after both changes of scale so that pictures loaded at one scale
  // are not reused at the other.
  eng::assets().setScreenScale(1);
  eng::assets().clear();
  for (const char* name : {"switchBg", "switchPoint", "music", "sound", "exit", "rect_180_angle_0_pivol_center",
                           "rect_180_angle_0_pivol_topLeft", "rect_180_angle_0_pivol_topCenter",
                           "rect_180_angle_0_pivol_bottonCenter", "rect_180_angle_34_pivol_center", "splash"}) {
    YImageOR image;
    ASSERT_TRUE(image.Load(std::string("tarn/") + name)) << name;
    image.Set({0.5f, 0.5f}, 0, 100);
    EXPECT_FLOAT_EQ(image.sprite()->pixelsPerUnit, 100) << name;
  }
  YImageOR rect;
  ASSERT_TRUE(rect.Load("tarn/rect_180_angle_0_pivol_center"));
  EXPECT_EQ(rect.texture()->width(), 180);
  // The panel is white: the fader and the overlays tint it.
  EXPECT_EQ(rect.texture()->getPixel(90, 90), (eng::Color32{255, 255, 255, 255}));
  eng::assets().setScreenScale(0);
  eng::assets().clear();
}

// The button belongs to view a, yet b is told of the click too; a hidden view is not. The button's
// box covers x 0.2 to 0.4 and y 10.1 to 10.3, so (0.32, 10.25) hits it and (0.9, 10.8) misses.
TEST_F(LayoutsTest, ATapReachesEveryActiveOverlayThroughTheButtonHit) {
  layouts->Init();
  View* a = addView("a");
  View* b = addView("b");
  View* hidden = addView("hidden");
  hidden->Hide();
  eng::Object* bo = world->create("button", &a->object());
  bo->transform().setLocalPosition({0.3f, 0.2f, 0});
  auto* button = bo->add<Button>();
  bo->add<eng::BoxCollider2D>()->size = {0.2f, 0.2f};
  bo->setLayer(Layouts::kLayer);
  // A game collider at the same world point, on another layer, is not the overlay's.
  eng::Object* game = world->create("game");
  game->transform().setPosition({0.3f, 10.2f, -90});
  game->add<eng::BoxCollider2D>();

  layouts->OnTap({0.9f, 10.8f});
  EXPECT_TRUE(a->clicks.empty() && b->clicks.empty()) << "a tap that hits nothing does nothing";

  layouts->OnTap({0.32f, 10.25f});
  EXPECT_EQ(a->clicks, std::vector<AButton*>{button});
  EXPECT_EQ(b->clicks, std::vector<AButton*>{button});
  EXPECT_TRUE(hidden->clicks.empty());

  // The same through the touch source: a finger going down on the button.
  eng::Vec2 px = layouts->mc_camera->worldToScreen({0.3f, 10.2f, 0});
  std::string error;
  // A replay line holds frame, finger, phase and screen position. The finger goes down in frame 3
  // and up in frame 4, within the five frames run below. Going down gives the click and going up
  // adds none, so the counts rise from 1 to 2.
  auto replay = eng::TouchReplay::parse("3 0 began " + std::to_string(px.x) + " " + std::to_string(px.y) +
                                            "\n4 0 ended " + std::to_string(px.x) + " " + std::to_string(px.y) + "\n",
                                        "taps", error);
  ASSERT_TRUE(replay) << error;
  eng::input().reset();
  eng::input().setReplay(std::make_shared<eng::TouchReplay>(*replay));
  // The world passes its frame number to the input here; without this hook the replay would not
  // advance.
  world->onInput = [] { eng::input().beginFrame(eng::time().frame()); };
  frames(5);
  eng::input().reset();
  EXPECT_EQ(a->clicks.size(), 2u);
  EXPECT_EQ(b->clicks.size(), 2u);
}

struct TestLayout : ALayout {};

// CreateLayout looks the name up under "Tarn/UI/Layouts/", puts the object below the service
// camera at the given depth and moves its children to the service layer too. With the camera at
// (0, 10, 0) and a depth of 3 the layout lands at (0, 10, 3). It returns null when the template is
// not registered or lacks the requested type.
TEST_F(LayoutsTest, CreateLayoutMakesTheTemplateUnderTheServiceCamera) {
  layouts->Init();
  world->registerTemplate("Tarn/UI/Layouts/LayoutTest", [](eng::World& w, eng::Object* parent) {
    eng::Object* o = w.create("LayoutTest", parent);
    o->add<TestLayout>();
    w.create("Part", o);
    return o;
  });
  auto* l = ALayout::CreateLayout<TestLayout>("LayoutTest", 3);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->object().parent(), &layouts->mc_camera->object());
  EXPECT_EQ(l->transform().position(), eng::Vec3(0, 10, 3));
  EXPECT_EQ(l->object().findChild("Part")->layer(), Layouts::kLayer) << "the service camera draws it";
  l->Hide();
  EXPECT_FALSE(l->object().activeSelf());
  l->Show();
  EXPECT_TRUE(l->object().activeSelf());
  EXPECT_EQ(ALayout::CreateLayout<View>("LayoutTest", 3), nullptr) << "a template without that layout type";
  EXPECT_EQ(ALayout::CreateLayout<TestLayout>("Missing", 3), nullptr);
}

TEST_F(LayoutsTest, ButtonColoursAndTheFullDarkScreen) {
  EXPECT_EQ(layouts->GetButtonColorActive(), eng::Color(0.149f, 0.49f, 0.91f, 1));
  EXPECT_EQ(layouts->GetButtonColorDisabled(), eng::Color(0.627f, 0.682f, 0.878f, 1));
  layouts->SetFullDarkScreen(false);
  EXPECT_FALSE(layouts->mh_objBackgroundFullDark->object().activeSelf());
  layouts->SetFullDarkScreen(true);
  EXPECT_TRUE(layouts->mh_objBackgroundFullDark->object().activeSelf());
}

// Words are split at the space and the widest one counts, not the whole line. The object's scale
// is applied by its absolute value, so a mirrored text at -2 measures twice as wide and not
// negative.
TEST_F(LayoutsTest, TextWidthIsThatOfTheWidestWord) {
  eng::Object* o = world->create("title");
  auto* t = o->add<eng::TextMesh>();
  t->fontSize = 40;
  t->setText("Rate now!");
  auto sum = [&](const std::u32string& w) {
    float s = 0;
    for (char32_t c : w) s += t->advance(c);
    return s;
  };
  float widest = std::max(sum(U"Rate"), sum(U"now!"));
  // Without a font the advances would add up to 0 and the equality below would prove nothing.
  ASSERT_GT(widest, 0) << "a font is needed";
  EXPECT_FLOAT_EQ(layouts->GetTextMeshWidth(*t), widest);
  EXPECT_LT(layouts->GetTextMeshWidth(*t), sum(U"Rate now!"));
  o->transform().setLocalScale({-2, 1, 1});
  EXPECT_FLOAT_EQ(layouts->GetTextMeshWidth(*t), 2 * widest);
}

// Builds the blocker with its four colliders next to an ads object that uses banners. Ads and the
// plugin's banner height are ready before the collider is set up, and TearDown destroys the Center
// before the base takes the world down.
class ColliderTest : public svc_test::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    ads = world->create("ads")->add<Ads::TarnAds>();
    ads->m_bannerIsUse = true;
    ads->Init();
    plugin->bannerHeightPx = 72;  // a tenth of the 720-pixel screen
    Platforms::Center::Create();
    eng::Object* o = world->create("ColliderForMainCameraGames");
    o->transform().setPosition({0, 0, ColliderForMainCameraGames::kZ});
    c = o->add<ColliderForMainCameraGames>();
    c->mh_colliderBanner_2D = world->create("b2", o)->add<eng::BoxCollider2D>();
    c->mh_colliderBanner_3D = world->create("b3", o)->add<BoxCollider3D>();
    c->mh_colliderFullScreen_2D = world->create("f2", o)->add<eng::BoxCollider2D>();
    c->mh_colliderFullScreen_3D = world->create("f3", o)->add<BoxCollider3D>();
    c->Init();
  }
  void TearDown() override {
    Platforms::Center::Destroy();
    ServiceTest::TearDown();
  }
  Ads::TarnAds* ads = nullptr;
  ColliderForMainCameraGames* c = nullptr;
};

TEST_F(ColliderTest, BannerColliderFollowsTheBannerHeightAndGravity) {
  EXPECT_EQ(ColliderForMainCameraGames::This(), c);
  EXPECT_EQ(eng::physics::overlapPoint({0, 0}), nullptr) << "every collider starts off";
  eng::Vec2 full{32.f / 9.f, 2};
  c->SetOrientationPortrait(full);
  EXPECT_NEAR(c->mh_colliderBanner_2D->size.x, full.x, 1e-6);
  // 72 of 720 pixels is a tenth of the height, and a tenth of the 2-unit view is 0.2.
  EXPECT_NEAR(c->mh_colliderBanner_2D->size.y, 0.2f, 1e-6);
  EXPECT_NEAR(c->mh_colliderBanner_3D->size.y, 0.2f, 1e-6);
  EXPECT_EQ(c->mh_colliderBanner_3D->size.z, 0);
  EXPECT_EQ(c->mh_colliderFullScreen_2D->size, full);

  // A strip 0.2 high against the top edge has its centre at 1 - 0.1 = 0.9 and covers 0.8 to 1, so
  // 0.95 is caught and 0.7 is not. The bottom gravity mirrors this to -0.9.
  c->SetGravity(Ads::EGravity::TOP);
  EXPECT_NEAR(c->mh_colliderBanner_2D->transform().localPosition().y, 0.9f, 1e-6);
  EXPECT_EQ(c->mh_colliderBanner_2D->transform().localPosition().x, 0);
  c->SetBanner(true);
  EXPECT_EQ(eng::physics::overlapPoint({1.5f, 0.95f}), c->mh_colliderBanner_2D) << "the banner strip takes the tap";
  EXPECT_EQ(eng::physics::overlapPoint({0, 0.7f}), nullptr);

  c->SetGravity(Ads::EGravity::BOTTOM_RIGHT);
  EXPECT_NEAR(c->mh_colliderBanner_3D->transform().localPosition().y, -0.9f, 1e-6);
  c->SetGravity(Ads::EGravity(9));
  EXPECT_NEAR(c->mh_colliderBanner_2D->transform().localPosition().y, -0.9f, 1e-6) << "out of range: unchanged";

  c->SetFullScreen(true);
  // The banner strip is still on but lies between -1 and -0.8, so the centre gives one hit, from
  // the full-screen collider.
  EXPECT_EQ(eng::physics::overlapPointAll({0, 0}).size(), 1u);
  c->SetBanner(false);
  c->SetFullScreen(false);
  EXPECT_EQ(eng::physics::overlapPoint({0, -0.95f}), nullptr);

  ads->m_bannerIsUse = false;
  // The banner height is worked out when the orientation is set, so the changed flag shows after
  // this call.
  c->SetOrientationLandscape(full);
  EXPECT_EQ(c->mh_colliderBanner_2D->size.y, 0) << "no banner height when banners are not used";
}

}  // namespace
