#include "scenes/client_rig.h"

#include <string>

#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/assets.h"
#include "platform/render/sprite_renderer.h"

namespace scenes {
namespace {

using eng::Object;
using eng::Vec3;

constexpr int kClients = 4;

// Joints, Body-local; tools/artgen/clients.py draws the parts and keys the clips with the same numbers.
constexpr float kHeadY = 0.50f;
constexpr float kTorsoY = -0.06f;
constexpr float kShoulderX = 0.165f, kShoulderY = 0.47f;
constexpr float kUpperLen = 0.19f, kForeLen = 0.17f;

Object* part(eng::World& w, Object* parent, const std::string& name, Vec3 pos, const std::string& picture) {
  Object* o = w.create(name, parent);
  o->transform().setLocalPosition(pos);
  if (!picture.empty()) o->add<eng::SpriteRenderer>()->sprite = eng::assets().sprite(picture);
  return o;
}

// Draw order by small z steps (nearer the viewer is more negative): the arms in front of the torso, each
// forearm behind its sleeve, the hand in front of the forearm.
void arm(eng::World& w, Object* body, const std::string& folder, bool left) {
  const std::string side = left ? "L" : "R", sfx = left ? "_l" : "_r";
  Object* a = part(w, body, "Arm" + side, {left ? -kShoulderX : kShoulderX, kShoulderY, -0.01f}, folder + "arm" + sfx);
  Object* f = part(w, a, "Forearm" + side, {0, -kUpperLen, 0.002f}, folder + "forearm" + sfx);
  part(w, f, "Hand" + side, {0, -kForeLen, -0.001f}, folder + "hand" + sfx);
}

}  // namespace

int clientCount() { return kClients; }

ClientRig buildClientRig(eng::World& w, Object* parent, int client) {
  ClientRig rig;
  if (client < 0 || client >= kClients) {
    eng::logError("client rig: no client %d", client);
    return rig;
  }
  const std::string id = "client_" + std::to_string(client);
  const std::string folder = "anim/" + id + "/";
  Object* root = w.create("Client_" + std::to_string(client), parent);
  Object* body = part(w, root, "Body", {0, 0, 0}, "");
  part(w, body, "Torso", {0, kTorsoY, 0}, folder + "torso");
  // The head sits behind the torso so the neck tucks under the collar; its hair is behind and in front of
  // the face, all sharing the head's pivot at the neck base.
  Object* head = part(w, body, "Head", {0, kHeadY, 0.005f}, folder + "head");
  part(w, head, "HairBack", {0, 0, 0.01f}, folder + "hair_back");
  part(w, head, "Face", {0, 0, -0.002f}, folder + "face");
  part(w, head, "HairFront", {0, 0, -0.004f}, folder + "hair_front");
  arm(w, body, folder, true);
  arm(w, body, folder, false);
  if (parent) root->setLayer(parent->layer(), true);

  rig.root = root;
  rig.controllerOn = id;
  rig.controllerOff = id + "_off";
  rig.bodySize = {0.5f, 1.12f};
  rig.bodyOffset = {0, 0.5f};
  rig.anim = root->add<eng::Animator>();
  rig.anim->spriteResolver = [](const std::string& name) { return eng::assets().sprite(name); };
  std::string err;
  auto def = eng::anim::library().controller(rig.controllerOn, &err);
  if (!def) eng::logError("client rig: controller %s: %s", rig.controllerOn.c_str(), err.c_str());
  rig.anim->setController(def);
  return rig;
}

}  // namespace scenes
