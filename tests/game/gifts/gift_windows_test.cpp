// The calendar window, its tiles and the HUD gift button in the whole game scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/gifts/c_button_gift.h"
#include "game/gifts/c_get_gift.h"
#include "game/gifts/c_gift_button_timer.h"
#include "game/gifts/c_gift_controller.h"
#include "game/gifts/c_gift_window.h"
#include "game/gifts/gift_schedule.h"
#include "game/styling/c_mg_choise_finger.h"
#include "game/widgets/c_scroll.h"
#include "game/widgets/c_scroll_size_filter.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/io/files.h"
#include "platform/io/settings.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "scenes/game_scene.h"
#include "tests/game/flow/service_double.h"

using namespace salon;
using namespace salon::testing;

namespace {

const eng::DateTime kStart = eng::DateTime::fromParts(2026, 5, 1, 18, 0, 0);
constexpr int64_t kDay = 24 * 3600;

class GiftWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("ns_giftwin_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    eng::setDataDir(dir.string());
    eng::openSettings((dir / "settings").string());
    eng::app::setScreenSize(1280, 720);
    eng::input().reset();
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    now = kStart;
    C_GiftController::clock() = [this] { return now; };
    svc.created = true;
  }
  void TearDown() override {
    world.reset();
    C_GiftController::clock() = [] { return eng::DateTime::now(); };
    eng::setLogSink({});
    std::filesystem::remove_all(dir);
  }
  // A run of the game on the data folder; the start level's opening has ended when it returns.
  void start() {
    world.reset();
    world = std::make_unique<eng::World>();
    world->setFixedDt(0.02f);
    scenes::buildGame(*world);
    run(2);
    gift = C_GiftController::_get;
    ASSERT_TRUE(gift);
  }
  void run(float s) {
    for (int i = 0; i < int(s / 0.02f + 0.5f); ++i) world->frame(0.02f);
  }
  C_BonusWindow* tile(int day) { return dynamic_cast<C_BonusWindow*>(gift->c_window->c_bonus[size_t(day)]); }
  C_ButtonGift* close() { return gift->c_window->c_bonus.back(); }
  C_GiftButtonTimer* button() { return dynamic_cast<C_GiftButtonTimer*>(C_UI::_get->c_button[size_t(E_Button::gift)]); }
  bool windowOpen() { return gift->c_window->object().activeSelf(); }
  bool unlocked() { return C_TouchController::_get->m_clik; }
  // A press as the touch controller makes it: down, then the button's own dip and action.
  void press(I_Touch* t) {
    t->f_Down({0, 0});
    run(0.5f);
  }
  // The due gift of `day` opened from the calendar that came up at start-up, then closed from the
  // opening scene.
  void openGift(int day) {
    start();
    ASSERT_TRUE(windowOpen());
    press(tile(day));
    run(1);
    gift->c_getGift->c_box->f_Down({0, 0});
    run(1.5f);
    press(gift->c_getGift->c_button);
  }
  // Day 0 opened on a fresh device.
  void openFirstGift() { openGift(0); }
  // The buttons a choose-finger list lays out when it opens (rings, bracelets, mats).
  size_t listButtons(int list) {
    C_Scroll* s = C_MG_ChoiseFinger::_get->c_scroll[size_t(list)];
    s->f_Activ(true);
    size_t n = s->c_siseFilter->c_buttons.size();
    s->f_Activ(false);
    return n;
  }

  std::filesystem::path dir;
  eng::DateTime now;
  ServiceDouble svc;
  std::unique_ptr<eng::World> world;
  C_GiftController* gift = nullptr;
};

TEST_F(GiftWindowsTest, FreshDeviceOpensTheCalendarWithOnlyTheFirstTileCollectable) {
  start();
  ASSERT_TRUE(windowOpen());
  EXPECT_TRUE(unlocked());
  EXPECT_TRUE(tile(0)->m_work);
  EXPECT_TRUE(tile(0)->mg_light->activeSelf());
  EXPECT_EQ(tile(0)->ms_sr->sprite, tile(0)->ms_sprite[1]);
  for (int d = 1; d < kGiftDays; ++d) {
    EXPECT_FALSE(tile(d)->m_work) << d;
    EXPECT_EQ(tile(d)->ms_sr->sprite, tile(d)->ms_sprite[0]) << d;
  }
  EXPECT_FALSE(button()->object().activeSelf());  // no HUD button for the first day
  // Tapping a locked tile only gives input back.
  press(tile(3));
  EXPECT_TRUE(windowOpen());
  EXPECT_TRUE(unlocked());
  EXPECT_FALSE(gift->c_gift.c_gift[3].m_giftsDone);
}

