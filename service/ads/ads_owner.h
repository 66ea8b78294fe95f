#pragma once
// Sits on the service object and ends the ad engine with it, so that no unit, routine or callback of
// the engine outlives the object its routines run on.
#include "platform/core/object.h"

namespace Tarn::SDK::Ads {

class AdsOwner : public eng::Component {
 protected:
  void onDestroy() override;
};

}  // namespace Tarn::SDK::Ads
