/*
 * Drives the active-time timer with simulated quarter-second frames and checks its whole-second
 * count, its session reports and its banner countdown. The fixture hosts the timer on a component,
 * and the session seam records each report beside the active count at that moment. Banner tests
 * replace the scenario seams and pass a loader whose show time the timer changes through a
 * reference. A second counts once the gathered time exceeds 1.0, so from a fresh start second N
 * falls in frame 4N + 1; the frame counts below rest on that.
 */
#include <gtest/gtest.h>

#include "service/core/thread_timer.h"
#include "tests/service/core/service_fixture.h"

using namespace Tarn::SDK;

namespace {

struct Loader : Ads::ITimerAdUnitLoader {
  int32_t showTime = 0;
  int32_t& ShowTime() override { return showTime; }
};

class ThreadTimerTest : public svc_test::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    world->setFixedDt(0.25f);
    // The lambda reads timer when a report arrives, so timer must be set before the first frame
    // runs.
    Seams::net().sendSessionTime = [this](int t) { reports.push_back({activeAtReport(), t}); };
    ThreadTimer::Create();
    timer = ThreadTimer::This();
    host = world->create("service")->add<Host>();
    timer->Init(*host);
  }
  void TearDown() override {
    ThreadTimer::Destroy();
    ServiceTest::TearDown();
  }
  int activeAtReport() const { return timer->m_activeTimeSecond; }
  // Quarter-second frames.
  void run(int quarters) {
    for (int i = 0; i < quarters; ++i) world->frame(0.25f);
  }

  struct Host : eng::Component {};
  ThreadTimer* timer = nullptr;
  Host* host = nullptr;
  std::vector<std::pair<int, int>> reports;  // (active seconds, reported session time)
};

TEST_F(ThreadTimerTest, ReportsTheSessionEveryPeriodOfActiveTime) {
  // 162 frames: second 40 falls in frame 161, and the starting period of 13 gives reports at 13,
  // 26 and 39.
  run(4 * 40 + 2);
  EXPECT_EQ(timer->m_activeTimeSecond, 40);
  EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{13, 13}, {26, 26}, {39, 39}}))
      << "without a banner scenario the timer still counts and reports";
  timer->SetSessionPeriod(20);
  run(4 * 19);
  EXPECT_EQ(reports.back(), (std::pair<int, int>{59, 59})) << "a new period applies from the next comparison";
}

TEST_F(ThreadTimerTest, PausedTimeCountsNothingAndResumesFromTheFraction) {
  run(7);  // 1.75 s: one second and three quarters of the next
  ASSERT_EQ(timer->m_activeTimeSecond, 1);
  float fraction = timer->m_timeSecOne;
  timer->OnAppPause(true);
  run(4 * 60);
  EXPECT_EQ(timer->m_activeTimeSecond, 1);
  // Quarters are exact in binary, so comparing floats for equality holds here.
  EXPECT_EQ(timer->m_timeSecOne, fraction);
  EXPECT_TRUE(reports.empty());
  timer->OnAppPause(false);
  run(1);
  EXPECT_EQ(timer->m_activeTimeSecond, 1) << "0.75 + 0.25 is not more than a second";
  run(1);
  EXPECT_EQ(timer->m_activeTimeSecond, 2);
}

TEST_F(ThreadTimerTest, BannerDisplayTimeCountsDownToMinusOneAndEndsOnce) {
  bool showing = true;
  int finished = 0;
  Seams::scenario().bannerIsShowing = [&] { return showing; };
  Seams::scenario().bannerOnTimerFinish = [&] {
    ++finished;
    showing = false;
  };
  Loader loader;
  loader.showTime = 2;
  timer->BannerStartTimer(&loader);
  // Second 1 falls in frame 5 and takes 2 to 1; second 2, in frame 9, takes 1 straight to -1 and
  // ends the banner.
  run(6);
  EXPECT_EQ(loader.showTime, 1);
  run(4);
  EXPECT_EQ(loader.showTime, -1);
  EXPECT_EQ(finished, 1);
  run(12);
  EXPECT_EQ(loader.showTime, -1) << "no banner is showing any more";
  EXPECT_EQ(finished, 1);

  showing = true;
  loader.showTime = 30;
  timer->BannerFinishTimer();
  EXPECT_EQ(loader.showTime, 0);
  run(4);
  EXPECT_EQ(loader.showTime, -1) << "a finished banner ends at the next whole second";
  EXPECT_EQ(finished, 2);
}