TEST_F(GiftWindowsTest, OpeningAGiftShowsItsBoxAndPicturesThenTheHudCountsDown) {
  openFirstGift();
  EXPECT_FALSE(windowOpen());
  EXPECT_FALSE(gift->c_getGift->object().activeSelf());
  EXPECT_TRUE(unlocked());
  ASSERT_TRUE(button()->object().activeSelf());
  EXPECT_FALSE(button()->m_done);
  EXPECT_TRUE(button()->mg_progress->activeSelf());
  EXPECT_EQ(gift->c_window->c_bonus.size(), size_t(kGiftDays + 1));
  // The decor lists hear of it: the first gift's block is open, the second's not yet.
  S_GiftsInfoBlock lists = salon::f_GetGift();
  EXPECT_EQ(lists.m_id, 1);
  EXPECT_FALSE(lists.m_giftsDone);
  // The countdown tile of the current day is fed while the calendar is open; the bar counts hours.
  now = kStart.addSeconds(5 * 3600 + 30);
  C_UI::f_Clik(E_Button::gift);
  run(1);
  ASSERT_TRUE(windowOpen());
  EXPECT_EQ(tile(1)->c_progress->mt_text->text(), "18:59:30");
  EXPECT_EQ(tile(1)->c_progress->mt_progress->transform().localScale().x, 5.f);
  // Closing while the day waits closes and gives the start HUD back.
  press(close());
  run(0.5f);
  EXPECT_FALSE(windowOpen());
  EXPECT_TRUE(unlocked());
  EXPECT_TRUE(C_UI::_get->c_button[size_t(E_Button::settings)]->object().activeSelf());
}

TEST_F(GiftWindowsTest, HudButtonStartsPulsingInTheFrameTheWaitEnds) {
  openFirstGift();
  now = kStart.addSeconds(kDay - 1);
  run(0.1f);
  EXPECT_FALSE(button()->m_done);
  EXPECT_EQ(button()->mt_text->text(), "00:00:01");
  now = kStart.addSeconds(kDay + 2);
  world->frame(0.02f);
  EXPECT_TRUE(button()->m_done);
  EXPECT_FALSE(button()->mg_progress->activeSelf());
  EXPECT_TRUE(button()->routineRunning("IEDone"));
  // The calendar's tile for the day turned collectable as well.
  EXPECT_TRUE(gift->c_gift.c_gift[1].m_activ);
  // Opened from the HUD and collected, the button counts down to the next day instead of pulsing on.
  C_UI::f_Clik(E_Button::gift);
  run(1);
  ASSERT_TRUE(tile(1)->m_work);
  press(tile(1));
  run(1);
  gift->c_getGift->c_box->f_Down({0, 0});
  run(1.5f);
  press(gift->c_getGift->c_button);
  EXPECT_TRUE(gift->c_gift.c_gift[1].m_giftsDone);
  EXPECT_TRUE(button()->object().activeSelf());
  EXPECT_FALSE(button()->m_done);
  EXPECT_FALSE(button()->routineRunning("IEDone"));
  EXPECT_TRUE(button()->mg_progress->activeSelf());
  // The lid thrown off last time sits on its box again for the next opening.
  C_GiftBox* box = gift->c_getGift->c_box;
  EXPECT_EQ(box->mt_transTop->parent(), box->mt_trans);
}

TEST_F(GiftWindowsTest, EachGiftShowsOnlyItsOwnDecorBlockInWhicheverListItIs) {
  // Eight rings, six bracelets and six mats; day 0 unlocks two rings, day 1 a bracelet, day 2 a mat.
  struct Case {
    const char* name;
    int day;              // the gift opened; -1: none, a fresh start
    int64_t hoursLater;   // since the previous gift was opened
    size_t rings, braslets, mats;
  } cases[] = {
      {"nothing opened", -1, 0, 6, 5, 5},
      {"first gift", 0, 0, 8, 5, 5},
      {"second gift, three days away", 1, 72, 8, 6, 5},
      {"third gift", 2, 24, 8, 6, 6},
      {"fourth gift, no decor of its own", 3, 24, 8, 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    now = now.addSeconds(c.hoursLater * 3600 + 60);
    if (c.day < 0)
      start();
    else
      openGift(c.day);
    EXPECT_EQ(listButtons(0), c.rings);
    EXPECT_EQ(listButtons(1), c.braslets);
    EXPECT_EQ(listButtons(2), c.mats);
  }
}

TEST_F(GiftWindowsTest, AfterTheSeventhGiftNeitherCalendarNorButtonComesBack) {
  // Six gifts opened already; the seventh is due.
  std::string line = "{\"c_gift\":[";
  for (int d = 0; d < kGiftDays; ++d)
    line += std::string(d ? "," : "") + "{\"m_activ\":true,\"m_giftsDone\":" + (d < 6 ? "true" : "false") +
            ",\"m_id\":" + std::to_string(d) + "}";
  eng::dataFiles().writeText(C_GiftController::kFile, line + "]}\n");
  eng::settings().setString("Giv", kStart.addSeconds(-kDay).text());
  start();
  ASSERT_TRUE(windowOpen());
  press(tile(6));
  run(1);
  gift->c_getGift->c_box->f_Down({0, 0});
  run(1.5f);
  press(gift->c_getGift->c_button);
  EXPECT_FALSE(button()->object().activeSelf());
  now = kStart.addSeconds(10 * kDay);
  start();
  EXPECT_FALSE(windowOpen());
  EXPECT_FALSE(button()->object().activeSelf());
  C_TouchController::f_DoneTouch(false);
  C_UI::f_Clik(E_Button::gift);  // a press that reached the HUD anyway opens nothing
  EXPECT_FALSE(windowOpen());
  EXPECT_TRUE(unlocked());
}

}  // namespace
