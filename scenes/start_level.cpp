/*
 * Builds the start level's object tree and fills in the component fields that refer to it.
 * buildStartLevel creates the inactive root, then has the helpers hang the sky, pictures and
 * clients under it. Each helper creates its objects below the parent it is given, and those that
 * return a component let the caller store it, so the sun reaches the sky and the clients reach the
 * level. Positions are local to the parent, so moving a parent carries its whole group along.
 */
#include "scenes/start_level.h"

#include <string>

#include "game/hand/c_button_arrow.h"
#include "game/hand/c_character.h"
#include "game/hand/c_mg_start.h"
#include "game/hand/c_sky.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/assets.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/client_rig.h"
#include "scenes/hand_layout.h"

using namespace eng;
using namespace salon;

namespace scenes {
namespace {

constexpr int kClouds = 5;

Object* picture(World& w, Object* parent, const char* name, const std::string& sprite, Vec3 pos) {
  Object* o = w.create(name, parent);
  o->transform().setLocalPosition(pos);
  o->add<SpriteRenderer>()->sprite = assets().sprite(sprite);
  return o;
}

C_Sun* buildSun(World& w, Object* sky) {
  Object* sun = w.create("Sun", sky);
  sun->transform().setLocalPosition(kSunPos);
  auto* c = sun->add<C_Sun>();
  Object* body = picture(w, sun, "Body", "game/start/sun", {0, 0, 0});
  c->mt_trans = body;
  // Rays hang under the turning body so they turn with it; each sits behind the disc.
  for (int i = 0; i < kSunRays; ++i) {
    Object* arm = w.create("Arm" + std::to_string(i), body);
    arm->transform().setLocalPosition({0, 0, 0.005f});
    // Spreads the arms evenly over the full turn: with 8 rays, arm 3 would stand at 360 * 3 / 8 =
    // 135 degrees. The ray's offset is along the arm's own y axis, so this rotation also carries
    // it outward to its place around the disc.
    arm->transform().setLocalEuler({0, 0, 360.f * float(i) / kSunRays});
    Object* ray = picture(w, arm, "Ray", "game/start/sun_ray", {0, 0.1f, 0});
    c->mt_sunLight.push_back(ray);
  }
  return c;
}

void buildSky(World& w, Object* root) {
  Object* sky = w.create("Sky", root);
  sky->transform().setLocalPosition(kSkyPos);
  auto* c = sky->add<C_Sky>();
  picture(w, sky, "Backdrop", "game/start/sky", {0, 0, 0});
  c->c_sun = buildSun(w, sky);
  for (int i = 0; i < kClouds; ++i) {
    // Three pictures serve the five clouds in turn: 0, 1, 2, 0, 1.
    Object* cloud = picture(w, sky, ("Cloud" + std::to_string(i)).c_str(), "game/start/cloud_" + std::to_string(i % 3),
                            {0, 0, 0});
    c->mt_cloud.push_back(cloud);
  }
  c->m_pos = {kCloudArea.left, kCloudArea.reenterX, kCloudArea.yMin, kCloudArea.yMax};
  // One speed per cloud, so this list stays as long as mt_cloud.
  c->m_speed.assign(size_t(kClouds), 0.1f);
}

C_Character* buildClient(World& w, Object* slot, int client) {
  ClientRig rig = buildClientRig(w, slot, client);
  rig.root->setName("Client");
  auto* c = rig.root->add<C_Character>();
  c->mt_trans = rig.root;
  c->ma_anim = rig.anim;
  // The order matters: the "on" controller is entry 0, the "off" controller entry 1.
  c->ma_animWork = {anim::library().controller(rig.controllerOn), anim::library().controller(rig.controllerOff)};
  auto* col = rig.root->add<BoxCollider2D>();
  col->size = rig.bodySize;
  col->offset = rig.bodyOffset;
  c->mc_collider = col;
  return c;
}

}  // namespace

C_MG_Start* buildStartLevel(World& w, Object* levels, C_ButtonArrow* left, C_ButtonArrow* right) {
  Object* root = w.create("start", levels);
  root->setActive(false);  // levels show only through the manager
  auto* level = root->add<C_MG_Start>();
  level->c_buttonArrow = {left, right};
  buildSky(w, root);
  picture(w, root, "Front", "game/start/front", kFrontPos);
  picture(w, root, "Table", "game/start/table", kTablePos);
  for (const StartDecor& d : kStartDecor) picture(w, root, "Decor", d.sprite, d.pos);
  Object* slot = w.create("Clients", root);
  slot->transform().setLocalPosition({0, kClientStandY, 0});
  // Clients are added in number order, so the index in c_character is the client number.
  for (int c = 0; c < clientCount(); ++c) level->c_character.push_back(buildClient(w, slot, c));
  return level;
}

}  // namespace scenes
