#pragma once
// The session timer: a once-per-second frame routine on the service object that counts active
// seconds, reports the session time at the server's period and counts down the showing banner.
#include <memory>

#include "platform/core/routine.h"
#include "service/core/ad_types.h"

namespace eng {
class Component;
}

namespace Tarn::SDK {

class ThreadTimer {
 public:
  static void Create();
  static ThreadTimer* This();
  static void Destroy();

  // Starts the routine on the service object (once).
  void Init();
  void Init(eng::Component& _host);
  // A once-per-second timer cannot report more often than every second: smaller values count as 1.
  void SetSessionPeriod(int _sessionPeriod) { m_sessionSendPeriod = _sessionPeriod < 1 ? 1 : _sessionPeriod; }
  void OnAppPause(bool _isPause) { m_isAppPause = _isPause; }
  void BannerStartTimer(Ads::ITimerAdUnitLoader* _adUnitLoader) { mc_adUnitLoader = _adUnitLoader; }
  // The counted banner ends at the next whole second.
  void BannerFinishTimer();
  int GetActiveTimeInSecond(int _addTime);
  // Ends the routine and every other routine on the service object.
  void Stop();

  float m_timeSecOne = 0;
  int m_activeTimeSecond = 0;
  int m_sessionTime = 0;
  int m_sessionSendPeriod = 13;
  Ads::ITimerAdUnitLoader* mc_adUnitLoader = nullptr;
  bool m_isRun = true;
  bool m_isAppPause = false;

 private:
  ThreadTimer() = default;
  eng::Routine IERUN();
  // One pass of the routine with this frame's time.
  void Step(float _dt);
  void OnWholeSecond();
  bool m_isStarted = false;
  eng::Component* m_host = nullptr;
  static std::unique_ptr<ThreadTimer> s_this;
};

}  // namespace Tarn::SDK
