// Written by tools/artgen/gen.py (styling.py) from the finger table the hand pictures are drawn from.
#pragma once
#include "platform/core/math.h"

namespace scenes {

// A ring slot on the hand: ring centre, rotation (degrees) and scale, in hand-local units.
struct RingPlace {
  eng::Vec2 pos;
  float rotation;
  float scale;
};
inline constexpr RingPlace kRingSlots[5] = {
    {{-0.41f, 0.54f}, 38.0f, 1.1628f},
    {{-0.28f, 1.01f}, 9.0f, 1.0000f},
    {{-0.04f, 1.06f}, 1.0f, 1.0465f},
    {{0.2f, 1.01f}, -7.0f, 1.0000f},
    {{0.4f, 0.89f}, -17.0f, 0.8837f},
};
// The bracelet's centre on the wrist, hand-local units.
inline constexpr eng::Vec2 kBrasletPos = {0.0f, 0.3f};
constexpr int kRings = 8, kBraslets = 6, kMats = 6;

}  // namespace scenes
