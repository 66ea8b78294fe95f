/*
 * Builds the hand with its nails, the enlarged finger and the nail painter, and fills the picture
 * tables of C_CharacterController that they share. Each shape and finger pair has its own blank
 * colour texture; BlankLayers can create these ahead of time on a worker thread, and fillTables
 * collects them through a shared future. buildHandModel runs the steps in a fixed order: tables,
 * hand, finger, decor items, first nail pictures, painter. Call BlankLayers::prepare before it to
 * save time; without that, the textures are created on the spot.
 */
#include "scenes/hand_model.h"

#include <chrono>
#include <string>
#include <utility>

#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/hand/c_nail.h"
#include "game/styling/c_draw.h"
#include "platform/anim/particles.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/render/assets.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/client_rig.h"
#include "scenes/hand_layout.h"
#include "scenes/items_panel.h"

using namespace eng;
using namespace salon;

namespace scenes {
namespace {

constexpr float kColorPpu = 640;  // the painter's density; stored pictures are read back at it

// Joins a prefix, a number and an optional suffix: numbered("game/nails/nail_", 3, "_shine") gives
// "game/nails/nail_3_shine".
std::string numbered(const char* prefix, int i, const char* suffix = "") {
  return prefix + std::to_string(i) + suffix;
}

SpriteRenderer* layer(World& w, Object* parent, const char* name, float z) {
  Object* o = w.create(name, parent);
  o->transform().setLocalPosition({0, 0, z});
  return o->add<SpriteRenderer>();
}

// A blank, writable texture of the base's pixel size: each colour layer owns its texture, since the
// painter writes into it.
void layerSize(const SpritePtr& base, int& wpx, int& hpx) {
  // A missing picture falls back to 288 by 400. The preparation and blankLayer both take sizes
  // from here, so prepared textures fit when they are collected.
  wpx = base ? base->rect.w : 288;
  hpx = base ? base->rect.h : 400;
}

// Layers made by the preparation, in shape-then-finger order; taken while their sizes match.
std::vector<std::shared_ptr<Texture>> preparedLayers;

// The index is the place in shape-then-finger order. A prepared texture is moved out, so it can't
// be given to two layers; if it is absent or its size differs, a new one is created. The pivot is
// at the bottom centre, where the nail's cuticle lies.
SpritePtr blankLayer(const SpritePtr& base, size_t index) {
  int wpx, hpx;
  layerSize(base, wpx, hpx);
  std::shared_ptr<Texture> tex;
  if (index < preparedLayers.size() && preparedLayers[index] && preparedLayers[index]->width() == wpx &&
      preparedLayers[index]->height() == hpx)
    tex = std::move(preparedLayers[index]);
  else
    tex = Texture::create(wpx, hpx);
  return Sprite::make(tex, kColorPpu, {0.5f, 0});
}

// Emission is switched off at first, so nothing sparkles until it is enabled; the rate of 14
// applies from then on.
ParticleSystem* sparkle(World& w, Object* parent) {
  Object* o = w.create("Sparkle", parent);
  o->transform().setLocalPosition({0, 0.3f, -0.02f});
  auto* p = o->add<ParticleSystem>();
  p->sprite = assets().sprite("game/fx/sparkle");
  p->emission.rateOverTime = 14;
  p->emission.enabled = false;
  p->startLifetime = {0.4f, 0.8f};
  p->startSpeed = {0.05f, 0.2f};
  p->startSize = {0.1f, 0.18f};
  p->startRotation = {0, 90};
  p->shape.radius = 0.2f;
  p->startColors = {Color::rgb(0xFFFFFF), Color::rgb(0xFFE38A), Color::rgb(0xFFB3D1)};
  p->colorOverLifetime.keys = {{0.f, {1, 1, 1, 0}}, {0.3f, {1, 1, 1, 1}}, {1.f, {1, 1, 1, 0}}};
  return p;
}

// The three pictures, the mask and the touch area of a nail; its colour layer is clipped to the shape.
template <class Nail>
Nail* addNail(World& w, Object* parent, const char* name, const NailPlace& place) {
  // Shared by the hand's nails and the enlarged one, which differ in component type. The layers
  // step forward by 0.001 each: base, colour, shine. Sprites, the mask's picture and the
  // collider's size are not set here, so a new nail is blank until a shape is applied.
  Object* o = w.create(name, parent);
  o->transform().setLocalPosition({place.pos.x, place.pos.y, -0.01f});
  o->transform().setLocalEuler({0, 0, place.rotation});
  o->transform().setLocalScale({place.scale, place.scale, 1});
  auto* nail = o->add<Nail>();
  nail->mt_trans = o;
  nail->mc_collider = o->add<BoxCollider2D>();
  nail->ms_bgNail = layer(w, o, "Base", 0);
  nail->ms_colorNail = layer(w, o, "Color", -0.001f);
  nail->ms_colorNail->maskInteraction = MaskInteraction::visibleInsideMask;
  nail->ms_bleskNail = layer(w, o, "Shine", -0.002f);
  nail->ms_mask = w.create("Mask", o)->add<SpriteMask>();
  return nail;
}

void fillTables(C_CharacterController* m) {
  auto& pending = BlankLayers::pending();
  // get() waits if the worker is still busy, so calling this before ready() is true costs time but
  // gives the same result. It also leaves the future invalid, which lets a later prepare() start
  // afresh.
  if (pending.valid()) preparedLayers = pending.get();
  for (int c = 0; c < clientCount(); ++c) m->ms_hand.push_back(assets().sprite(numbered("game/hand/hand_", c)));
  for (int s = 0; s < kNailShapes; ++s) {
    SpritePtr base = assets().sprite(numbered("game/nails/nail_", s));
    m->ms_bgNail.push_back(base);
    m->ms_bleskNail.push_back(assets().sprite(numbered("game/nails/nail_", s, "_shine")));
    S_PatternInfo layers{numbered("shape ", s), {}};
    S_Materials materials{numbered("shape ", s), {}};
    for (int f = 0; f < C_CharacterController::kFingers; ++f) {
      // The index must match the order in which prepare() lists its sizes. With five fingers,
      // shape 2 and finger 3 use entry 13.
      layers.ms_sprite.push_back(blankLayer(base, size_t(s * C_CharacterController::kFingers + f)));
      // The material entry refers to the same texture as the sprite, so what is painted into it
      // appears on the nail's colour layer.
      materials.ma_material.push_back(layers.ms_sprite.back()->texture);
    }
    m->ms_colorNail.push_back(std::move(layers));
    m->c_material.push_back(std::move(materials));
  }
  // Textures that matched no layer are released here instead of staying in memory.
  preparedLayers.clear();
  m->c_pattern[0].ms_name = "white patterns";
  m->c_pattern[1].ms_name = "colour patterns";
  m->c_pattern[2].ms_name = "white pattern 0 by shape";
  const char* lists[C_CharacterController::kDecorLists] = {"white stickers", "colour stickers", "jewels", "rings",
                                                           "bracelets"};
  for (int d = 0; d < C_CharacterController::kDecorLists; ++d) {
    m->c_items[size_t(d)].ms_name = lists[d];
    m->c_items[size_t(d)].m_zPosItems = m->c_items[size_t(d)].m_workZ = -0.003f;
  }
  m->mc_whiteStickColor = Color::rgb(0xFFFFFF);
}

// The outer object carries C_Hand and stays active, while the inner one, with the picture, shadow
// and nails, starts inactive. The hand is therefore hidden after building, and its component is
// not switched off with it.
C_Hand* buildHand(World& w, Object* game, C_CharacterController* m) {
  Object* root = w.create("Hand", game);
  root->transform().setLocalPosition({0, 0, -1.2f});
  auto* hand = root->add<C_Hand>();
  Object* t = w.create("Hand", root);
  t->setActive(false);
  hand->mt_trans = t;
  hand->ms_sr = t->add<SpriteRenderer>();
  hand->mt_shadow = w.create("Shadow", t);
  hand->mt_shadow->transform().setLocalPosition({0.02f, -0.03f, 0.01f});
  auto* shadow = hand->mt_shadow->add<SpriteRenderer>();
  shadow->sprite = assets().sprite("game/hand/hand_shadow");
  shadow->color = {1, 1, 1, 0.6f};
  for (int f = 0; f < C_CharacterController::kFingers; ++f) {
    // Nails are added in finger order, so c_nailHand[f] belongs to finger f; buildHandModel relies
    // on this when it gives them their first pictures.
    auto* nail = addNail<C_NailHand>(w, t, numbered("Nail", f).c_str(), kHandNails[f]);
    nail->m_idFinger = f;
    nail->mp_particle = sparkle(w, &nail->object());
    m->c_nailHand.push_back(nail);
  }
  hand->m_donePos = -1;
  return hand;
}

// Same structure as the hand: an active root with the component and a hidden inner object, here
// with a single nail that is also registered with the model as mt_nail.
C_Finger* buildFinger(World& w, Object* game, C_CharacterController* m) {
  Object* root = w.create("Finger", game);
  root->transform().setLocalPosition({0, 0, -1.2f});
  auto* finger = root->add<C_Finger>();
  Object* t = w.create("Finger", root);
  t->setActive(false);
  finger->mt_trans = t;
  finger->ms_sr = t->add<SpriteRenderer>();
  finger->mt_shadow = w.create("Shadow", t);
  finger->mt_shadow->transform().setLocalPosition({0.02f, -0.03f, 0.01f});
  auto* shadow = finger->mt_shadow->add<SpriteRenderer>();
  shadow->sprite = assets().sprite("game/hand/finger_shadow");
  shadow->color = {1, 1, 1, 0.6f};
  for (int c = 0; c < clientCount(); ++c)
    finger->ms_sprite.push_back(assets().sprite(numbered("game/hand/finger_", c)));
  finger->c_nail = addNail<C_Nail>(w, t, "Nail", kFingerNail);
  // One scale and rest height per nail shape, indexed by shape. Both source arrays have nine
  // entries, so kNailShapes must not grow beyond nine without extending them.
  for (int s = 0; s < kNailShapes; ++s) finger->c_info.push_back({kShapeFingerScale[s], kShapeFingerPosY[s]});
  m->mt_nail = &finger->c_nail->object();
  return finger;
}

// The nail painter on the enlarged nail's colour layer. The drawing lies between the colour layer
// and the shine (-0.001 + 0.0095 - 0.01 under the nail), clipped by the nail's mask like the layer,
// and stays shown when the painter is switched off: only painting stops.
C_Draw* addPainter(World& w, C_Finger* finger, C_CharacterController* m) {
  // Painter and Drawing are siblings under the colour layer. That separation is what lets the
  // painter be switched off without hiding the drawing.
  Object* color = &finger->c_nail->ms_colorNail->object();
  auto* draw = w.create("Painter", color)->add<C_Draw>();
  draw->mt_parentDraw = w.create("Drawing", color);
  draw->mt_parentDraw->transform().setLocalPosition({0, 0, 0.0095f});
  draw->paintController = w.create("PaintController", &draw->object())->add<PaintController>();
  m->c_draw = draw;
  return draw;
}

}  // namespace

// The order matters: the tables must exist before nails take pictures from them, and the hand
// before its nails are used. Decor items are built while out.draw is not yet filled in, so that
// step can't use the painter.
HandModel buildHandModel(World& w, Object* game) {
  HandModel out;
  out.model = w.create("HandModel", game)->add<C_CharacterController>();
  fillTables(out.model);
  out.hand = buildHand(w, game, out.model);
  out.finger = buildFinger(w, game, out.model);
  buildDecorItems(w, out);
  // Every nail starts with shape 0's pictures: the model's shape after start-up.
  for (int f = 0; f < C_CharacterController::kFingers; ++f)
    out.model->c_nailHand[size_t(f)]->f_SetNailForm(out.model->ms_bgNail[0], out.model->f_GetNail(0, f),
                                                    out.model->ms_bleskNail[0]);
  // Needs the finished finger, because the painter is attached to its nail's colour layer.
  out.draw = addPainter(w, out.finger, out.model);
  return out;
}

// The static future is the single meeting point of prepare(), ready() and fillTables(). It has no
// lock, so these three belong on one thread.
std::future<std::vector<std::shared_ptr<Texture>>>& BlankLayers::pending() {
  static std::future<std::vector<std::shared_ptr<Texture>>> f;
  return f;
}

// Does nothing while an earlier preparation is waiting to be collected. Sprites are looked up here
// on the calling thread, and the worker receives a copy of plain sizes, so it touches neither the
// assets nor preparedLayers.
void BlankLayers::prepare() {
  if (pending().valid()) return;
  std::vector<std::pair<int, int>> sizes;
  for (int s = 0; s < kNailShapes; ++s) {
    int wpx, hpx;
    layerSize(assets().sprite(numbered("game/nails/nail_", s)), wpx, hpx);
    for (int f = 0; f < C_CharacterController::kFingers; ++f) sizes.emplace_back(wpx, hpx);
  }
  // std::launch::async makes the work start on its own thread; with the default policy it could be
  // put off until get(), and ready() would then not turn true. The results keep the order of the
  // sizes.
  pending() = std::async(std::launch::async, [sizes] {
    std::vector<std::shared_ptr<Texture>> out;
    for (auto [wpx, hpx] : sizes) out.push_back(Texture::create(wpx, hpx));
    return out;
  });
}

// Also true when nothing was prepared or the result was already collected, so a caller that waits
// for it can't get stuck. The zero wait only polls and doesn't block the frame.
bool BlankLayers::ready() {
  return !pending().valid() || pending().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace scenes
