#pragma once
// Everything drawn by a camera is a Renderable: it submits textured quads in world space.
// Cameras draw renderables far to near by world z; equal z keeps hierarchy order.
#include <vector>

#include "platform/core/object.h"
#include "platform/render/texture.h"

namespace eng {

enum class MaskInteraction { none, visibleInsideMask, visibleOutsideMask };

struct Quad {
  Texture* texture = nullptr;  // null: plain colour
  Vec3 corners[4];             // world space: bottom left, bottom right, top right, top left
  Vec2 uv[4];
  Color color;
};

class DrawList {
 public:
  void add(const Quad& q) { quads_.push_back(q); }
  const std::vector<Quad>& quads() const { return quads_; }
  void clear() { quads_.clear(); }

 private:
  std::vector<Quad> quads_;
};

class Renderable : public Component {
 public:
  // Adds this frame's quads; called only while active and enabled.
  virtual void submit(DrawList& out) = 0;
  MaskInteraction maskInteraction = MaskInteraction::none;
  // Added to the world z for sorting (negative: nearer the camera, drawn later).
  float sortOffset = 0;
};

}  // namespace eng
