/*
 * Tests the frame-rate average with made-up times, and the test panel on a service layer whose
 * plugin is a fake. A panel test first calls start(), which builds the service from a
 * configuration and waits for its first result, then opens the panel directly or by key. Taps
 * enter through Layouts at a button's world position, so they go through its hit test instead of
 * calling the button. The outcome is read back from the panel's last result, the log, the
 * service's state or the calls the plugin recorded.
 */
#include <gtest/gtest.h>

#include "platform/app/app.h"
#include "platform/input/input.h"
#include "scenes/service_object.h"
#include "scenes/test_panel_layout.h"
#include "service/core/seams.h"
#include "platform/app/config.h"
#include "service/settings/locales.h"
#include "service/settings/settings_seams.h"
#include "service/testpanel/frame_rate.h"
#include "service/testpanel/layout_test_panel.h"
#include "service/ui/layout_app_quit.h"
#include "service/ui/layout_rate_app.h"
#include "tests/service/core/service_fixture.h"

using namespace Tarn::SDK;
using namespace Tarn::SDK::UI;

namespace {

// Frames older than a second must drop out. In the third case the 60 frames of 0.02 s cover 1.2 s,
// so the slow ones before them no longer count and the answer is 50, not a blend. In the stall
// case 0.1 + 0.5 + 0.4 s make up the second, which holds 10 + 1 + 40 = 51 intervals.
TEST(FrameRate, AveragesTheFrameIntervalsOfTheLastSecond) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, int>> runs;  // frame interval and how many frames
    double expected;
  } cases[] = {
      {"one frame", {{0, 1}}, 0},
      {"steady 60", {{1.0 / 60, 121}}, 60},
      {"only the last second counts", {{1.0 / 20, 60}, {1.0 / 50, 60}}, 50},
      // 10 short intervals, the stall and 40 more end inside the last second.
      {"a stall inside the second weighs in", {{0.01, 200}, {0.5, 1}, {0.01, 40}}, 51},
      {"a clock standing still counts nothing", {{0, 10}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameRate rate;
    double t = 100;
    bool first = true;
    for (auto [dt, n] : c.runs)
      for (int i = 0; i < n; ++i) {
        // The very first frame has no interval before it, so 121 frames at 1/60 s give 120
        // intervals, or 2 s. Later runs add their step from their first frame on, which is how the
        // single 0.5 s stall gets in.
        if (!first) t += dt;
        first = false;
        rate.Add(t);
      }
    // Three percent of 50 is 1.5, room for an interval to fall on either side of the window's
    // edge. The 1e-9 keeps a margin when the expected rate is 0.
    EXPECT_NEAR(rate.PerSecond(), c.expected, c.expected * 0.03 + 1e-9);
  }
}

// The time 10.2 counts as 10.5, so the intervals are 0.5 s and 0 s: two of them over 0.5 s make 4
// frames per second.
TEST(FrameRate, ATimeThatGoesBackIsTakenAsTheLastOne) {
  FrameRate rate;
  rate.Add(10);
  rate.Add(10.5);
  rate.Add(10.2);
  EXPECT_NEAR(rate.PerSecond(), 2 / 0.5, 1e-9);
}

class TestPanelTest : public svc_test::ServiceTest {
 protected:
  // Brings the service layer up to its first result. Screen and configuration are set first
  // because the scene is built from them. Call it once per world.
  void start(bool testing, int width = 1280, int height = 720) {
    eng::app::setScreenSize(width, height);
    eng::app::setOrientation(width > height ? _LANDSCAPE_LEFT : _PORTRAIT);
    // The service object exactly as the scenes build it from the configuration.
    eng::setConfig(*eng::Config::parse(testing ? R"({"tarn":{"testing":true}})" : R"({"tarn":{"testing":false}})"));
    ConnectDialogSeams();
    scenes::registerService(*world);
    TarnCenter::Create([this](ETarnResult r) { results.push_back(r); });
    answerClientId();
    frames(3);
    // A failed ASSERT leaves start() but not the test that called it. The list must hold exactly
    // this one entry, so a test that starts again has to clear it in between.
    ASSERT_EQ(results, std::vector<ETarnResult>{ETarnResult::_INSTA});
  }
  void TearDown() override {
    eng::app::setUrlOpener({});
    ServiceTest::TearDown();
    Locales::Destroy();
  }

  eng::Object* panelObject() { return world->find("TarnCenter/Layouts/ServiceCamera/LayoutTestPanel"); }
  // Taps the button's world position, so whatever overlay lies in front there may take the tap
  // instead.
  void tap(ButtonTestPanel* b) {
    ASSERT_NE(b, nullptr);
    Layouts::Instance()->OnTap(b->transform().position().xy());
  }
  // Finds a button by its object's name; null when the panel has not been created or has no such
  // button.
  ButtonTestPanel* button(const std::string& key) {
    LayoutTestPanel* p = LayoutTestPanel::This();
    if (!p) return nullptr;
    for (ButtonTestPanel* b : p->mm_buttons)
      if (b && b->object().name() == key) return b;
    return nullptr;
  }

  std::vector<ETarnResult> results;
};

// Both ways in are tried: the option passed as true to installTestPanel, and the F9 key. The panel
// object must not even be created, which is why the world is searched for it as well.
TEST_F(TestPanelTest, OutsideTestModeNeitherTheOptionNorTheKeyOpensIt) {
  start(false);
  scenes::installTestPanel(*world, true);
  frames(2);
  EXPECT_FALSE(LayoutTestPanel::Open());
  eng::input().onKeyDown.emit("F9");
  frames(2);
  EXPECT_EQ(LayoutTestPanel::This(), nullptr);
  EXPECT_EQ(panelObject(), nullptr);
  EXPECT_TRUE(logged("TestPanel: refused: the service layer is not in test mode"));
  EXPECT_FALSE(logged("TestPanel: open", eng::LogLevel::info));
}

TEST_F(TestPanelTest, BeforeTheServiceLayerExistsItIsNotOpened) {
  EXPECT_FALSE(LayoutTestPanel::Open());
  EXPECT_TRUE(logged("TestPanel: not opened: the service layer has not started"));
}

// With the option off, nothing opens the panel until F9 is pressed, and another key such as F8
// does nothing. Hiding keeps the object: This() stays valid and just turns inactive.
TEST_F(TestPanelTest, TheKeyTogglesItAndItKeepsTheGameBlockedWhileShown) {
  start(true);
  scenes::installTestPanel(*world, false);
  auto* blocker = ColliderForMainCameraGames::Instance();
  eng::input().onKeyDown.emit("F8");
  EXPECT_EQ(LayoutTestPanel::This(), nullptr);
  eng::input().onKeyDown.emit("F9");
  ASSERT_NE(LayoutTestPanel::This(), nullptr);
  EXPECT_TRUE(LayoutTestPanel::This()->isActive());
  // A dialog that closes switches the blocker off; the panel, still shown, switches it on again.
  blocker->SetFullScreen(false);
  frames(1);
  EXPECT_TRUE(blocker->mh_colliderFullScreen_2D->enabled());
  eng::input().onKeyDown.emit("F9");
  EXPECT_FALSE(LayoutTestPanel::This()->isActive());
  EXPECT_FALSE(blocker->mh_colliderFullScreen_2D->enabled());
  // The close button hides it too.
  eng::input().onKeyDown.emit("F9");
  tap(LayoutTestPanel::This()->mh_butClose);
  EXPECT_FALSE(LayoutTestPanel::This()->isActive());
}

// The button flips the current setting, so the first press turns music off and the second turns it
// on again.
TEST_F(TestPanelTest, APressLogsTheCallAndShowsTheResult) {
  start(true);
  ASSERT_TRUE(LayoutTestPanel::Open());
  LayoutTestPanel* p = LayoutTestPanel::This();
  tap(button("Music"));
  EXPECT_TRUE(logged("TestPanel: Music: SetMusic(false) -> GetMusic() false", eng::LogLevel::info));
  EXPECT_EQ(p->lastResult(), "Music: SetMusic(false) -> GetMusic() false");
  EXPECT_EQ(p->mh_textResult->text(), p->lastResult());
  EXPECT_FALSE(TarnCenter::This()->GetMusic());
  frames(5);
  tap(button("Music"));
  EXPECT_TRUE(TarnCenter::This()->GetMusic());
}

// The Click with an empty handler plays the part of the other overlay. No frame passes before the
// real tap, so the panel has to accept a button that was already clicked in the same frame.
TEST_F(TestPanelTest, ATapHandedFirstToAnotherOverlayStillPressesThePanelButton) {
  start(true);
  ASSERT_TRUE(LayoutTestPanel::Open());
  ButtonTestPanel* b = button("Sound");
  // Every active overlay hands the tap to the button it hits, in registration order.
  b->Click([](AButton*) {});
  tap(b);
  EXPECT_TRUE(logged("TestPanel: Sound: SetSound(false)", eng::LogLevel::info));
}

TEST_F(TestPanelTest, ADialogInFrontTakesTheTapsOverThePanel) {
  start(true);
  ASSERT_TRUE(LayoutTestPanel::Open());
  tap(button("RateApp"));
  ASSERT_TRUE(LayoutRateApp::This() && LayoutRateApp::This()->isActive());
  // The Sound button lies under the rate dialog.
  tap(button("Sound"));
  EXPECT_FALSE(logged("TestPanel: Sound:", eng::LogLevel::info));
  EXPECT_TRUE(TarnCenter::This()->GetSound());
}

TEST_F(TestPanelTest, AYesInTheQuitDialogQuitsThroughAppQuitAndALaterDoesNot) {
  start(true);
  ASSERT_TRUE(LayoutTestPanel::Open());
  tap(button("AppQuitTry"));
  LayoutAppQuit* q = LayoutAppQuit::This();
  ASSERT_TRUE(q && q->isActive());
  // The continue text answers _LAITER, which must leave the application running; the quit text
  // further down answers _YES. The dialog is kept between openings, so q is used for both.
  Layouts::Instance()->OnTap(q->mh_textButContinue->transform().position().xy());
  EXPECT_EQ(LayoutTestPanel::This()->lastResult(), "AppQuitTry: onButtonResponce(_LAITER)");
  EXPECT_FALSE(eng::app::quitRequested());
  frames(5);
  tap(button("AppQuitTry"));
  Layouts::Instance()->OnTap(q->mh_textButAppQuit->transform().position().xy());
  EXPECT_EQ(LayoutTestPanel::This()->lastResult(), "AppQuitTry: onButtonResponce(_YES) -> AppQuit()");
  EXPECT_TRUE(eng::app::quitRequested());
  EXPECT_EQ(plugin->count("AppQuit"), 1);
  // The quit request belongs to the application and not to this world, so it is cleared here for
  // the tests that follow.
  eng::app::resetQuit();
}

TEST_F(TestPanelTest, TheConfigurationNeverShowsTheToken) {
  start(true);
  Ads::TarnAds::Instance()->m_tarnAdsToken = "very-secret";
  ASSERT_TRUE(LayoutTestPanel::Open());
  tap(button("Configuration"));
  // The result may say that a token is set but must not contain its text, and neither may the log.
  const std::string& r = LayoutTestPanel::This()->lastResult();
  EXPECT_NE(r.find("token set"), std::string::npos) << r;
  EXPECT_EQ(r.find("very-secret"), std::string::npos) << r;
  EXPECT_EQ(loggedCount("very-secret"), 0);
}

TEST_F(TestPanelTest, OrientationReportsWhetherThePluginConfirmed) {
  struct Case {
    bool answer;
    const char* result;
  } cases[] = {{true, "plugin confirmed; laid out for Portrait"}, {false, "no confirmation of Portrait within 2 s"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    start(true);
    ASSERT_TRUE(LayoutTestPanel::Open());
    tap(button("Orientation"));
    const svc_test::FakeCall* call = plugin->last("ChangeOrientation");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(std::get<int32_t>(call->args.at(0)), int32_t(_PORTRAIT));
    if (c.answer) plugin->answerFromThread(svc_test::kTarnAdsClass, "OnChangeOrientation", {int32_t(_PORTRAIT)});
    // At 0.1 s a frame this is 2.5 s, past the 2 s the panel waits for a confirmation, so both
    // cases have their final text by then.
    frames(25);
    EXPECT_EQ(LayoutTestPanel::This()->lastResult(), std::string("Orientation: ") + c.result);
    // start() needs a fresh world, so the fixture is restarted by hand. The last SetUp leaves a
    // world for the TearDown the framework runs after the test. The results list is a plain member
    // that outlives both, hence the clear.
    TearDown();
    SetUp();
    results.clear();
  }
}

TEST_F(TestPanelTest, TheGridFitsTheScreenInBothShapesWithOneLabelSize) {
  struct Case {
    int width, height;
  } cases[] = {{1280, 720}, {720, 1280}, {1024, 768}, {2400, 1080}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    start(true, c.width, c.height);
    ASSERT_TRUE(LayoutTestPanel::Open());
    LayoutTestPanel* p = LayoutTestPanel::This();
    // The view is 2 units high, from -1 to 1, and its left edge is at minus half the width: at
    // 1280x720 halfW is 16/9, at 720x1280 it is 9/16. Keeping 0.16 free at both ends limits the
    // background to -0.84 to 0.84.
    const float halfW = -Layouts::This()->xLeft();
    eng::Vec2 bg = p->mh_spRenBg->size;
    eng::Vec3 bgAt = p->mh_spRenBg->transform().localPosition();
    EXPECT_LE(bg.x / 2, halfW);
    EXPECT_LE(bgAt.y + bg.y / 2, 1 - 0.16f) << "clear of a banner at the top";
    EXPECT_GE(bgAt.y - bg.y / 2, -1 + 0.16f) << "clear of a banner at the bottom";
    int font = p->mm_buttons[0]->mh_text->fontSize;
    std::vector<std::array<float, 4>> rects;
    for (ButtonTestPanel* b : p->mm_buttons) {
      eng::Vec3 at = b->transform().localPosition();
      eng::Vec2 size = b->mh_box->size;
      EXPECT_GE(at.x - size.x / 2, bgAt.x - bg.x / 2) << b->object().name();
      EXPECT_LE(at.x + size.x / 2, bgAt.x + bg.x / 2) << b->object().name();
      EXPECT_GE(at.y - size.y / 2, bgAt.y - bg.y / 2) << b->object().name();
      EXPECT_LE(at.y + size.y / 2, bgAt.y + bg.y / 2) << b->object().name();
      EXPECT_LE(b->mh_text->measure().x, size.x) << b->object().name() << ": its label runs off the plate";
      EXPECT_LE(b->mh_text->measure().y, size.y) << b->object().name() << ": its label runs off the plate";
      EXPECT_EQ(b->mh_text->fontSize, font) << b->object().name();
      // Rectangles are stored as left, bottom, right, top. Comparing with those already stored
      // covers each pair once, and the strict comparisons let neighbours share an edge.
      for (const auto& o : rects)
        EXPECT_FALSE(at.x - size.x / 2 < o[2] && o[0] < at.x + size.x / 2 && at.y - size.y / 2 < o[3] &&
                     o[1] < at.y + size.y / 2)
            << b->object().name();
      rects.push_back({at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2, at.y + size.y / 2});
    }
    // A long result is shrunk to the panel's width.
    p->Report("Test", std::string(300, 'x'));
    EXPECT_LE(p->mh_textResult->measure().x, bg.x);
    TearDown();
    SetUp();
    results.clear();
  }
}

}  // namespace
