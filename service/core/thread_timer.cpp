/*
 * Counts active seconds from frame time in one routine and acts on each whole second: the session
 * report when its period is up, then the countdown of the showing banner. Create must come before
 * This gives an object, and Init before frames are counted. A pause stops the counting but leaves
 * the routine running.
 */
#include "service/core/thread_timer.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "service/core/seams.h"
#include "service/core/tarn_center.h"

namespace Tarn::SDK {

std::unique_ptr<ThreadTimer> ThreadTimer::s_this;

void ThreadTimer::Create() {
  if (!s_this) s_this.reset(new ThreadTimer());
}

ThreadTimer* ThreadTimer::This() { return s_this.get(); }
void ThreadTimer::Destroy() { s_this.reset(); }

void ThreadTimer::Init() {
  ITarnCenter* center = TarnCenter::This();
  if (eng::Component* host = center ? center->serviceObject() : nullptr)
    Init(*host);
  else
    eng::logError("ThreadTimer: Init: no service object to run on");
}

void ThreadTimer::Init(eng::Component& host) {
  // A second routine would count the same frames twice.
  if (m_isStarted) return;
  m_isStarted = true;
  m_host = &host;
  host.startRoutine(IERUN(), "IERUN");
}

eng::Routine ThreadTimer::IERUN() {
  // Counting starts with the first frame after the start, whose time has really passed.
  co_await eng::nextFrame();
  while (m_isRun) {
    Step(eng::time().dt());
    co_await eng::nextFrame();
  }
}

void ThreadTimer::Step(float dt) {
  if (m_isAppPause) return;
  m_timeSecOne += dt;
  if (m_timeSecOne <= 1.0f) return;
  // Keeps the remainder so no time is lost: 0.7 + 0.4 gives 1.1, one second counted and 0.1
  // carried on. A longer frame is worked off one second per frame.
  m_timeSecOne -= 1.0f;
  OnWholeSecond();
}

namespace {

// Counters and periods come from the store and the servers: sums are taken in 64 bits and held in range.
int32_t saturate(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

void ThreadTimer::OnWholeSecond() {
  m_activeTimeSecond = saturate(int64_t(m_activeTimeSecond) + 1);
  if (int64_t(m_activeTimeSecond) - m_sessionTime >= m_sessionSendPeriod) {
    // Moves by one period, not to the active time: with period 13 and 40 seconds added at the
    // start, the next three whole seconds report 13, 26 and 39.
    m_sessionTime = saturate(int64_t(m_sessionTime) + m_sessionSendPeriod);
    if (auto& send = Seams::net().sendSessionTime)
      send(m_sessionTime);
    else
      eng::logInfo("ThreadTimer: session time %d s (no session server in this build)", m_sessionTime);
  }
  auto& scenario = Seams::scenario();
  if (scenario.bannerIsShowing && scenario.bannerIsShowing() && mc_adUnitLoader) {
    int32_t& left = mc_adUnitLoader->ShowTime();
    left = saturate(int64_t(left) - 1);
    // BannerFinishTimer's 0 has become -1 here, so the banner ends on this tick.
    if (left <= 0) {
      left = -1;
      if (scenario.bannerOnTimerFinish) scenario.bannerOnTimerFinish();
    }
  }
}

void ThreadTimer::BannerFinishTimer() {
  if (mc_adUnitLoader) mc_adUnitLoader->ShowTime() = 0;
}

// Adds to the count and returns the new total; 0 just reads it.
int ThreadTimer::GetActiveTimeInSecond(int addTime) {
  m_activeTimeSecond = saturate(int64_t(m_activeTimeSecond) + addTime);
  return m_activeTimeSecond;
}

void ThreadTimer::Stop() {
  m_isRun = false;
  ITarnCenter* center = TarnCenter::This();
  eng::Component* host = m_host ? m_host : center ? center->serviceObject() : nullptr;
  if (host) host->stopAllRoutines();
}

}  // namespace Tarn::SDK
