#pragma once
// Build constants of the service layer: server bases, transport limits and scenario timing. The server
// bases can be overridden for a run in the --config file under "servers" (for the dev server).
#include <cstddef>
#include <cstdint>
#include <string>

namespace Tarn::SDK::Net {

struct BuildConfig {
  static constexpr const char* _URL_DUVORED = "https://duvored.tarn.example";
  static constexpr const char* _URL_SESSION = "https://session.tarn.example";
  static constexpr const char* _URL_EVENT = "https://event.tarn.example";
  static constexpr const char* _URL_CRASH_REPORT = "https://crash.tarn.example";
  // "NN" becomes "01" or "02" when the events channel starts.
  static constexpr const char* _URL_EVENTS = "https://eventsNN.tarn.example";
  static constexpr const char* _URL_RESERVE = "https://reserve.tarn.example";

  // Scenario timing, whole seconds.
  static constexpr int64_t _TIMER_TO_NEXT_LOAD_SCENARIO = 55;
  static constexpr int64_t _TIMER_TO_NEXT_LOAD_SCENARIO_LOCAL = 34;
  static constexpr int64_t _MIN_REQUEST_PERIOD_ADUTIN = 37;

  // Transport: frame-time periods, the serial queue's size and what a reply may cost in memory.
  static constexpr float _SEND_RETRY_DELAY = 8.9f;
  static constexpr float _EVENTS_PERIOD = 5.5f;
  static constexpr std::size_t _QUEUE_MAX = 233;
  static constexpr std::size_t _MAX_REPLY_BYTES = 4u << 20;
  static constexpr std::size_t _MAX_INFLATED_BYTES = 8u << 20;
  static constexpr std::size_t _MAX_PICTURE_BYTES = 16u << 20;
  static constexpr int _MAX_PICTURE_SIDE = 4096;
  // Analytics events waiting for the events server; past either bound the oldest go first, so a
  // device that stays offline neither fills its memory nor sends ever larger uploads.
  static constexpr std::size_t _MAX_PENDING_EVENTS = 5000;
  static constexpr std::size_t _MAX_PENDING_EVENT_BYTES = 5u << 20;
  // A request that hangs would hold the serial queue for good, so the client ends it after this long.
  static constexpr long _REQUEST_TIMEOUT_MS = 60000;
  static constexpr long _CONNECT_TIMEOUT_MS = 15000;

  // The bases in use: --config "servers.scenario", "servers.session", "servers.event", "servers.crash",
  // "servers.events" and "servers.reserve", else the constants above. A trailing '/' is dropped.
  static std::string UrlDuvored();
  static std::string UrlSession();
  static std::string UrlEvent();
  static std::string UrlCrashReport();
  static std::string UrlEvents();
  static std::string UrlReserve();
  // --config "servers.timeout_ms" (0 means no limit), else _REQUEST_TIMEOUT_MS.
  static long RequestTimeoutMs();
};

}  // namespace Tarn::SDK::Net
