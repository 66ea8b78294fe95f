/*
 * Assembles the object trees of the clear-hand level and the choose-finger level, plus a HUD
 * button. Small factories create spots and tools, and the problem builders wire the spots into
 * each tool's c_target and return the tools as an S_Instrument, which the clear-hand level stores
 * in c_instrument in problem order. Both level roots and the tool objects start inactive. Spots
 * and tools hang under separate parents with different origins, so their coordinates are not
 * interchangeable. connectHand joins the two levels and the shared hand, so it needs both levels
 * built first.
 */
#include "scenes/clear_hand_level.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/care/c_clear_window.h"
#include "game/care/c_instrument.h"
#include "game/care/c_mg_clear_hand.h"
#include "game/care/c_progress_bar.h"
#include "game/care/c_salon_tables.h"
#include "game/care/c_target.h"
#include "game/flow/minimal_levels.h"
#include "game/hand/c_hand.h"
#include "platform/anim/animator.h"
#include "platform/anim/anim_data.h"
#include "platform/anim/particles.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/assets.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/client_rig.h"
#include "scenes/hand_layout.h"
#include "scenes/scene_parts.h"

using namespace eng;
using namespace salon;

namespace scenes {
namespace {

// Depths: the table and props behind the hand (Game/Hand is at z -1.2), spots just in front of it,
// tools in front of the spots; a dragged tool goes to -5.
constexpr float kTableZ = 5, kPropsZ = 3, kSpotsZ = -1.25f, kToolZ = -1.5f;
// The tools rest in two columns beside the hand, clear of the screen edges from 4:3 to 21:9.
constexpr float kToolX = 1.08f;

using parts::area;
using parts::node;

// Wraps parts::picture with the "game/" prefix, so sprite names passed in this file leave it out.
// Calls that go straight to assets() must write the prefix themselves.
SpriteRenderer* picture(World& w, Object* parent, const std::string& name, const std::string& sprite,
                        Vec3 pos = {0, 0, 0}) {
  return parts::picture(w, parent, name, "game/" + sprite, pos);
}

// Loads one sprite per client, with the vector index equal to the client number. With four
// clients, "care/dirt_" gives game/care/dirt_0 to game/care/dirt_3, so a new client needs its own
// numbered picture for each prefix used here.
std::vector<SpritePtr> perClient(const std::string& prefix) {
  std::vector<SpritePtr> out;
  for (int c = 0; c < clientCount(); ++c) out.push_back(assets().sprite("game/" + prefix + std::to_string(c)));
  return out;
}

// Particle presets of the tools: emission switched on only while the tool works.
ParticleSystem* toolEffect(World& w, Object* parent, const std::string& sprite, std::vector<Color> colours,
                           float rate, Vec2 dir, float spread, float gravity) {
  Object* o = node(w, parent, "Effect");
  auto* p = o->add<ParticleSystem>();
  p->sprite = assets().sprite("game/" + sprite);
  // World space leaves particles where they were emitted, so they trail behind a dragged tool
  // instead of moving with it.
  p->space = SimulationSpace::world;
  p->emission.rateOverTime = rate;
  p->emission.enabled = false;
  p->startLifetime = {0.4f, 0.8f};
  p->startSpeed = {0.15f, 0.45f};
  p->startSize = {0.04f, 0.09f};
  p->startRotation = {0, 360};
  p->shape.radius = 0.04f;
  p->shape.direction = dir;
  p->shape.spread = spread;
  // The parameter counts downward pull as positive. The cleaner's 0.6 makes drops fall, the
  // sponge's -0.3 becomes +0.3 and lifts its bubbles, and the forceps' 0 leaves the sparkles
  // without any pull.
  p->gravity = {0, -gravity, 0};
  p->startColors = std::move(colours);
  // The colour keys stay white and change only the alpha: it eases to 0.9 by 70% of the life, then
  // drops to 0, so particles fade out instead of vanishing at once.
  p->colorOverLifetime.keys = {{0.f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.9f}}, {1.f, {1, 1, 1, 0}}};
  p->sizeOverLifetime = Curve{{0.f, 0.6f}, {0.3f, 1.f}, {1.f, 0.8f}};
  return p;
}

// A tool's rest place (with its shadow) and the moving tool object under it.
template <class Tool>
Tool* toolBase(World& w, Object* parent, const std::string& name, Vec2 slot, Vec2 size, Vec2 offset,
               Vec2 shadowAt, float shadowWidth) {
  // The place node stays active and holds the slot, while the child Tool carries the component and
  // is the one switched off below. The tool's local origin is therefore its rest position.
  Object* place = node(w, parent, name, {slot.x, slot.y, kToolZ});
  Object* tool = node(w, place, "Tool");
  auto* t = tool->add<Tool>();
  // Pictures go under Art, while the collider and the working point sit on the tool itself, so
  // animating Art does not move the touch area or the ray.
  t->mt_trans = node(w, tool, "Art");
  // Pops in and wobbles with the tool's pictures; hidden while the tool is held.
  Object* shadow = node(w, t->mt_trans, "Shadow", {shadowAt.x, shadowAt.y, 0.02f});
  auto* sr = shadow->add<SpriteRenderer>();
  sr->sprite = assets().sprite("game/ui/shadow");
  // Scales the shadow evenly to the wanted width: a sprite 0.68 wide with shadowWidth 0.34 gets
  // 0.5. Without a sprite there is no size to read, so the scale stays as it was.
  if (sr->sprite) {
    float s = shadowWidth / sr->sprite->size().x;
    shadow->transform().setLocalScale({s, s, 1});
  }
  t->mc_collider = area(tool, size, offset);
  t->mg_shadow = shadow;
  // Default working point, 0.1 below the tool's origin. Effects are parented to it, and napkin and
  // forceps replace or move it after this call.
  t->mt_ray = node(w, tool, "Ray", {0, -0.1f, 0});
  tool->setActive(false);
  return t;
}

// ---- spots

struct SpotPlace {
  // Relative to the Spots node, which the level puts at y -1: {-0.2, 0.63} ends up at {-0.2,
  // -0.37} in the level.
  Vec2 pos;
  // Degrees about z, positive turning counter-clockwise.
  float rotation = 0;
  float scale = 1;
};

// Hand-local places; every client's hand shares one finger layout.
const SpotPlace kBackOfHand[] = {{{-0.2f, 0.63f}}, {{0.19f, 0.52f}}, {{0.02f, 0.38f}}};
// The number after each position is the rotation; scale is left at its default of 1.
const SpotPlace kFingerMiddles[] = {{{-0.294f, 1.1f}, 9}, {{0.211f, 1.11f}, -7}, {{-0.47f, 0.63f}, 38}};
const SpotPlace kSplinters[] = {{{-0.06f, 0.74f}, 30}, {{0.42f, 0.9f}, -60}};

// Middle of each nail (a little below the middle of the shortest shape), turned and scaled as the nail.
SpotPlace nailMiddle(int f) {
  const NailPlace& n = kHandNails[f];
  // Steps 0.2 nail units along the nail's own up direction, which is (-sin a, cos a). With scale
  // 1, an unturned nail gives a point 0.2 above its position, and one turned by 90 degrees gives a
  // point 0.2 to its left.
  float a = n.rotation * 3.14159265f / 180, up = 0.2f * n.scale;
  return {{n.pos.x - std::sin(a) * up, n.pos.y + std::cos(a) * up}, n.rotation, n.scale};
}

// Beside a nail's cuticle, where a hangnail grows.
SpotPlace cuticle(int f, float side) {
  const NailPlace& n = kHandNails[f];
  // Offsets in the nail's own axes, rotated into hand space below. For an unturned nail, side 1
  // gives 0.085 right, 0.01 down and a turn of 35 degrees; side -1 mirrors that to the left with
  // -35. The nail's scale is not applied, so the distance is the same on every finger.
  float a = n.rotation * 3.14159265f / 180, d = 0.085f * side, down = -0.01f;
  return {{n.pos.x + std::cos(a) * d - std::sin(a) * down, n.pos.y + std::sin(a) * d + std::cos(a) * down},
          n.rotation + 35 * side, 1};
}

// Applies the place's turn and scale to the node, so colliders and pictures added under it need no
// placing of their own.
Object* spotNode(World& w, Object* parent, const std::string& name, const SpotPlace& p, float z) {
  Object* o = node(w, parent, name, {p.pos.x, p.pos.y, z});
  o->transform().setLocalEuler({0, 0, p.rotation});
  o->transform().setLocalScale({p.scale, p.scale, 1});
  return o;
}

// Dirt to clean, foam to raise and foam to wipe, at one place: the three tools of a cleaning problem.
struct DirtSpot {
  // The three targets are siblings under one spot node and share pictures: foam points at the
  // cleaner blob of dirt, and wipe points at the foam picture. None of them can be removed or
  // rebuilt alone.
  C_TargetDirty* dirt;
  C_TargetBubbles* foam;
  C_TargetNapkin* wipe;
};

DirtSpot dirtSpot(World& w, Object* parent, const std::string& name, const SpotPlace& p, const std::string& kind) {
  Object* spot = spotNode(w, parent, name, p, 0);
  Vec2 size{0.22f, 0.2f};
  Object* dirtObj = node(w, spot, "Dirt");
  auto* dirt = dirtObj->add<C_TargetDirty>();
  dirt->mc_collider = area(dirtObj, size);
  dirt->ms_sprite = perClient("care/" + kind + "_");
  // Starts on client 0's picture; ms_sprite holds the choice for each client.
  dirt->ms_sr = picture(w, dirtObj, "Picture", "care/" + kind + "_0");
  // Small z steps stack the layers: the dirt at 0, the cleaner blob at -0.01 over it and the foam
  // at -0.02 over both.
  dirt->ms_srGel = picture(w, dirtObj, "Cleaner", "care/cleaner_blob", {0, 0, -0.01f});
  dirt->mt_gel = &dirt->ms_srGel->object();

  Object* foamObj = node(w, spot, "Foam");
  auto* foam = foamObj->add<C_TargetBubbles>();
  foam->mc_collider = area(foamObj, size);
  foam->ms_bubble = picture(w, foamObj, "Picture", "care/foam", {0, 0, -0.02f});
  // The foam target gets the cleaner blob's object, not the dirt picture, because the blob is what
  // the previous tool left on the spot.
  foam->mt_dirty = dirt->mt_gel;

  Object* wipeObj = node(w, spot, "Wipe");
  auto* wipe = wipeObj->add<C_TargetNapkin>();
  wipe->mc_collider = area(wipeObj, size);
  // The wipe target creates no picture of its own; it works on the same renderer that the foam
  // target uses.
  wipe->ms_sr = foam->ms_bubble;
  return {dirt, foam, wipe};
}

// The spot takes the nail's turn and scale through spotNode, so one pair of pictures fits nails of
// different sizes. The remover blob lies just in front of the old gel.
C_TragetGel* gelSpot(World& w, Object* parent, const std::string& name, const SpotPlace& p) {
  Object* o = spotNode(w, parent, name, p, 0);
  auto* gel = o->add<C_TragetGel>();
  gel->mc_collider = area(o, {0.42f, 0.46f});
  gel->ms_sprite = perClient("care/old_gel_");
  gel->ms_sr = picture(w, o, "Old", "care/old_gel_0");
  gel->ms_srGel = picture(w, o, "Remover", "care/gel_blob", {0, 0, -0.01f});
  gel->mt_gel = &gel->ms_srGel->object();
  return gel;
}

C_ProgressBar* progressBar(World& w, Object* parent, Vec3 pos) {
  Object* holder = node(w, parent, "Bar", pos);
  holder->transform().setLocalScale({0.3f, 0.3f, 1});
  Object* o = node(w, holder, "Progress");
  auto* bar = o->add<C_ProgressBar>();
  picture(w, o, "Frame", "care/progress_frame");
  bar->ms_progress = picture(w, o, "Fill", "care/progress_fill", {-0.5f, 0, -0.001f});
  bar->ms_progress->drawMode = DrawMode::sliced;
  // Width 0 is an empty bar. Sliced drawing lets the fill grow through its size without stretching
  // its ends.
  bar->ms_progress->size = {0, 0.12f};
  o->setActive(false);
  return bar;
}

// One target that is pulled out, with its own progress bar. The bar's node is a sibling of the
// spot, not a child, so a splinter turned by -60 degrees still has a level bar 0.17 above it.
C_TargetNailClear* pullSpot(World& w, Object* parent, const std::string& name, const SpotPlace& p,
                            const std::string& sprite) {
  Object* o = spotNode(w, parent, name, p, 0);
  auto* t = o->add<C_TargetNailClear>();
  t->mc_collider = area(o, {0.2f, 0.2f});
  t->ms_sr = picture(w, o, "Picture", sprite);
  // The bar stays upright above the spot, whatever the spot's turn.
  Object* up = node(w, parent, name + "Bar", {p.pos.x, p.pos.y + 0.17f, -0.05f});
  t->c_progress = progressBar(w, up, {0, 0, 0});
  return t;
}

// ---- tools

C_InstrumentDirty* cleaner(World& w, Object* parent, Vec2 slot) {
  auto* t = toolBase<C_InstrumentDirty>(w, parent, "Cleaner", slot, {0.3f, 0.52f}, {0, 0.16f}, {0, -0.1f}, 0.34f);
  auto* body = picture(w, t->mt_trans, "Body", "care/cleaner", {0, -0.1f, 0});
  // The liquid in the bottle's window drops while the tool works.
  Object* liquidObj = node(w, t->mt_trans, "Liquid", {0, 0.1f, -0.001f});
  liquidObj->transform().setLocalScale({2.5f, 2.5f, 1});
  auto* liquid = liquidObj->add<SpriteRenderer>();
  liquid->sprite = assets().sprite("game/care/cleaner_liquid");
  liquid->drawMode = DrawMode::sliced;
  liquid->size = {0.05f, 0.09f};
  // Lists both renderers that make up the bottle, so code that treats the tool's pictures as a set
  // includes the liquid. A picture added to a tool needs an entry here too.
  t->ms_srInstrument = {body, liquid};
  t->mp_particle = toolEffect(w, t->mt_ray, "care/bubble", {Color::rgb(0xBFE6FF), Color::rgb(0xFFFFFF), Color::rgb(0xD9F1FF)},
                              24, {0, -1}, 40, 0.6f);
  return t;
}

C_InstrumentSponge* sponge(World& w, Object* parent, Vec2 slot) {
  auto* t = toolBase<C_InstrumentSponge>(w, parent, "Sponge", slot, {0.38f, 0.3f}, {0, -0.1f}, {0, -0.26f}, 0.4f);
  t->ms_srInstrument = {picture(w, t->mt_trans, "Body", "care/sponge", {0, -0.1f, 0})};
  t->mp_particle = toolEffect(w, t->mt_ray, "care/bubble", {Color::rgb(0xFFFFFF), Color::rgb(0xE4F1FD), Color::rgb(0xFDE7F0)},
                              30, {0, 1}, 70, -0.3f);
  return t;
}

// The only tool here that is given no particle effect. The box is its Art, and the wipe that does
// the work is a separate piece under the tool.
C_InstrumentNapkin* napkin(World& w, Object* parent, Vec2 slot) {
  auto* t = toolBase<C_InstrumentNapkin>(w, parent, "Napkin", slot, {0.44f, 0.36f}, {0, 0.04f}, {0, -0.13f}, 0.46f);
  t->ms_srInstrument = {picture(w, t->mt_trans, "Box", "care/napkin_box")};
  Object* piece = node(w, &t->object(), "Piece");
  t->mt_napkin = piece;
  // Two nested nodes, so the piece can be placed on a spot while the child moves within it.
  t->mt_napkinChild = node(w, piece, "Wipe");
  picture(w, t->mt_napkinChild, "Picture", "care/napkin");
  // The working point becomes the piece itself, in place of the Ray node made by toolBase.
  t->mt_ray = piece;
  piece->setActive(false);
  return t;
}

C_InstrumentGel* gelTube(World& w, Object* parent, Vec2 slot) {
  auto* t = toolBase<C_InstrumentGel>(w, parent, "GelTube", slot, {0.2f, 0.5f}, {0, -0.37f}, {0, -0.64f}, 0.3f);
  // The tube turns about its nozzle, which is the working point.
  t->mt_tubik = node(w, t->mt_trans, "Tube", {0, -0.1f, 0});
  t->ms_tubick = t->mt_tubik->add<SpriteRenderer>();
  // Index 0 is the tube at rest and index 1 the squeezed one; the renderer starts on index 0.
  t->ms_sprite = {assets().sprite("game/care/gel_tube"), assets().sprite("game/care/gel_tube_squeeze")};
  t->ms_tubick->sprite = t->ms_sprite[0];
  t->ms_srInstrument = {t->ms_tubick};
  t->mp_particle = toolEffect(w, t->mt_ray, "care/drop", {Color::rgb(0xFF8DB4), Color::rgb(0xFFC2D8)}, 18, {0, -1}, 25, 1.2f);
  return t;
}

C_InstrumentForceps* forceps(World& w, Object* parent, Vec2 slot) {
  auto* t = toolBase<C_InstrumentForceps>(w, parent, "Forceps", slot, {0.18f, 0.48f}, {0, 0.22f}, {0, -0.04f}, 0.3f);
  t->mt_ray->transform().setLocalPosition({0, 0, 0});  // the tips
  // Equal to the collider's offset, the middle of the touch area, while the tips stay at the
  // tool's origin.
  t->m_offsetDrag = {0, 0.22f};
  t->m_idSound = 4;
  // The arms hinge at the top; their tips meet at the working point.
  for (int side = 0; side < 2; ++side) {
    // Both arms hang from the same hinge point and use one sprite, mirrored for the right arm. The
    // right arm is 0.002 nearer than the left, and the hinge at -0.004 covers both.
    Object* arm = node(w, t->mt_trans, side ? "ArmR" : "ArmL", {0, 0.44f, side ? -0.002f : 0});
    auto* r = arm->add<SpriteRenderer>();
    r->sprite = assets().sprite("game/care/forceps_arm");
    r->flipX = side == 1;
    t->ms_srInstrument.push_back(r);
  }
  t->ms_srInstrument.push_back(picture(w, t->mt_trans, "Hinge", "care/forceps_hinge", {0, 0.44f, -0.004f}));
  t->ma_anim = t->mt_trans->add<Animator>();
  t->ma_anim->setController(anim::library().controller("care_forceps"));
  t->mp_particle = toolEffect(w, t->mt_ray, "fx/sparkle", {Color::rgb(0xFFFFFF), Color::rgb(0xFFE38A)}, 10, {0, 1}, 60, 0);
  return t;
}

// ---- problems

struct Problems {
  // Parents for all problems. Each problem adds a P node with its id under both, so its spots and
  // tools can be shown or hidden as two groups.
  Object* spots;
  Object* tools;
};

Object* problemNode(World& w, Object* parent, int id) { return node(w, parent, "P" + std::to_string(id)); }

// Cleaner, then sponge, then napkin over the same spots.
S_Instrument cleaning(World& w, Problems& at, int id, const SpotPlace* places, int count, const std::string& kind) {
  // Creates a node with the same id under spots and under tools. places must hold at least count
  // entries, since the array arrives as a bare pointer.
  Object* spots = problemNode(w, at.spots, id);
  Object* tools = problemNode(w, at.tools, id);
  auto* c = cleaner(w, tools, {-kToolX, 0.2f});
  auto* s = sponge(w, tools, {kToolX, 0.28f});
  auto* n = napkin(w, tools, {kToolX, -0.38f});
  // Links the tools in working order; the napkin is last and gets no next tool.
  c->c_nextInstrument = s;
  s->c_nextInstrument = n;
  for (int i = 0; i < count; ++i) {
    DirtSpot d = dirtSpot(w, spots, "Spot" + std::to_string(i), places[i], kind);
    // The three lists are filled in step, so index i means the same spot for the cleaner, the
    // sponge and the napkin.
    c->c_target.push_back(d.dirt);
    s->c_target.push_back(d.foam);
    n->c_target.push_back(d.wipe);
  }
  return S_Instrument{{c, s, n}};
}

S_Instrument oldGel(World& w, Problems& at, int id) {
  Object* spots = problemNode(w, at.spots, id);
  auto* g = gelTube(w, problemNode(w, at.tools, id), {kToolX, 0.3f});
  // One tube serves all five nails, so kHandNails must have entries 0 to 4. There is no next tool
  // to link.
  for (int f = 0; f < 5; ++f) g->c_target.push_back(gelSpot(w, spots, "Nail" + std::to_string(f), nailMiddle(f)));
  return S_Instrument{{g}};
}

// One forceps for all the places. toolX picks the column: hangnails use the left one and splinters
// the right.
S_Instrument pulling(World& w, Problems& at, int id, const std::vector<SpotPlace>& places, const std::string& sprite,
                     float toolX) {
  Object* spots = problemNode(w, at.spots, id);
  auto* f = forceps(w, problemNode(w, at.tools, id), {toolX, -0.1f});
  for (size_t i = 0; i < places.size(); ++i)
    f->c_target.push_back(pullSpot(w, spots, "Spot" + std::to_string(i), places[i], sprite));
  return S_Instrument{{f}};
}

// ---- salon props

C_ClickScale* bottle(World& w, Object* parent, int i, float x) {
  // Each bottle is 0.01 nearer than the one before, which fixes the draw order of neighbours. The
  // touch area starts at the bottle's base and is centred 0.12 above it.
  Object* o = node(w, parent, "Bottle" + std::to_string(i), {x, 0.02f, -0.01f * float(i)});
  picture(w, o, "Picture", "props/bottle_" + std::to_string(i));
  area(o, {0.1f, 0.24f}, {0, 0.12f});
  return o->add<C_ClickScale>();
}

void props(World& w, Object* root) {
  Object* p = node(w, root, "Props", {0, 0, kPropsZ});

  Object* lack = node(w, p, "Lack", {0, 0.565f, 0});
  picture(w, lack, "Stand", "props/lack_stand", {0, 0, 0.01f});
  area(lack, {0.66f, 0.08f}, {0, 0.02f});
  auto* lt = lack->add<C_LackTable>();
  // Steps of 0.12 for touch areas 0.1 wide, which leaves a gap of 0.02 between neighbouring
  // bottles.
  const float xs[] = {-0.24f, -0.12f, 0, 0.12f, 0.24f};
  for (int i = 0; i < 5; ++i) lt->c_click.push_back(bottle(w, lack, i, xs[i]));

  Object* lamp = node(w, p, "Lamp", {-0.7f, 0.56f, 0});
  picture(w, lamp, "Body", "props/lamp");
  auto* light = picture(w, lamp, "Light", "props/lamp_light_off", {0, 0.085f, -0.01f});
  area(lamp, {0.5f, 0.3f}, {0, 0.15f});
  auto* lampTable = lamp->add<C_LampTable>();
  lampTable->ms_light = light;
  // Index 0 is off and index 1 is on; the light picture above starts with the off sprite.
  lampTable->ms_spriteLight = {assets().sprite("game/props/lamp_light_off"), assets().sprite("game/props/lamp_light_on")};

  Object* fan = node(w, p, "Fan", {0.72f, 0.56f, 0});
  picture(w, fan, "Body", "props/fan_body");
  area(fan, {0.32f, 0.4f}, {0, 0.2f});
  auto* ft = fan->add<C_FanTable>();
  // The head turns about its vertical axis; it is drawn with a little perspective so the side turning
  // away looks farther.
  Object* head = node(w, fan, "Head", {0, 0.25f, -0.01f});
  head->transform().setLocalScale({0.85f, 0.85f, 1});
  head->add<Perspective>()->distance = 1.2f;
  picture(w, head, "Cage", "props/fan_head");
  // The blades have a node of their own inside the head, so they can spin while the head swings.
  // Their z puts them between the cage and the cap.
  Object* blades = node(w, head, "Blades", {0, 0, -0.005f});
  picture(w, blades, "Picture", "props/fan_blades");
  picture(w, head, "Cap", "props/fan_cap", {0, 0, -0.01f});
  ft->mt_fan = head;
  ft->mt_work = blades;
  // Swings to 40, through the middle to -40, and back. Equal values at both ends let the curve
  // repeat without a jump; the tangents are smoothed only once all keys are in place.
  ft->ac_scale = Curve{{0.f, 0.f}, {0.25f, 40.f}, {0.75f, -40.f}, {1.f, 0.f}};
  ft->ac_scale.smoothTangents();
}

// Backdrop shared by both levels. Larger z is farther away: wall at 6, table at 5 and towel at
// 4.5, all behind the props at 3.
void table(World& w, Object* root) {
  picture(w, root, "Wall", "care/wall", {0, 1, kTableZ + 1});
  picture(w, root, "Table", "care/table", {0, 0.62f, kTableZ});
  picture(w, root, "Towel", "care/towel", {0, -1.02f, kTableZ - 0.5f});
}

}  // namespace

