/*
 * Converts touch phases to and from lower-case names by exact match, giving nullopt for an unknown
 * name.
 */
#include "platform/core/touch.h"

namespace eng {

std::optional<TouchPhase> touchPhaseFromName(const std::string& n) {
  if (n == "began") return TouchPhase::began;
  if (n == "moved") return TouchPhase::moved;
  if (n == "stationary") return TouchPhase::stationary;
  if (n == "ended") return TouchPhase::ended;
  // Both spellings are read, but touchPhaseName writes only "cancelled".
  if (n == "cancelled" || n == "canceled") return TouchPhase::cancelled;
  return std::nullopt;
}

const char* touchPhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::began: return "began";
    case TouchPhase::moved: return "moved";
    case TouchPhase::stationary: return "stationary";
    case TouchPhase::ended: return "ended";
    case TouchPhase::cancelled: return "cancelled";
  }
  return "?";
}

}  // namespace eng
