// TEMPORARY STUB (not committed)
#include "scenes/client_rig.h"
#include "scenes/hand_layout.h"
#include <memory>
#include "platform/render/sprite_renderer.h"
#include "platform/render/assets.h"
namespace scenes {
const NailPlace kHandNails[5] = {{{-0.6f, 0.2f}, 30, 0.3f}, {{-0.3f, 0.5f}, 5, 0.3f}, {{0, 0.55f}, 0, 0.3f}, {{0.3f, 0.5f}, -5, 0.3f}, {{0.55f, 0.35f}, -10, 0.25f}};
const NailPlace kFingerNail = {{0, 1.5f}, 0, 1};
const float kShapeFingerScale[9] = {1,1,1,1,1,1,1,1,1};
const float kShapeFingerPosY[9] = {-1,-1,-1,-1,-1,-1,-1,-1,-1};
int clientCount() { return 4; }
namespace {
eng::ControllerPtr make(bool on) {
  static eng::ControllerPtr c[2];
  if (c[on]) return c[on];
  std::string j = on ? R"({"default":"Idle","states":[{"name":"Idle"},{"name":"Walk"},
   {"name":"Happy_0","clip":{"length":1}},{"name":"Happy_1","clip":{"length":1}},{"name":"Happy_2","clip":{"length":1}},{"name":"Happy_3","clip":{"length":1}},
   {"name":"Put_Hand","clip":{"length":0.5}},{"name":"Put_Hands"},{"name":"Up_Hand","clip":{"length":0.3}}],
   "transitions":[{"from":"*","to":"Idle","trigger":"Idle"},{"from":"*","to":"Walk","trigger":"Walk"},
   {"from":"*","to":"Happy_0","trigger":"Happy_0"},{"from":"*","to":"Happy_1","trigger":"Happy_1"},{"from":"*","to":"Happy_2","trigger":"Happy_2"},{"from":"*","to":"Happy_3","trigger":"Happy_3"},
   {"from":"*","to":"Put_Hand","trigger":"Put_Hand"},{"from":"*","to":"Up_Hand","trigger":"Up_Hand"},
   {"from":"Happy_0","to":"Put_Hands","exitTime":1},{"from":"Happy_1","to":"Put_Hands","exitTime":1},{"from":"Happy_2","to":"Put_Hands","exitTime":1},{"from":"Happy_3","to":"Put_Hands","exitTime":1},
   {"from":"Put_Hand","to":"Put_Hands","exitTime":1},{"from":"Up_Hand","to":"Idle","exitTime":1}]})" : R"({"states":[{"name":"Idle"}]})";
  std::string err;
  auto p = eng::anim::parseController(j, on ? "stub_on" : "stub_off", [](const std::string&, std::string& e) { e = "x"; return eng::ClipPtr(); }, err);
  c[on] = p;
  return p;
}
}
ClientRig buildClientRig(eng::World& w, eng::Object* parent, int client) {
  ClientRig r;
  r.root = w.create("ClientRig", parent);
  auto* body = w.create("Body", r.root);
  body->transform().setLocalPosition({0, 0.3f, 0});
  auto* sr = body->add<eng::SpriteRenderer>();
  sr->sprite = eng::assets().sprite("showcase/panel");
  sr->drawMode = eng::DrawMode::sliced;
  sr->size = {0.6f, 1.2f};
  sr->color = eng::Color(0.3f + 0.2f * client, 0.5f, 0.8f - 0.2f * client);
  r.anim = r.root->add<eng::Animator>();
  r.controllerOn = "stub_on";
  r.controllerOff = "stub_off";
  r.bodySize = {0.6f, 1.2f};
  r.bodyOffset = {0, 0.3f};
  (void)make(true); (void)make(false);
  return r;
}
eng::ControllerPtr stubController(bool on) { return make(on); }
}