C_MG_ClearHand* buildClearHandLevel(World& w, Object* levels) {
  Object* root = node(w, levels, "clearHand");
  root->setActive(false);  // levels show only through the manager
  auto* level = root->add<C_MG_ClearHand>();
  table(w, root);
  props(w, root);
  // Spots sit at y -1 to match hand-local places, while Tools stays at the level's origin, so tool
  // slots are level coordinates. Spots at z -1.25 come in front of the hand and behind the resting
  // tools at -1.5.
  Problems at{node(w, root, "Spots", {0, -1, kSpotsZ}), node(w, root, "Tools")};
  level->mt_spots = at.spots;
  // The id passed to each builder equals the index of its entry in c_instrument, which holds only
  // while these pushes stay in the order 0 to 4.
  level->c_instrument.push_back(cleaning(w, at, 0, kBackOfHand, 3, "dirt"));
  level->c_instrument.push_back(oldGel(w, at, 1));
  level->c_instrument.push_back(pulling(w, at, 2, {cuticle(1, -1), cuticle(2, 1), cuticle(3, 1)}, "care/hangnail", -kToolX));
  level->c_instrument.push_back(cleaning(w, at, 3, kFingerMiddles, 3, "paint"));
  level->c_instrument.push_back(pulling(w, at, 4, {kSplinters[0], kSplinters[1]}, "care/splinter", kToolX));
  return level;
}

