#pragma once
// A 2D touch area: a box of `size` centred at `offset` in the object's local xy plane, placed by the
// object's world matrix (so scaled and rotated objects hit where they are drawn). Hit tests look at
// the box projected onto the world xy plane. Only enabled colliders on active objects take part.
#include <vector>

#include "platform/core/object.h"

namespace eng {

class BoxCollider2D : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{0, 0};

  // True when the world point lies inside the projected box (edges included).
  bool overlapPoint(Vec2 world) const;
  // World corners: bottom left, bottom right, top right, top left (in local terms).
  void worldCorners(Vec3 out[4]) const;
  // World z of the box centre: smaller is nearer the camera.
  float worldZ() const;

  // Colliders that are enabled on active objects, in no particular order (every world's).
  static const std::vector<BoxCollider2D*>& live();

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace eng
