/*
 * Passes the component's destruction on to Shutdown, which releases the engine's singletons.
 */
#include "service/ads/ads_owner.h"

#include "service/ads/ads_seams.h"

namespace Tarn::SDK::Ads {

void AdsOwner::onDestroy() { Shutdown(); }

}  // namespace Tarn::SDK::Ads
