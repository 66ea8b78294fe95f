#pragma once
// Hit tests. Depth order: the camera shows smaller world z in front (cameras draw far to near by z),
// so "nearest the camera" means the smallest world z; equal z goes to the later object in hierarchy
// order (the one drawn on top). Queries see the colliders of the current world only.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/box_collider.h"

namespace eng {

class Camera;
class SpriteRenderer;

namespace physics {

constexpr uint32_t kAllLayers = ~0u;

struct Hit2D {
  BoxCollider2D* collider = nullptr;
  Vec2 point;          // where the ray enters the box (the origin when it starts inside)
  float distance = 0;  // along the ray, world units
  explicit operator bool() const { return collider != nullptr; }
};

// Every collider containing the point, nearest the camera first. layerMask bit n: objects of layer n.
std::vector<BoxCollider2D*> overlapPointAll(Vec2 point, uint32_t layerMask = kAllLayers);
BoxCollider2D* overlapPoint(Vec2 point, uint32_t layerMask = kAllLayers);

// Colliders crossed by the segment from origin along direction for distance, by distance, then by
// depth as above. A zero direction or zero distance is the point query at origin.
std::vector<Hit2D> raycastAll(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                              uint32_t layerMask = kAllLayers);
Hit2D raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
              uint32_t layerMask = kAllLayers);

// 3D rays, for reading the texture coordinate under a finger.
struct Ray {
  Vec3 origin;
  Vec3 direction;
};

// The ray through a screen pixel (top left origin): it starts on the camera's near plane at the pixel's
// world point and points into the scene, towards larger z.
Ray screenPointToRay(const Camera& camera, Vec2 screenPixel);

struct QuadHit {
  Vec2 uv;          // texture coordinate, (0,0) at the texture's bottom left
  Vec2 quad;        // position across the quad, (0,0) at its bottom-left corner, (1,1) at the top right
  Vec3 point;       // world point
  float distance = 0;
};

// Hit of a ray with the quad of four world corners (bottom left, bottom right, top right, top left; a
// parallelogram); `quad` is filled, `uv` equals `quad`. Misses behind the origin or outside the quad.
std::optional<QuadHit> raycastQuad(const Ray& ray, const Vec3 corners[4]);
// Hit with the quad a sprite renderer draws (simple draw mode): the texture coordinate of its sprite
// at the hit, with flips applied. Nothing when it misses or the renderer has no sprite.
std::optional<Vec2> raycastQuad(const Ray& ray, const SpriteRenderer& renderer, QuadHit* hit = nullptr);

}  // namespace physics
}  // namespace eng
