#include "platform/physics/box_collider.h"

#include <algorithm>

namespace eng {
namespace {
std::vector<BoxCollider2D*>& registry() {
  static std::vector<BoxCollider2D*> r;
  return r;
}
}  // namespace

const std::vector<BoxCollider2D*>& BoxCollider2D::live() { return registry(); }

void BoxCollider2D::onEnable() { registry().push_back(this); }

void BoxCollider2D::onDisable() { std::erase(registry(), this); }

bool BoxCollider2D::overlapPoint(Vec2 p) const {
  // Invert the 2x2 part of the world matrix restricted to the local z = 0 plane.
  const Mat4& m = transform().worldMatrix();
  float a = m.at(0, 0), b = m.at(0, 1), c = m.at(1, 0), d = m.at(1, 1);
  float det = a * d - b * c;
  if (std::abs(det) < 1e-12f) return false;
  float dx = p.x - m.at(0, 3), dy = p.y - m.at(1, 3);
  float lx = (d * dx - b * dy) / det - offset.x;
  float ly = (-c * dx + a * dy) / det - offset.y;
  // A small slack keeps points on a shared edge inside both boxes despite rounding.
  const float eps = 1e-5f;
  return std::abs(lx) <= std::abs(size.x) * 0.5f + eps && std::abs(ly) <= std::abs(size.y) * 0.5f + eps;
}

void BoxCollider2D::worldCorners(Vec3 out[4]) const {
  Vec2 h = size * 0.5f;
  const Transform& t = transform();
  out[0] = t.transformPoint({offset.x - h.x, offset.y - h.y, 0});
  out[1] = t.transformPoint({offset.x + h.x, offset.y - h.y, 0});
  out[2] = t.transformPoint({offset.x + h.x, offset.y + h.y, 0});
  out[3] = t.transformPoint({offset.x - h.x, offset.y + h.y, 0});
}

float BoxCollider2D::worldZ() const { return transform().transformPoint({offset.x, offset.y, 0}).z; }

}  // namespace eng
