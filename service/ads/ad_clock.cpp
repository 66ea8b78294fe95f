#include "service/ads/ad_clock.h"

#include <cmath>
#include <limits>

#include "service/core/ad_types.h"

namespace Tarn::SDK::Ads {
namespace {

std::function<int64_t()>& source() {
  static std::function<int64_t()> s;
  return s;
}

}  // namespace

int64_t AdClock::GetUnixTimeStampMiliSeconds() {
  if (auto& s = source()) return s();
  return Ads::GetUnixTimeStampMiliSeconds();
}

int32_t AdClock::GetUnixTimeStampSeconds() {
  if (!source()) return Ads::GetUnixTimeStampSeconds();
  double s = std::floor(double(GetUnixTimeStampMiliSeconds()) / 1000.0);
  if (!std::isfinite(s) || s > std::numeric_limits<int32_t>::max() || s < std::numeric_limits<int32_t>::min())
    return std::numeric_limits<int32_t>::min();
  return int32_t(s);
}

void AdClock::SetSource(std::function<int64_t()> ms) { source() = std::move(ms); }

}  // namespace Tarn::SDK::Ads
