#pragma once
// TEMPORARY STUB (not committed)
#include "platform/core/math.h"
namespace scenes {
struct NailPlace { eng::Vec2 pos; float rotation; float scale; };
extern const NailPlace kHandNails[5];
extern const NailPlace kFingerNail;
extern const float kShapeFingerScale[9];
extern const float kShapeFingerPosY[9];
constexpr float kClientStandY = -0.05f;
constexpr float kTableTopY = -0.42f;
constexpr eng::Vec2 kSkyPos{0, 0.1f};
constexpr eng::Vec2 kSunPos{1.2f, 0.6f};
constexpr float kCloudArea[4] = {-2.6f, 2.6f, 0.3f, 0.8f};
}