C_MG_ChoiseFinger* buildChoiseFingerLevel(World& w, Object* levels) {
  Object* root = node(w, levels, "choiseFinger");
  root->setActive(false);
  auto* level = root->add<C_MG_ChoiseFinger>();
  table(w, root);

  // The nail-clear window, in front of the whole level and the HUD.
  Object* wo = node(w, root, "ClearWindow", {0, 0, -8});
  auto* win = wo->add<C_ClearWindow>();
  auto* dim = picture(w, wo, "Dim", "ui/white", {0, 0, 0.1f});
  // Stretches the sprite to cover 6 by 2.4 units whatever its own size: a width of 0.04 would give
  // a scale of 150. The test avoids reading the size of a missing sprite.
  if (dim->sprite) {
    Vec2 s = dim->sprite->size();
    dim->object().transform().setLocalScale({6.f / s.x, 2.4f / s.y, 1});
  }
  // Alpha starts at 0, so the dimming is invisible until the window raises it.
  dim->color = Color::rgb(0x5A3D6B, 0);
  area(&dim->object(), {6, 2.4f});  // the dimmed screen takes every touch but the buttons'
  win->ms_bg = dim;
  Object* panel = node(w, wo, "Panel", {0, 0.05f, 0});
  auto* panelObj = panel->add<A_ActivObj>();
  picture(w, panel, "Picture", "care/window_panel");
  Object* nail = node(w, panel, "Nail", {0, 0.08f, -0.01f});
  picture(w, nail, "Picture", "care/window_nail");
  win->mt_nail = nail;
  win->mt_vata = node(w, nail, "Pad", {0.15f, 0.15f, -0.2f});
  picture(w, win->mt_vata, "Picture", "care/window_pad");
  win->c_window = panelObj;
  for (int i = 0; i < 2; ++i) {
    bool yes = i == 0;
    // The buttons are children of the window, not of the panel, so moving or scaling the panel
    // leaves them in place. At z -0.05 they lie in front of the dim layer and its touch area.
    Object* b = node(w, wo, yes ? "Yes" : "No", {yes ? 0.34f : -0.34f, -0.42f, -0.05f});
    auto* btn = b->add<C_ClearWindowButton>();
    btn->m_clear = yes;
    btn->mt_trans = node(w, b, "Icon");
    picture(w, btn->mt_trans, "Picture", yes ? "care/window_yes" : "care/window_no");
    btn->mc_collider = area(b, {0.3f, 0.3f});
    // Slot 0 is yes (m_clear true, on the right) and slot 1 is no (on the left).
    win->c_button[size_t(i)] = btn;
  }
  wo->setActive(false);
  level->c_clearWindow = win;
  return level;
}

