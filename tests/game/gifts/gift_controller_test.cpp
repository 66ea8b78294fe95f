// The gift schedule and its storage: when days unlock, what the calendar file and "Giv" hold, and how
// damaged files and a clock set back are survived.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "game/gifts/c_gift_controller.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/io/settings.h"

using namespace salon;

namespace {

const eng::DateTime kStart = eng::DateTime::fromParts(2026, 3, 14, 9, 30, 0);
constexpr int64_t kHour = 3600, kDay = 24 * kHour;

// Time is the member now, which clock() returns, so days pass without waiting. start() stands for
// a launch of the game and keeps the data folder; later() and collect() each run one frame, which
// gives the controller's timed check a chance to act.
class GiftControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("ns_gifts_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::setDataDir(dir.string());
    eng::openSettings((dir / "settings").string());
    now = kStart;
    C_GiftController::clock() = [this] { return now; };
    eng::setLogSink([this](eng::LogLevel l, const std::string& s) {
      if (l == eng::LogLevel::error) errors.push_back(s);
    });
  }
  void TearDown() override {
    run.reset();
    // The clock is global and the test's version captures this, so it must not outlive the
    // fixture.
    C_GiftController::clock() = [] { return eng::DateTime::now(); };
    eng::setLogSink({});
    std::filesystem::remove_all(dir);
  }
  // A new run of the game: a fresh controller that reads the file and "Giv".
  C_GiftController* start(bool clear = false) {
    // The old world is destroyed before the new one exists, so two controllers never live at once.
    // gift points into run and dangles from here until it is assigned again.
    run.reset();
    run = std::make_unique<eng::World>();
    gift = run->create("Gift")->add<C_GiftController>();
    gift->m_clear = clear;
    gift->f_Init();
    return gift;
  }
  void frame() { run->frame(0.02f); }
  void later(int64_t seconds) {
    now = now.addSeconds(seconds);
    frame();
  }
  void collect(int day) {
    gift->f_SetClikGift(day);
    frame();
  }
  std::string file() {
    std::ifstream in(dir / C_GiftController::kFile);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void writeFile(const std::string& text) { std::ofstream(dir / C_GiftController::kFile) << text; }
  std::vector<bool> unlocked() {
    std::vector<bool> out;
    for (const auto& b : gift->c_gift.c_gift) out.push_back(b.m_activ);
    return out;
  }
  std::vector<bool> collected() {
    std::vector<bool> out;
    for (const auto& b : gift->c_gift.c_gift) out.push_back(b.m_giftsDone);
    return out;
  }

  std::filesystem::path dir;
  eng::DateTime now;
  std::unique_ptr<eng::World> run;
  C_GiftController* gift = nullptr;
  std::vector<std::string> errors;
};

// Compared byte for byte, so the key order, the absence of spaces and the final newline are all
// part of the expected format.
const std::string kFreshLine =
    "{\"c_gift\":[{\"m_activ\":true,\"m_giftsDone\":false,\"m_id\":0},{\"m_activ\":false,\"m_giftsDone\":false,"
    "\"m_id\":1},{\"m_activ\":false,\"m_giftsDone\":false,\"m_id\":2},{\"m_activ\":false,\"m_giftsDone\":false,"
    "\"m_id\":3},{\"m_activ\":false,\"m_giftsDone\":false,\"m_id\":4},{\"m_activ\":false,\"m_giftsDone\":false,"
    "\"m_id\":5},{\"m_activ\":false,\"m_giftsDone\":false,\"m_id\":6}]}\n";

TEST_F(GiftControllerTest, FirstStartUnlocksDayZeroAtOnceAndWritesTheFile) {
  start();
  EXPECT_EQ(unlocked(), (std::vector<bool>{true, false, false, false, false, false, false}));
  EXPECT_EQ(file(), kFreshLine);
  S_GiftsInfoBlock g = gift->f_GetGift();
  EXPECT_EQ(g.m_id, 0);
  EXPECT_TRUE(g.m_activ);
  EXPECT_FALSE(g.m_giftsDone);
  EXPECT_TRUE(errors.empty());
}

TEST_F(GiftControllerTest, DayOneUnlocksTwentyFourHoursAfterDayZeroWasCollected) {
  start();
  collect(0);
  EXPECT_EQ(eng::settings().getString("Giv"), kStart.text());
  // One second short of a day: the countdown shows that second, and f_GetTimeValue gives the whole
  // hours passed, 86399 / 3600 = 23.
  later(kDay - 1);
  EXPECT_FALSE(gift->c_gift.c_gift[1].m_activ);
  EXPECT_EQ(gift->f_GetTime(), "00:00:01");
  EXPECT_EQ(gift->f_GetTimeValue(), 23);
  // Exactly 24 hours is enough; the limit is inclusive.
  later(1);
  EXPECT_TRUE(gift->c_gift.c_gift[1].m_activ);
  // Unlocking is saved: the next run finds day 1 collectable.
  start();
  EXPECT_EQ(unlocked(), (std::vector<bool>{true, true, false, false, false, false, false}));
  EXPECT_EQ(collected(), (std::vector<bool>{true, false, false, false, false, false, false}));
}

TEST_F(GiftControllerTest, ThreeDaysAwayUnlockOnlyTheNextDay) {
  start();
  collect(0);
  // 77 hours away still open day 1 alone. The wait for day 2 then runs from the collection of day
  // 1, which is why it is still locked a minute before 24 more hours are over.
  now = now.addSeconds(3 * kDay + 5 * kHour);
  start();
  frame();
  EXPECT_EQ(unlocked(), (std::vector<bool>{true, true, false, false, false, false, false}));
  collect(1);
  later(kDay - 60);
  EXPECT_FALSE(gift->c_gift.c_gift[2].m_activ);
  later(60);
  EXPECT_TRUE(gift->c_gift.c_gift[2].m_activ);
  EXPECT_FALSE(gift->c_gift.c_gift[3].m_activ);
}

TEST_F(GiftControllerTest, ClockSetBackUnlocksNothing) {
  struct Case {
    const char* name;
    int64_t back;  // seconds before the last collection
    const char* countdown;
  };
  // The time left is 24 hours plus the step back, and the countdown drops whole days. Five hours
  // back leaves 29 hours, shown as 05:00:00; 51:01:01 back leaves 75:01:01, three days and
  // 03:01:01; 365 days back leave exactly 366 days, shown as zero.
  const Case cases[] = {
      {"five hours", 5 * kHour, "05:00:00"},
      {"two days and a bit", 2 * kDay + 3 * kHour + 61, "03:01:01"},
      {"a year", 365 * kDay, "00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh calendar, since the one before it ends with day 1 unlocked.
    std::filesystem::remove(dir / C_GiftController::kFile);
    eng::settings().remove("Giv");
    now = kStart;
    start();
    collect(0);
    now = kStart.addSeconds(-c.back);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_FALSE(gift->f_CheckTimer());
    EXPECT_FALSE(gift->c_gift.c_gift[1].m_activ);
    EXPECT_EQ(gift->f_GetTime(), c.countdown);
    EXPECT_EQ(gift->f_GetTimeValue(), 0);
    // A restart reads the same file and Giv, and a clock that is still behind must not unlock
    // anything on that path either.
    start();
    frame();
    EXPECT_FALSE(gift->c_gift.c_gift[1].m_activ);
    // Back at the right time, the wait ends where it always would have.
    now = kStart.addSeconds(kDay);
    frame();
    EXPECT_TRUE(gift->c_gift.c_gift[1].m_activ);
  }
}

TEST_F(GiftControllerTest, AllSevenCollectedLeaveNothingToOpen) {
  start();
  // Day 0 is open from the start. Each later day falls due exactly 24 hours after the collection
  // before it, because collect() does not move the clock.
  for (int d = 0; d < 7; ++d) {
    if (d) later(kDay);
    ASSERT_TRUE(gift->c_gift.c_gift[size_t(d)].m_activ) << d;
    collect(d);
  }
  // With no day left to move on to, the current gift stays at the last one, unlocked and done.
  S_GiftsInfoBlock g = gift->f_GetGift();
  EXPECT_EQ(g.m_id, 6);
  EXPECT_TRUE(g.m_activ);
  EXPECT_TRUE(g.m_giftsDone);
  EXPECT_FALSE(gift->f_CheckDone());
  // Long after, the close button of a scene left open collects nothing again.
  later(3 * kDay);
  std::string before = file();
  std::string giv = eng::settings().getString("Giv");
  gift->f_ClikWindowClose();
  frame();
  EXPECT_EQ(file(), before);
  EXPECT_EQ(eng::settings().getString("Giv"), giv);
}

TEST_F(GiftControllerTest, CloseButtonCollectsADueGiftInsteadOfClosing) {
  start();
  gift->f_ClikWindowClose();  // day 0 is always due
  EXPECT_TRUE(gift->c_gift.c_gift[0].m_giftsDone);
  later(kHour);
  gift->f_ClikWindowClose();  // day 1 waits: only closes
  EXPECT_FALSE(gift->c_gift.c_gift[1].m_giftsDone);
  // Moves the clock without running a frame, to 25 hours after the first collection, so the button
  // has to make the due check itself and unlock the day as well as collect it.
  now = now.addSeconds(kDay);
  gift->f_ClikWindowClose();  // due, though the frame check has not unlocked it yet
  EXPECT_TRUE(gift->c_gift.c_gift[1].m_giftsDone);
  EXPECT_TRUE(gift->c_gift.c_gift[1].m_activ);
}

TEST_F(GiftControllerTest, DamagedCalendarFileFallsBackAndIsLogged) {
  // Day 0 is collected and day 1 open, so a current gift of 1 proves that this line was read,
  // while 0 shows the fallback to a new calendar.
  const std::string dayOneOpen =
      "{\"c_gift\":[{\"m_activ\":true,\"m_giftsDone\":true,\"m_id\":0},{\"m_activ\":true,\"m_giftsDone\":false,"
      "\"m_id\":1},{\"m_activ\":false,\"m_giftsDone\":false,\"m_id\":2},{\"m_activ\":false,\"m_giftsDone\":false,"
      "\"m_id\":3},{\"m_activ\":false,\"m_giftsDone\":false,\"m_id\":4},{\"m_activ\":false,\"m_giftsDone\":false,"
      "\"m_id\":5},{\"m_activ\":false,\"m_giftsDone\":false,\"m_id\":6}]}";
  struct Case {
    const char* name;
    std::string text;
    int current;  // the current gift after start-up
    bool logged;
  };
  // A readable line survives a broken one after it, though the damage is still logged. An empty
  // file counts as a new calendar and logs nothing. An id that differs from its position, 9 in
  // place of 1, makes the whole line unusable.
  const Case cases[] = {
      {"truncated", dayOneOpen.substr(0, 70), 0, true},
      {"garbage", "\x01\x02not json at all\xff", 0, true},
      {"six days", "{\"c_gift\":[{\"m_activ\":true,\"m_giftsDone\":true,\"m_id\":0}]}", 0, true},
      {"ids out of order", std::string(dayOneOpen).replace(dayOneOpen.find("\"m_id\":1"), 8, "\"m_id\":9"), 0, true},
      {"wrong types", "{\"c_gift\":" + std::string(7 * 0, 'x') + "\"yes\"}", 0, true},
      {"empty", "", 0, false},
      {"one good line", dayOneOpen + "\n", 1, false},
      {"truncated after a good line", dayOneOpen + "\n" + dayOneOpen.substr(0, 40), 1, true},
      {"CR LF endings", dayOneOpen + "\r\n", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    writeFile(c.text);
    start();
    EXPECT_EQ(gift->f_GetGift().m_id, c.current);
    EXPECT_TRUE(gift->c_gift.c_gift[0].m_activ);
    EXPECT_EQ(!errors.empty(), c.logged);
    // What it fell back to is written out, so the next start reads a whole file again.
    if (c.current == 0) EXPECT_EQ(file(), kFreshLine);
  }
}

TEST_F(GiftControllerTest, LastOfSeveralReadableLinesWins) {
  start();
  collect(0);
  std::string afterDayZero = file();
  // Day 0 is uncollected in the first line and collected in the text after it, so a done day 0 can
  // only come from the later text.
  writeFile(kFreshLine + afterDayZero);
  start();
  EXPECT_TRUE(gift->c_gift.c_gift[0].m_giftsDone);
}

TEST_F(GiftControllerTest, DamagedGivRestartsTheWaitInsteadOfBlockingIt) {
  for (const char* text : {"yesterday", ""}) {
    SCOPED_TRACE(text);
    std::filesystem::remove(dir / C_GiftController::kFile);
    now = kStart;
    start();
    collect(0);
    eng::settings().setString("Giv", text);
    errors.clear();
    // The frame finds a Giv that does not parse, logs it and stores the present time, so day 1
    // falls due 25 hours after the collection instead of 24.
    later(kHour);
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(eng::settings().getString("Giv"), kStart.addSeconds(kHour).text());
    later(kDay);
    EXPECT_TRUE(gift->c_gift.c_gift[1].m_activ);
  }
}

TEST_F(GiftControllerTest, ClearSwitchRestartsTheCalendar) {
  start();
  collect(0);
  // The switch wins over the stored file, in which day 0 is already collected, and the fresh
  // calendar is written back.
  start(true);
  EXPECT_EQ(gift->f_GetGift().m_id, 0);
  EXPECT_EQ(file(), kFreshLine);
}

}  // namespace
