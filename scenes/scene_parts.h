#pragma once
// Small helpers the level builders share: a placed object, a picture on one, a touch area.
#include <string>

#include "game/flow/c_ui.h"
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

// Keeps an object at a fixed distance from a screen edge (the screen may be resized).
class C_StickToBorder : public eng::Component {
 public:
  bool m_left = true;
  float m_offset = 0;

 protected:
  void update() override {
    eng::Vec3 p = transform().position();
    transform().setPosition({salon::C_UI::f_GetBorder(m_left) + m_offset, p.y, p.z});
  }
};

}  // namespace scenes::parts
