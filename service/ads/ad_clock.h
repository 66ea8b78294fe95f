#pragma once
// The ad engine's clock. Every rule, pacing, lock and reward limit reads its time here, so a test can
// drive all of them from one source.
#include <cstdint>
#include <functional>

namespace Tarn::SDK::Ads {

class AdClock {
 public:
  // Whole seconds since 1970 UTC, truncated; the int32 minimum when the value does not fit.
  static int32_t GetUnixTimeStampSeconds();
  static int64_t GetUnixTimeStampMiliSeconds();
  // Milliseconds since 1970 from another source; an empty function restores the system clock.
  static void SetSource(std::function<int64_t()> _miliSeconds);
};

}  // namespace Tarn::SDK::Ads