// Call after both builders. The clear-hand level also receives the choose-finger level, so it can
// reach that level directly.
void connectHand(C_MG_ClearHand* clear, C_MG_ChoiseFinger* choise, C_Hand* hand) {
  clear->c_hand = hand;
  clear->c_mg = choise;
  choise->c_hand = hand;
}

C_ButtonNextChoiseNail* addNextChoiseNailButton(World& w, Object* anchor, Vec2 offset) {
  Object* b = node(w, anchor, "nextChoiseNail", {offset.x, offset.y, -2});
  b->setActive(false);
  Object* icon = node(w, b, "Icon");
  auto* art = picture(w, icon, "Art", "hud/nextChoiseNail");
  if (art->sprite) {
    // Fits the art to a width of 0.25 and keeps its proportions; art 0.5 wide gets 0.5. The scale
    // goes on Art, not on Icon, so an animation that scales Icon does not overwrite it.
    float s = 0.25f / art->sprite->size().x;
    art->object().transform().setLocalScale({s, s, 1});
  }
  auto* button = b->add<C_ButtonNextChoiseNail>();
  button->e_enum = E_Button::nextChoiseNail;
  button->mt_trans = icon;
  // Slightly larger than the 0.25 icon, and placed on the button's own node so that the nodding
  // does not move it.
  button->mc_collider = area(b, {0.275f, 0.275f});
  // Attention: the icon nods now and then; Idle puts it back at rest.
  button->ma_anim = icon->add<Animator>();
  button->ma_anim->setController(anim::library().controller("hud_next"));
  return button;
}

}  // namespace scenes
