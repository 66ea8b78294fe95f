#pragma once
// Small helpers the level builders share: a placed object, a picture on one, a touch area.
#include <string>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/assets.h"
#include "platform/render/sprite_renderer.h"

namespace scenes::parts {

inline eng::Object* node(eng::World& w, eng::Object* parent, const std::string& name, eng::Vec3 pos = {0, 0, 0}) {
  eng::Object* o = w.create(name, parent);
  o->transform().setLocalPosition(pos);
  return o;
}

// A child showing the picture of that asset name.
inline eng::SpriteRenderer* picture(eng::World& w, eng::Object* parent, const std::string& name,
                                    const std::string& asset, eng::Vec3 pos = {0, 0, 0}) {
  auto* r = node(w, parent, name, pos)->add<eng::SpriteRenderer>();
  r->sprite = eng::assets().sprite(asset);
  return r;
}

inline eng::BoxCollider2D* area(eng::Object* o, eng::Vec2 size, eng::Vec2 offset = {0, 0}) {
  auto* c = o->add<eng::BoxCollider2D>();
  c->size = size;
  c->offset = offset;
  return c;
}

}  // namespace scenes::parts
