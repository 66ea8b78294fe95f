#include "service/ads/ad_clock.h"

#include "service/core/ad_types.h"

namespace Tarn::SDK::Ads {

// One clock for the whole service layer: the core's reward limits and the ad engine read the same time.
int64_t AdClock::GetUnixTimeStampMiliSeconds() { return Ads::GetUnixTimeStampMiliSeconds(); }
int32_t AdClock::GetUnixTimeStampSeconds() { return Ads::GetUnixTimeStampSeconds(); }
void AdClock::SetSource(std::function<int64_t()> ms) { SetUnixTimeSource(std::move(ms)); }

}  // namespace Tarn::SDK::Ads
