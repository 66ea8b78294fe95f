// Ray helpers that need the renderer's cameras and sprite renderers (kept apart from the 2D queries).
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace eng::physics {

Ray screenPointToRay(const Camera& camera, Vec2 px) {
  Vec3 p = camera.screenToWorld(px);
  // Replaces the z of 0 from screenToWorld: a camera at z 5 with nearZ -100 starts the ray at -95,
  // so everything from the near plane on lies ahead of the origin.
  p.z = camera.transform().position().z + camera.nearZ;
  return {p, {0, 0, 1}};
}

std::optional<Vec2> raycastQuad(const Ray& ray, const SpriteRenderer& r, QuadHit* out) {
  if (!r.sprite || !r.sprite->texture) return std::nullopt;
  Vec3 corners[4];
  r.worldCorners(corners);
  auto h = raycastQuad(ray, corners);
  if (!h) return std::nullopt;
  const Sprite& s = *r.sprite;
  float fu = r.flipX ? 1 - h->quad.x : h->quad.x;
  float fv = r.flipY ? 1 - h->quad.y : h->quad.y;
  float tw = float(s.texture->width()), th = float(s.texture->height());
  // Rect pixels become a texture fraction: rect x 64, w 32 and fu 0.5 in a 128 pixel wide texture
  // give 80 / 128 = 0.625.
  h->uv = {(s.rect.x + fu * s.rect.w) / tw, (s.rect.y + fv * s.rect.h) / th};
  if (out) *out = *h;
  return h->uv;
}

}  // namespace eng::physics