TEST_F(ThreadTimerTest, ExtremeShowTimesAndPeriodsCountSafely) {
  // Show times come from the server's rules and periods from the store: any 32-bit value.
  struct Case {
    int32_t showTime;
    int32_t leftAfterOneSecond;
    int finished;
  };
  const Case cases[] = {{INT32_MIN, -1, 1}, {-5, -1, 1}, {0, -1, 1}, {1, -1, 1}, {INT32_MAX, INT32_MAX - 1, 0}};
  bool showing = true;
  int finished = 0;
  Seams::scenario().bannerIsShowing = [&] { return showing; };
  Seams::scenario().bannerOnTimerFinish = [&] {
    ++finished;
    showing = false;
  };
  Loader loader;
  timer->BannerStartTimer(&loader);
  // This one frame of offset makes each later run of four frames end on exactly one whole second.
  run(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.showTime);
    // The finish callback may have cleared the flag in the previous case, and a hidden banner is
    // not counted down.
    showing = true;
    finished = 0;
    loader.showTime = c.showTime;
    run(4);
    EXPECT_EQ(loader.showTime, c.leftAfterOneSecond);
    EXPECT_EQ(finished, c.finished);
  }

  // A period below one second counts as one; the largest one never comes round.
  for (int32_t period : {INT32_MIN, 0}) {
    timer->SetSessionPeriod(period);
    reports.clear();
    int before = timer->m_activeTimeSecond;
    run(4 * 3);
    ASSERT_EQ(reports.size(), 3u) << period;
    EXPECT_EQ(reports.back().second, timer->m_sessionTime);
    EXPECT_EQ(reports.back().first, before + 3);
  }
  timer->SetSessionPeriod(INT32_MAX);
  reports.clear();
  run(4 * 3);
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(timer->GetActiveTimeInSecond(INT32_MAX), INT32_MAX) << "the count stops at the largest value";
  // The call adds to the stored count and returns it: INT32_MAX + INT32_MIN is -1.
  EXPECT_EQ(timer->GetActiveTimeInSecond(INT32_MIN), -1);
}

TEST_F(ThreadTimerTest, ALongFrameAddsOneSecondPerPass) {
  run(1);
  // 0.25 + 3.5 gathers 3.75; one pass takes a single second and leaves 2.75, and the two tiny
  // frames then bring the count to 2 and 3.
  world->setFixedDt(3.5f);
  world->frame(3.5f);
  EXPECT_EQ(timer->m_activeTimeSecond, 1);
  world->setFixedDt(0.001f);
  world->frame(0.001f);
  world->frame(0.001f);
  EXPECT_EQ(timer->m_activeTimeSecond, 3);
}

TEST_F(ThreadTimerTest, StopEndsEveryRoutineOnTheServiceObject) {
  // The lambda captures nothing, so the routine can outlive the temporary lambda object that made
  // it.
  host->startRoutine([]() -> eng::Routine {
    for (;;) co_await eng::nextFrame();
  }(), "other");
  run(1);
  EXPECT_EQ(timer->GetActiveTimeInSecond(0), 0);
  EXPECT_EQ(timer->GetActiveTimeInSecond(3), 3);
  timer->Stop();
  EXPECT_FALSE(host->routineRunning("IERUN"));
  EXPECT_FALSE(host->routineRunning("other"));
  run(20);
  EXPECT_EQ(timer->m_activeTimeSecond, 3);
}

}  // namespace
