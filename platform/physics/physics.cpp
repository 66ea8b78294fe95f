/*
 * Answers point and ray queries against the enabled box colliders of the current world, and
 * intersects a 3D ray with a quad. The 2D queries filter the live colliders by world, state and
 * layer, test each box, then sort the hits nearest first; the single-hit variants take the front
 * of that list. Nothing is cached between calls. The quad test stands apart and uses no colliders.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"

namespace eng::physics {
namespace {

bool candidate(const BoxCollider2D* c, uint32_t mask, const World* w) {
  const Object& o = c->object();
  if (&o.world() != w || o.destroyPending() || !c->activeAndEnabled()) return false;
  int layer = o.layer();
  // The range check must precede the shift, since shifting by a negative count or by 32 and more
  // is undefined. A mask of 4 admits only layer 2.
  return layer >= 0 && layer < 32 && (mask >> layer) & 1u;
}

// Position in the depth-first order of the world: root index, then sibling indices down to the object.
std::vector<int> hierarchyKey(const Object& o) {
  // Indices are gathered from the object upwards, then reversed: the second child of the third
  // root gives {2, 1}. A parent's key is a prefix of its child's, so it compares smaller.
  std::vector<int> key;
  const Object* top = &o;
  for (; top->parent(); top = top->parent()) key.push_back(top->transform().siblingIndex());
  const auto& roots = o.world().roots();
  key.push_back(int(std::find(roots.begin(), roots.end(), top) - roots.begin()));
  std::reverse(key.begin(), key.end());
  return key;
}

struct Entry {
  Hit2D hit;
  float z;
  std::vector<int> key;  // filled only when needed to break a tie
};

// Fills keys for entries tied on both distance and z before sorting; the comparator reads keys
// only for such pairs.
void sortByDepth(std::vector<Entry>& v) {
  for (size_t i = 0; i < v.size(); ++i)
    for (size_t j = 0; j < v.size(); ++j)
      if (i != j && v[i].hit.distance == v[j].hit.distance && v[i].z == v[j].z && v[i].key.empty())
        v[i].key = hierarchyKey(v[i].hit.collider->object());
  std::stable_sort(v.begin(), v.end(), [](const Entry& a, const Entry& b) {
    if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
    if (a.z != b.z) return a.z < b.z;
    return a.key > b.key;  // later in hierarchy order is drawn on top
  });
}

// Segment o + s*d, s in [0, 1], against the collider's box in its local frame; returns the entry s.
std::optional<float> segmentEnter(const BoxCollider2D& c, Vec2 o, Vec2 d) {
  const Mat4& m = c.transform().worldMatrix();
  float a = m.at(0, 0), b = m.at(0, 1), cc = m.at(1, 0), dd = m.at(1, 1);
  float det = a * dd - b * cc;
  if (std::abs(det) < 1e-12f) return std::nullopt;
  auto toLocal = [&](float x, float y) { return Vec2{(dd * x - b * y) / det, (-cc * x + a * y) / det}; };
  Vec2 lo = toLocal(o.x - m.at(0, 3), o.y - m.at(1, 3)) - c.offset;
  // The direction takes no translation. The mapping is affine, so s is the same fraction locally
  // and in the world.
  Vec2 ld = toLocal(d.x, d.y);
  float h[2] = {std::abs(c.size.x) * 0.5f + 1e-5f, std::abs(c.size.y) * 0.5f + 1e-5f};
  float p[2] = {lo.x, lo.y}, q[2] = {ld.x, ld.y};
  // The part of the segment inside the axis ranges checked so far. A segment starting inside the
  // box returns 0. For a unit box at the origin, o = (-2, 0) and d = (4, 0), x gives about 0.375
  // to 0.625, so 0.375 is returned.
  float enter = 0, leave = 1;
  for (int i = 0; i < 2; ++i) {
    // No movement along this axis: dividing is impossible, and the start coordinate alone decides.
    if (std::abs(q[i]) < 1e-20f) {
      if (p[i] < -h[i] || p[i] > h[i]) return std::nullopt;
      continue;
    }
    float t0 = (-h[i] - p[i]) / q[i], t1 = (h[i] - p[i]) / q[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

}  // namespace

std::vector<BoxCollider2D*> overlapPointAll(Vec2 point, uint32_t layerMask) {
  std::vector<Entry> found;
  const World* w = World::current();
  // Every hit has distance 0, so z and then hierarchy decide the order.
  for (BoxCollider2D* c : BoxCollider2D::live())
    if (candidate(c, layerMask, w) && c->overlapPoint(point)) found.push_back({{c, point, 0}, c->worldZ(), {}});
  sortByDepth(found);
  std::vector<BoxCollider2D*> out;
  for (auto& e : found) out.push_back(e.hit.collider);
  return out;
}

BoxCollider2D* overlapPoint(Vec2 point, uint32_t layerMask) {
  auto all = overlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Hit2D> raycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  float len = direction.length();
  if (len == 0 || distance <= 0) {
    std::vector<Hit2D> out;
    for (BoxCollider2D* c : overlapPointAll(origin, layerMask)) out.push_back({c, origin, 0});
    return out;
  }
  // Beyond any scene; keeps the arithmetic finite.
  distance = std::min(distance, 1e6f);
  // d spans the whole cast, so s * distance is a world length however long direction was.
  Vec2 d = direction * (distance / len);
  std::vector<Entry> found;
  const World* w = World::current();
  for (BoxCollider2D* c : BoxCollider2D::live()) {
    if (!candidate(c, layerMask, w)) continue;
    if (auto s = segmentEnter(*c, origin, d)) found.push_back({{c, origin + d * *s, *s * distance}, c->worldZ(), {}});
  }
  sortByDepth(found);
  std::vector<Hit2D> out;
  for (auto& e : found) out.push_back(e.hit);
  return out;
}

Hit2D raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  auto all = raycastAll(origin, direction, distance, layerMask);
  return all.empty() ? Hit2D{} : all.front();
}

// c[2] is not read: the corners must form a parallelogram, with u running from c[0] to c[1] and v
// from c[0] to c[3]. Either face can be hit.
std::optional<QuadHit> raycastQuad(const Ray& ray, const Vec3 c[4]) {
  // origin + t*dir = c0 + u*e1 + v*e2, solved with Cramer's rule through triple products.
  Vec3 e1 = c[1] - c[0], e2 = c[3] - c[0];
  Vec3 pv = cross(ray.direction, e2);
  float det = dot(e1, pv);
  if (std::abs(det) < 1e-12f) return std::nullopt;  // ray parallel to the quad, or a degenerate quad
  float inv = 1 / det;
  Vec3 tv = ray.origin - c[0];
  float u = dot(tv, pv) * inv;
  Vec3 qv = cross(tv, e1);
  float v = dot(ray.direction, qv) * inv;
  float t = dot(e2, qv) * inv;
  const float eps = 1e-6f;
  if (t < 0 || u < -eps || u > 1 + eps || v < -eps || v > 1 + eps) return std::nullopt;
  u = std::clamp(u, 0.f, 1.f);
  v = std::clamp(v, 0.f, 1.f);
  QuadHit h;
  h.quad = h.uv = {u, v};
  h.point = ray.origin + ray.direction * t;
  // t counts multiples of ray.direction, which need not be unit length.
  h.distance = t * ray.direction.length();
  return h;
}

}  // namespace eng::physics
