#pragma once
// Authored places of the start level and of the hand model's nails. Written by tools/artgen/gen.py from
// the tables its pictures are drawn from; edit the generator, not this file.
#include "platform/core/math.h"

namespace scenes {

// A nail's pivot (its cuticle), rotation in degrees and scale, for the 640 px-per-unit nail pictures.
struct NailPlace {
  eng::Vec2 pos;
  float rotation;
  float scale;
};

// Fingers 0 thumb .. 4 little, in hand-local units (hand scale 1); the same for every client's hand.
extern const NailPlace kHandNails[5];
// The nail on the enlarged finger, in finger-local units.
extern const NailPlace kFingerNail;
// The enlarged finger's scale and rest local y per nail shape: longer nails make the finger smaller so
// the nail's tip rests at the same height.
extern const float kShapeFingerScale[9];
extern const float kShapeFingerPosY[9];

// World y of a client rig's root: the character stands behind the table with its hands on the table top.
constexpr float kClientStandY = -0.42f;
// World y of the table's top edge (the table picture's pivot).
constexpr float kTableTopY = -0.42f;

// Start level, level-local: sky (the clouds and the sun are its children), salon front, table.
constexpr eng::Vec3 kSkyPos{0.0f, 0.0f, 1.0f};
constexpr eng::Vec3 kFrontPos{0.0f, 0.0f, 0.5f};
constexpr eng::Vec3 kTablePos{0.0f, -0.42f, -0.5f};
// Sun, sky-local; its rays are children of the sun.
constexpr eng::Vec3 kSunPos{0.6f, 0.5f, -0.02f};
constexpr int kSunRays = 8;
// Clouds (sky-local): left limit, re-entry x, lowest and highest y.
struct CloudArea {
  float left, reenterX, yMin, yMax;
};
constexpr CloudArea kCloudArea{-3.0f, 3.0f, 0.22f, 0.7f};
// Small decorations standing on the table top (pivot at their bottom centre), level-local.
struct StartDecor {
  const char* sprite;
  eng::Vec3 pos;
};
constexpr StartDecor kStartDecor[] = {
    {"game/start/plant", {-1.02f, -0.49f, -0.55f}},
    {"game/start/bottles", {1.0f, -0.49f, -0.55f}},
    {"game/start/towels", {-1.55f, -0.49f, -0.55f}},
    {"game/start/vase", {1.55f, -0.49f, -0.55f}},
};

}  // namespace scenes
