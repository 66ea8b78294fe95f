#include "scenes/brush_panel.h"

#include <string>
#include <type_traits>

#include "game/styling/c_size_brush.h"
#include "scenes/scene_parts.h"
#include "scenes/work_layout.h"

using namespace eng;
using namespace salon;

namespace scenes {
namespace {

using parts::area;
using parts::node;

// The panel's origin is the slider's centre, where the knob's travel is centred; the art places the
// parts around the panel picture's centre.
constexpr Vec2 kBg = Vec2{0, 0} - kBrushSliderPos, kPreview = kBrushPreviewPos - kBrushSliderPos;
constexpr Vec2 kSpray = kBrushSprayPos - kBrushSliderPos, kCotton = kBrushCottonPos - kBrushSliderPos;
constexpr Vec2 kSliderArea{0.2f, 2 * C_SizeBrush::kKnobRange + 0.14f};
constexpr float kButtonArea = 0.18f;
// The panel stands 0.08 in from the right border, so it is drawn 0.16 wide (the art is 0.2) and its
// buttons at 0.8 of their size, to keep all of it on screen.
constexpr float kPanelWidth = 0.16f, kButtonScale = 0.8f;
constexpr Color kPreviewColor = Color::rgb(0x9B5CF0);  // the white disc, in an accent that reads on the panel

SpriteRenderer* picture(World& w, Object* parent, const char* name, const char* sprite, Vec3 pos = {0, 0, 0}) {
  return parts::picture(w, parent, name, std::string("game/work/") + sprite, pos);
}

// Knob y -> brush size (a fraction of the nail's width): fine lines at the bottom, half the nail in
// the middle, where the knob starts and the work level starts the brush.
Curve sizeCurve() {
  Curve c{{-C_SizeBrush::kKnobRange, 0.12f}, {0, 0.5f}, {C_SizeBrush::kKnobRange, 0.9f}};
  c.smoothTangents();
  return c;
}

template <class Button>
Button* toggle(World& w, Object* panel, C_SizeBrush* brush, const char* name, const char* sprite, Vec2 at) {
  Object* o = node(w, panel, name, {at.x, at.y, -0.01f});
  auto* b = o->add<Button>();
  b->c_sizeBrush = brush;
  b->mc_collider = area(o, {kButtonArea, kButtonArea});
  Object* holder = node(w, o, "Size");
  holder->transform().setLocalScale({kButtonScale, kButtonScale, 1});
  Object* face = node(w, holder, "Face");
  b->mt_trans = face;
  auto* r = face->add<SpriteRenderer>();
  r->sprite = assets().sprite(std::string("game/work/") + sprite);
  if constexpr (std::is_same_v<Button, C_ButtonSizeBrushSpray>) {
    b->ms_sr = r;
    b->ms_sprite = {r->sprite, assets().sprite("game/work/btn_spray_on")};
  }
  return b;
}

}  // namespace

C_SizeBrush* buildBrushPanel(World& w, Object* parent) {
  Object* o = node(w, parent, "BrushPanel", {0, 0, -1.5f});
  auto* panel = o->add<C_SizeBrush>();
  panel->ms_bg = picture(w, o, "Bg", "brush_panel", {kBg.x, kBg.y, 0.02f});
  if (panel->ms_bg->sprite) {
    panel->ms_bg->drawMode = DrawMode::sliced;
    panel->ms_bg->size = {kPanelWidth, panel->ms_bg->sprite->size().y};
  }
  picture(w, o, "Slider", "brush_slider", {0, 0, 0.01f});
  panel->mc_collider = area(o, kSliderArea);
  Object* knob = node(w, o, "Knob", {0, 0, -0.01f});
  knob->add<SpriteRenderer>()->sprite = assets().sprite("game/work/brush_knob");
  panel->mt_trans = knob;
  SpriteRenderer* preview = picture(w, o, "Preview", "brush_preview", {kPreview.x, kPreview.y, -0.01f});
  preview->color = kPreviewColor;
  panel->mt_diametr = &preview->object();
  panel->c_diametrButton = toggle<C_ButtonSizeBrushSpray>(w, o, panel, "Spray", "btn_spray_off", kSpray);
  panel->c_vata = toggle<C_ButtonSizeBrush>(w, o, panel, "Cotton", "btn_cotton", kCotton);
  panel->ac_work = sizeCurve();
  panel->f_Init();
  return panel;
}

}  // namespace scenes
