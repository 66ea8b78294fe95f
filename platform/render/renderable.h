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
  float w[4] = {1, 1, 1, 1};   // perspective divisor of each corner (Perspective); 1: orthographic
};

class DrawList {
 public:
  void add(const Quad& q) { quads_.push_back(q); }
  const std::vector<Quad>& quads() const { return quads_; }
  Quad& quad(size_t i) { return quads_[i]; }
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

// Draws the renderables of its object's subtree in perspective, as seen by an eye `distance` world units
// in front of the object (towards smaller z): what lies farther than the object's world z shrinks
// towards its position, what lies nearer grows. The cameras are orthographic, which would only squash
// a sprite turned about x or y (a fan head swinging); this gives it foreshortening. The GPU divides by
// each corner's w, so the picture stays perspective-correct across the quad. The innermost one applies.
class Perspective : public Component {
 public:
  float distance = 2;
};

// Projects the corners of a world-space quad for an eye `distance` in front of `centre` (sets w).
void applyPerspective(Quad& q, Vec3 centre, float distance);

}  // namespace eng
