/*
 * Turns the ad enumerations into text through tables indexed by their values, and supplies the
 * engine's clock. Milliseconds come from a replaceable source or the system clock, and whole
 * seconds are derived from them, so replacing the source moves both.
 */
#include "service/core/ad_types.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace Tarn::SDK::Ads {
namespace {

struct NetworkNames {
  const char* id;
  const char* member;
};
// Indexed directly by the enumerator, so row order must follow the values 0 to 9. A new network
// needs its row here and wider bounds in both lookups below and in GetName.
constexpr NetworkNames kNetworks[] = {
    {"tarncrosspromotion", "_CROSS_PROMOTION"}, {"tarnexchange", "_EXCHANGE"},
    {"tarnadvertising", "_TARN_ADVERTISING"},  {"admob", "_ADMOB"},
    {"facebook", "_FACEBOOK"},                 {"unityads", "_UNITY_ADS"},
    {"huads", "_HUADS"},                       {"applovin", "_APPLOVIN"},
    {"ironsource", "_IRON_SOURCE"},            {"gameoffers", "_GAME_OFFERS"},
};

// Values start at -2, so the row is the value plus 2: _BANNER, 0, is found at index 2.
constexpr NetworkNames kUnitTypes[] = {
    {"SELECT", "_SELECT"},       {"All", "_ALL"},           {"Banner", "_BANNER"},    {"Interstitial", "_INTERSTITIAL"},
    {"Reward", "_REWARD"},       {"gametop", "_GAME_TOP"}, {"gamelist", "_GAME_LIST"},
};

}  // namespace

const char* EAdNetworkType::GetString(int32_t e) { return e >= 0 && e <= 9 ? kNetworks[e].id : "error"; }
const char* EAdNetworkType::GetMemberName(int32_t e) { return e >= 0 && e <= 9 ? kNetworks[e].member : "_ERROR"; }
const char* EAdUnitType::GetString(int32_t e) { return e >= -2 && e <= 4 ? kUnitTypes[e + 2].id : "Error"; }
const char* EAdUnitType::GetMemberName(int32_t e) { return e >= -2 && e <= 4 ? kUnitTypes[e + 2].member : "_ERROR"; }

const char* ToString(EAdUnitStatus s) {
  switch (s) {
    case EAdUnitStatus::_NULL: return "_NULL";
    case EAdUnitStatus::_NOT_USED: return "_NOT_USED";
    case EAdUnitStatus::_LOADING: return "_LOADING";
    case EAdUnitStatus::_FAILED: return "_FAILED";
    case EAdUnitStatus::_WAIT_PERIOD: return "_WAIT_PERIOD";
    case EAdUnitStatus::_READY: return "_READY";
    case EAdUnitStatus::_SHOWED: return "_SHOWED";
    case EAdUnitStatus::_CLOSED: return "_CLOSED";
  }
  // Reached only by a number that is no enumerator, such as 5, which the enumeration skips.
  return "?";
}

namespace {
std::function<int64_t()>& timeSource() {
  // Built on first use, so a source can be set even while other globals are still being
  // initialised. Empty means the system clock.
  static std::function<int64_t()> s;
  return s;
}
}  // namespace

void SetUnixTimeSource(std::function<int64_t()> _miliSeconds) { timeSource() = std::move(_miliSeconds); }

int64_t GetUnixTimeStampMiliSeconds() {
  if (auto& s = timeSource()) return s();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Flooring keeps times before 1970 in order: 1999 ms gives 1, and -1 ms gives -1, not 0. The range
// is tested while the value is still a double, since converting one that does not fit is
// undefined; such times give the lowest int32_t.
int32_t GetUnixTimeStampSeconds() {
  double s = std::floor(double(GetUnixTimeStampMiliSeconds()) / 1000.0);
  if (!std::isfinite(s) || s > std::numeric_limits<int32_t>::max() || s < std::numeric_limits<int32_t>::min())
    return std::numeric_limits<int32_t>::min();
  return int32_t(s);
}

}  // namespace Tarn::SDK::Ads
