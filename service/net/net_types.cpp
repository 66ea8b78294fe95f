/*
 * Maps request kinds to the path that NetInfo puts into the address.
 */
#include "service/net/net_types.h"

namespace Tarn::SDK::Net {

const char* Commands::GetValue(int32_t e) {
  switch (e) {
    case _DUVORED_INIT: return "/init";
    case _DUVORED_SCENARIO_GET: return "/gs";
    case _SESSION_TIME: return "/session";
    case _EVENT_INSTALL: return "/install";
    case _EVENT_RATE_APP: return "/ETRateApp";
    case _EVENT_ON_LOADED: return "/ETAdLoaded";
    case _EVENT_LOAD_FAILED: return "/ETLoadFailed";
    case _EVENT_SHOWING: return "/ETShow";
    case _EVENT_SHOW_ERROR: return "/ETShowError";
    case _EVENT_CLICK: return "/ETClick";
    case _EVENT_REWARD: return "/ETReward";
    case _CRASH_REPORT: return "/report";
    case _EVENTS: return "/events";
    // The reserve kind ends here too, since NetInfo::SetReserve writes its whole address itself.
    // Unused numbers such as 6 also give an empty path.
    default: return "";
  }
}

}  // namespace Tarn::SDK::Net
