// The clear-hand level and the nail-clear window in the whole game scene, rendered at three screen
// shapes to build/care_*.png: the art must cover the screen and keep clear of the HUD.
#include <gtest/gtest.h>

#include <string>

#include "game/care/c_clear_window.h"
#include "game/care/c_instrument.h"
#include "game/care/c_mg_clear_hand.h"
#include "game/care/c_salon_tables.h"
#include "game/flow/c_game_manenger.h"
#include "game/flow/c_help.h"
#include "game/flow/c_player_prefs.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/minimal_levels.h"
#include "game/hand/c_hand.h"
#include "platform/core/world.h"
#include "platform/io/settings.h"
#include "platform/physics/physics.h"
#include "platform/render/assets.h"
#include "scenes/game_scene.h"
#include "tests/game/flow/service_double.h"
#include "tests/support/headless_screen.h"

using namespace eng;
using namespace salon;

namespace {

TEST(CareScene, ClearHandAndChooseFingerLevelsInTheGameSceneAtThreeScreenShapes) {
  struct Case {
    int width, height;
  };
  const Case sizes[] = {{1280, 720}, {1024, 768}, {2520, 1080}};
  const std::string out = std::string(NS_BINARY_DIR) + "/care_";
  for (const Case& k : sizes) {
    const std::string size = std::to_string(k.width) + "x" + std::to_string(k.height);
    testsupport::HeadlessScreen screen(k.width, k.height);
    ASSERT_TRUE(screen.open()) << screen.error;
    assets().setScreenScale(0);
    openSettings("");
    salon::testing::ServiceDouble svc;
    World w;
    w.setFixedDt(1 / 30.f);
    scenes::buildGame(w);
    screen.display.attach(w);
    // Only the captured frames are drawn: the software renderer is slow at these sizes.
    auto render = w.onRender;
    w.onRender = {};
    auto run = [&](float s) {
      for (int i = 0; i < int(s * 30); ++i) w.frame(1 / 30.f);
    };
    auto shot = [&](const std::string& name) {
      w.onRender = render;
      w.frame(1 / 30.f);
      w.onRender = {};
      return screen.display.readScreen()->savePng(out + name + "_" + size + ".png");
    };
    run(0.5f);
    C_GameManenger::f_ChoiseLevel(E_Levels::clearHand);
    run(4);
    auto* level = dynamic_cast<C_MG_ClearHand*>(C_GameManenger::_get->a_usedLevel);
    ASSERT_NE(level, nullptr) << size;
    // The fan runs for a quarter of its swing: its head is turned and drawn in perspective.
    auto* fan = level->object().findChild("Props/Fan")->get<C_FanTable>();
    fan->f_Down({0, 0});
    run(2.8f);
    EXPECT_GT(fan->mt_fan->transform().localEuler().y, 30) << size;
    // Picked up: the help arrows point at the cleaner's spots.
    C_Instrument* cleaner = level->c_instrument[0].c_instrument[0];
    cleaner->f_Down(cleaner->transform().position().xy());
    run(0.3f);
    EXPECT_TRUE(C_Help::_get->mt_arrow[0]->activeSelf()) << size;
    ASSERT_TRUE(shot("level"));
    cleaner->f_Up({0, 0});

    // A styled finger asks first; only the window's buttons take touches in front of the dimmed level.
    C_GameManenger::f_ChoiseLevel(E_Levels::choiseFinger);
    run(4);
    ASSERT_TRUE(shot("choiseFinger"));
    C_PlayerPrefs::f_SetUsedFinger(1, true);
    C_MG_ChoiseFinger::_get->f_ChoiseFinger(1);
    run(1);
    C_ClearWindow* win = C_MG_ChoiseFinger::_get->c_clearWindow;
    EXPECT_TRUE(C_TouchController::_get->m_clik) << size;
    for (auto* b : win->c_button) {
      BoxCollider2D* hit = physics::overlapPoint(b->transform().position().xy());
      EXPECT_TRUE(hit && &hit->object() == &b->object()) << size;
    }
    BoxCollider2D* elsewhere = physics::overlapPoint({-0.3f, 0.5f});
    EXPECT_TRUE(elsewhere && elsewhere->object().name() == "Dim") << size;
    ASSERT_TRUE(shot("window"));

    // Back from styling, the choose-finger level lifts the shared hand; the next client's clear-hand
    // level puts it back at its own rest height, under its spots.
    C_MG_ChoiseFinger::_get->f_ClearClikButton(false);
    C_MG_ChoiseFinger::_get->m_step = 1;
    C_GameManenger::f_ChoiseLevel(E_Levels::choiseFinger);
    run(4);
    EXPECT_FLOAT_EQ(level->c_hand->mt_trans->transform().localPosition().y, -0.84f) << size;
    C_GameManenger::f_ChoiseLevel(E_Levels::clearHand);
    run(4);
    EXPECT_FLOAT_EQ(level->c_hand->mt_trans->transform().localPosition().y, -1) << size;
    EXPECT_FLOAT_EQ(level->mt_spots->transform().position().y, level->c_hand->mt_trans->transform().position().y)
        << size;
    EXPECT_EQ(C_MG_ChoiseFinger::_get->m_step, 0) << size;
  }
}

}  // namespace
