#include "scenes/items_panel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/care/c_target.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/hand/c_items_decor_finger.h"
#include "game/hand/c_nail.h"
#include "game/styling/c_size_rotate_items.h"
#include "platform/anim/curve.h"
#include "scenes/hand_model.h"
#include "scenes/scene_parts.h"
#include "scenes/work_layout.h"

using namespace eng;
using namespace salon;

namespace scenes {
namespace {

using parts::area;
using parts::node;

// The frames' pictures mark the knobs' travel.
static_assert(kItemsKnobRange == C_SizeRotateItems::kKnobRange);

const char* const kItemTemplates[3] = {"Game/Items/WhiteStick", "Game/Items/ColorStick", "Game/Items/Jewel"};
constexpr float kKnobTouch = 0.2f;  // a knob's touch area, at least this wide for small fingers

// Straight segments through the points: with each tangent the segment's slope, a Hermite segment is
// the line itself, so a curve and the one through the swapped points are exact inverses.
Curve polyline(std::vector<std::pair<float, float>> points) {
  std::sort(points.begin(), points.end());
  Curve c;
  for (size_t i = 0; i < points.size(); ++i) {
    auto slope = [&](size_t a, size_t b) {
      return (points[b].second - points[a].second) / (points[b].first - points[a].first);
    };
    float in = i > 0 ? slope(i - 1, i) : 0;
    float out = i + 1 < points.size() ? slope(i, i + 1) : 0;
    c.addKey(points[i].first, points[i].second, in, out);
  }
  return c;
}

Curve inverse(const std::vector<std::pair<float, float>>& points) {
  std::vector<std::pair<float, float>> swapped;
  for (auto [x, y] : points) swapped.push_back({y, x});
  return polyline(swapped);
}

void registerItemTemplate(World& w, int d, C_Target* drop) {
  w.registerTemplate(kItemTemplates[d], [d, drop](World& world, Object* parent) {
    Object* o = world.create(d == 2 ? "Jewel" : "Sticker", parent);
    auto* item = o->add<C_ItemsDecorFinger>();
    item->ms_sr = o->add<SpriteRenderer>();
    item->mc_collider = area(o, {0.3f, 0.3f});  // sized to the picture when the item is shown
    item->c_target = drop;
    item->m_jewely = d == 2;
    item->m_startPos = {kItemStart.x, kItemStart.y, kItemZ[d]};
    return o;
  });
}

// One slider: the frame picture and its knob, under a node whose local x is the knob's travel.
C_ButtonSizeFrameItems* slider(World& w, Object* panel, const char* name, Vec3 pos, float rotation, bool scale,
                               SpriteRenderer*& frame) {
  Object* s = node(w, panel, name, pos);
  s->transform().setLocalEuler({0, 0, rotation});
  frame = parts::picture(w, s, "Frame", "game/work/" + std::string(scale ? "items_frame_size" : "items_frame_rotate"));
  Object* k = node(w, s, "Knob", {0, 0, -0.01f});
  auto* knob = k->add<C_ButtonSizeFrameItems>();
  knob->mt_trans = k;
  knob->m_scale = scale;
  auto* pic = k->add<SpriteRenderer>();
  pic->sprite = assets().sprite("game/work/" + std::string(scale ? "items_knob_size" : "items_knob_rotate"));
  Vec2 size = pic->sprite ? pic->sprite->size() : Vec2{0, 0};
  knob->mc_collider = area(k, {std::max(size.x, kKnobTouch), std::max(size.y, kKnobTouch)});
  return knob;
}

}  // namespace

C_Target* buildDecorItems(World& w, const HandModel& hand) {
  C_CharacterController* m = hand.model;
  C_Nail* nail = hand.finger->c_nail;
  Object* drop = node(w, &nail->object(), "Drop", {0, 0, 0});
  auto* target = drop->add<C_Target>();
  target->mc_collider = area(drop, {0, 0});
  target->mc_collider->setEnabled(false);  // on only while an item is carried
  nail->c_drop = target;
  for (int d = 0; d < 3; ++d) {
    registerItemTemplate(w, d, target);
    m->mg_items[size_t(d)] = kItemTemplates[d];
    m->c_items[size_t(d)].m_zPosItems = m->c_items[size_t(d)].m_workZ = kItemZ[d];
  }
  m->mt_nail = &nail->object();
  return target;
}

void fillDecorPictures(C_CharacterController* m) {
  const std::pair<const char*, int> lists[3] = {
      {"game/work/stick_white_", kWhiteSticks}, {"game/work/stick_color_", kColorSticks}, {"game/work/jewel_", kJewels}};
  for (int d = 0; d < 3; ++d) {
    auto& table = m->c_items[size_t(d)].ms_sprite;
    table.clear();
    for (int i = 0; i < lists[d].second; ++i) table.push_back(assets().sprite(lists[d].first + std::to_string(i)));
  }
}

C_SizeRotateItems* buildItemsPanel(World& w, Object* parent, Vec3 pos, C_CharacterController* model) {
  Object* o = node(w, parent, "ItemsPanel", pos);
  auto* panel = o->add<C_SizeRotateItems>();
  panel->mt_trans = o;
  // The size slider is turned a quarter so that its knob's local x runs up the screen.
  panel->c_button[0] = slider(w, o, "Size", {0, 0.2f, 0}, 90, true, panel->ms_frame[0]);
  panel->c_button[1] = slider(w, o, "Rotate", {0, -0.45f, 0}, 0, false, panel->ms_frame[1]);
  for (C_ButtonSizeFrameItems* b : panel->c_button) b->c_sizeRotateItems = panel;
  const float r = C_SizeRotateItems::kKnobRange;
  const std::vector<std::pair<float, float>> scale = {{-r, 0.5f}, {0, 1}, {r, 1.6f}};
  // The rotation frame shows turning clockwise to the right: angles grow counterclockwise.
  const std::vector<std::pair<float, float>> rotate = {{-r, 180}, {r, -180}};
  panel->ac_scale = polyline(scale);
  panel->ac_scalePos = inverse(scale);
  panel->ac_rotate = polyline(rotate);
  panel->ac_rotatePos = inverse(rotate);
  panel->f_Init();
  if (model)
    model->f_SetStartWork = [](float _scale, float _rotate) {
      if (C_SizeRotateItems::_get) C_SizeRotateItems::_get->f_SetStartWork(_scale, _rotate);
    };
  return panel;
}

}  // namespace scenes
