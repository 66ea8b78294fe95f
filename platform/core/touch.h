#pragma once
// Touch phases, shared by the input layer, replays and scripts.
#include <optional>
#include <string>

namespace eng {

enum class TouchPhase { began, moved, stationary, ended, cancelled };
std::optional<TouchPhase> touchPhaseFromName(const std::string& name);
const char* touchPhaseName(TouchPhase p);

}  // namespace eng
