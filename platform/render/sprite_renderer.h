#pragma once
#include "platform/render/renderable.h"
#include "platform/render/sprite.h"

namespace eng {

enum class DrawMode { simple, sliced };

// Appends the quads of a sprite covering the local rectangle [min, min + size] through the matrix:
// one quad, or up to nine when sliced (borders keep their world size; they shrink only when the
// rectangle is smaller than both borders together). Flipping mirrors the picture inside the rectangle.
void addSpriteQuads(const Sprite& sprite, bool sliced, Vec2 min, Vec2 size, bool flipX, bool flipY, Color color,
                    const Mat4& toWorld, DrawList& out);

// Draws a sprite at its pivot. Simple mode draws the sprite's own size; sliced mode stretches it to
// `size` as a nine-slice. flipX/flipY mirror about the pivot, as a negative scale would.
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

// Writes its sprite's opaque pixels (alpha above the cutoff) to the stencil, drawn like a simple sprite at
// the mask object's transform (or stretched to `size`, nine-sliced when the sprite has a border).
//
// Scope: a mask clips the renderers whose maskInteraction is not none and that are in the subtree of the
// mask object's parent (the parent itself, the mask object, their siblings and all their descendants). A
// mask on a root object clips every such renderer of the world. A renderer inside several masks' scopes
// is visible inside all of them (visibleInsideMask) or outside all of them (visibleOutsideMask). A
// renderer outside every active mask's scope counts as outside: visibleInsideMask draws nothing,
// visibleOutsideMask draws everything. Masks never clip each other's renderers: each mask gets a stencil
// bit, and masks far enough apart share one, so up to eight masks can overlap one another on screen
// (more would be a scene error, logged). A camera clips with the masks on the layers it renders.
class SpriteMask : public Component {
 public:
  SpritePtr sprite;
  float alphaCutoff = 0.2f;
  // Local size when sliced-like stretching is needed (0: the sprite's own size).
  Vec2 size{0, 0};

  // World-space quads of the mask's shape.
  void shapeQuads(DrawList& out) const;
};

}  // namespace eng
