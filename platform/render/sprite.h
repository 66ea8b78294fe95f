#pragma once
// A sprite: a rectangle of a texture with a pivot, a density and an optional nine-slice border.
#include <memory>

#include "platform/render/texture.h"

namespace eng {

struct Sprite {
  std::shared_ptr<Texture> texture;
  IntRect rect;               // in texture pixels
  Vec2 pivot{0.5f, 0.5f};     // 0..1 within rect, (0,0) bottom left
  float pixelsPerUnit = 100;  // texture pixels per world unit
  // Nine-slice border in texture pixels: left, bottom, right, top.
  float borderL = 0, borderB = 0, borderR = 0, borderT = 0;

  static std::shared_ptr<Sprite> make(std::shared_ptr<Texture> tex, float pixelsPerUnit = 100,
                                      Vec2 pivot = {0.5f, 0.5f});
  // Size in world units.
  Vec2 size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  bool sliced() const { return borderL > 0 || borderB > 0 || borderR > 0 || borderT > 0; }
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace eng
