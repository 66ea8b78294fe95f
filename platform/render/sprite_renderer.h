#pragma once
#include "platform/render/renderable.h"
#include "platform/render/sprite.h"

namespace eng {

enum class DrawMode { simple, sliced };

class SpriteRenderer : public Renderable {
 public:
  SpritePtr sprite;
  Color color{1, 1, 1, 1};
  bool flipX = false, flipY = false;
  DrawMode drawMode = DrawMode::simple;
  Vec2 size{1, 1};  // world units, used when sliced

  void submit(DrawList& out) override;
  // World-space corners of the drawn rectangle (bottom left, bottom right, top right, top left).
  void worldCorners(Vec3 out[4]) const;
  // Local rectangle of the drawn sprite: min corner and size, in local units.
  void localRect(Vec2& min, Vec2& size) const;
};

// Writes its sprite's opaque pixels (alpha above the cutoff) to the stencil. It clips the renderers with
// mask interaction inside the subtree of the mask's parent object.
class SpriteMask : public Component {
 public:
  SpritePtr sprite;
  float alphaCutoff = 0.2f;
  // Local size when sliced-like stretching is needed (0: the sprite's own size).
  Vec2 size{0, 0};
};

}  // namespace eng
