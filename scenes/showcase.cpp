/*
 * Builds the demonstration scene from nested objects and keeps parts of it moving with small
 * components. buildShowcase creates the camera and the root, then calls one build function for
 * each themed panel; these share the helpers sprite, panel and child. Depth comes from small local
 * z steps, where a negative z lies in front of the parent. Spin adds to its angle frame by frame,
 * while Swing, Drift and the brush in Canvas work out their position from the clock.
 */
#include "scenes/showcase.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/render/assets.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace scenes {
namespace {

using eng::Color;
using eng::Object;
using eng::SpriteRenderer;
using eng::Vec2;
using eng::Vec3;

// Palette of the game's art (see ART.md).
constexpr uint32_t kBackground = 0xFDE7F0;
constexpr uint32_t kPink = 0xF7B8CF, kLilac = 0xD9B8EE, kMint = 0xA8E0D1, kPeach = 0xFFD3A8;
// Canvas::paint picks from this list with % 5, so a change in its length must be made there as
// well.
constexpr uint32_t kAccents[] = {0xFF5C93, 0x9B5CF0, 0x21C4A8, 0xFFB21E, 0x3F8CFF};

class Spin : public eng::Component {
 public:
  float degreesPerSecond = 0;

 protected:
  void update() override {
    Vec3 e = transform().localEuler();
    // Scaling by the frame time keeps the speed independent of the frame rate. fmod keeps the sign
    // and stops the angle from growing: at -500 degrees per second and a 0.02 s frame, -355
    // becomes -365 and wraps to -5.
    e.z = std::fmod(e.z + degreesPerSecond * eng::time().dt(), 360.f);
    transform().setLocalEuler(e);
  }
};

// Swings about y, as a desk fan's head does.
class Swing : public eng::Component {
 public:
  float amplitude = 60, period = 4;

 protected:
  void update() override {
    float t = float(eng::time().time());
    Vec3 e = transform().localEuler();
    // The angle is set from the clock, not added up, so frame hitches leave no lasting error. With
    // the defaults it is 60 at 1 s, 0 at 2 s and -60 at 3 s. The period must not be zero.
    e.y = amplitude * std::sin(t * 6.2831853f / period);
    transform().setLocalEuler(e);
  }
};

// Moves up and down between two local heights, standing in for a scrolled list's content.
class Drift : public eng::Component {
 public:
  float low = 0, high = 0, period = 6;

 protected:
  void update() override {
    float t = float(eng::time().time());
    // The cosine turns time into a factor that eases from 0 to 1 and back. With a period of 6 the
    // object is at low at 0 s, halfway at 1.5 s and at high at 3 s, slowing down at both ends.
    float k = 0.5f - 0.5f * std::cos(t * 6.2831853f / period);
    Vec3 p = transform().localPosition();
    p.y = low + (high - low) * k;
    transform().setLocalPosition(p);
  }
};

// Paints a texture in code: a soft pastel pattern, then a brush dot that wanders over it each frame
// (only the touched rectangle is uploaded).
class Canvas : public eng::Component {
 public:
  // Must be the same texture that the displayed sprite uses, or the brush strokes will not be
  // seen; while it is null, update does nothing.
  std::shared_ptr<eng::Texture> texture;

  static std::shared_ptr<eng::Texture> paint(int w, int h) {
    auto t = eng::Texture::create(w, h);
    const Color a = Color::rgb(0xFFF1E3), b = Color::rgb(0xE4F1FD), c = Color::rgb(0xF3E4FA);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Dividing by the size minus one makes the last column and row reach exactly 1, so both
        // dimensions must be at least 2.
        float u = float(x) / (w - 1), v = float(y) / (h - 1);
        Color col = eng::lerp(eng::lerp(a, b, u), c, v);
        // Polka dots in the accents.
        int cx = (x / 16) * 16 + 8, cy = (y / 16) * 16 + 8;
        // Distance to the centre of the pixel's 16-pixel cell: x = 37 lies in cell 2, whose centre
        // is 2 * 16 + 8 = 40.
        float d = std::hypot(float(x - cx), float(y - cy));
        if (d < 4.5f) {
          // Cells with the same column plus row share a colour, which gives diagonal stripes of
          // dots: column 3, row 4 gives 7 % 5 = 2, the third accent.
          Color dot = Color::rgb(kAccents[((x / 16) + (y / 16)) % 5]);
          // Softens the rim. Up to 3.5 pixels from the centre the dot is solid, at 4 it is an even
          // mix, and at 4.5 only the background is left.
          col = eng::lerp(dot, col, std::clamp(d - 3.5f, 0.f, 1.f));
        }
        t->setPixel(x, y, eng::Color32::from(col));
      }
    return t;
  }

 protected:
  void update() override {
    if (!texture) return;
    float t = float(eng::time().time());
    int w = texture->width(), h = texture->height();
    // The two different frequencies make the brush wander instead of tracing one line. On the 144
    // by 96 canvas, x stays between about 17 and 127 and y between about 15 and 81, so the 3-pixel
    // margin painted below never leaves the texture. A much smaller texture would break that.
    float px = w * (0.5f + 0.38f * std::sin(t * 1.3f)), py = h * (0.5f + 0.34f * std::sin(t * 2.1f));
    eng::Color32 ink = eng::Color32::from(Color::rgb(0x9B5CF0));
    for (int y = int(py) - 3; y <= int(py) + 3; ++y)
      for (int x = int(px) - 3; x <= int(px) + 3; ++x)
        if (std::hypot(x - px, y - py) <= 2.6f) texture->setPixel(x, y, ink);
    // Called once after all the pixels of the frame are set. Nothing restores the pattern
    // underneath, so the dots build up into a trail.
    texture->apply();
  }
};

SpriteRenderer* sprite(Object* o, const char* name, Color color = {1, 1, 1, 1}) {
  auto* r = o->add<SpriteRenderer>();
  r->sprite = eng::assets().sprite(std::string("showcase/") + name);
  r->color = color;
  return r;
}

Object* panel(eng::World& w, Object* parent, const char* name, Vec3 pos, Vec2 size, uint32_t color) {
  Object* o = w.create(name, parent);
  o->transform().setLocalPosition(pos);
  auto* r = sprite(o, "panel", Color::rgb(color));
  // Slicing keeps the corners undistorted, so one picture serves both the narrow list panel and
  // the wide title.
  r->drawMode = eng::DrawMode::sliced;
  r->size = size;
  return o;
}

Object* child(eng::World& w, Object* parent, const char* name, Vec3 pos, float scale = 1, float rotZ = 0) {
  Object* o = w.create(name, parent);
  o->transform().setLocalPosition(pos);
  // The z scale stays 1, so the small depth offsets of nested children are not shrunk along with
  // their pictures.
  o->transform().setLocalScale({scale, scale, 1});
  o->transform().setLocalEuler({0, 0, rotZ});
  return o;
}

void buildNail(eng::World& w, Object* root) {
  Object* p = panel(w, root, "NailPanel", {-1.28f, -0.12f, 0}, {0.82f, 1.42f}, kPink);
  Object* finger = child(w, p, "Finger", {0, 0.55f, -0.01f}, 0.85f);
  sprite(finger, "finger");
  // The scale 1 / 0.85 cancels the finger's 0.85, so everything under the nail is sized in panel
  // units. The nail's own offset is still scaled: -0.6 becomes -0.51.
  Object* nail = child(w, finger, "Nail", {0, -0.6f, -0.01f}, 1 / 0.85f);
  sprite(nail, "nail_base");
  // Slightly inside the base picture, so the outline stays over the stickers' cut edges.
  Object* mask = child(w, nail, "Mask", {0, 0.01f, 0}, 0.95f);
  mask->add<eng::SpriteMask>()->sprite = eng::assets().sprite("showcase/nail_mask");
  // Stickers hang over the nail's outline on purpose: the mask cuts them there.
  struct Sticker {
    const char* pic;
    Vec3 pos;
    float scale, rot;
  } stickers[] = {
      {"star", {-0.16f, 0.36f, -0.01f}, 1.3f, 12},  {"heart", {0.1f, 0.12f, -0.01f}, 1.2f, -15},
      {"flower", {0.19f, 0.4f, -0.01f}, 1.1f, 0},   {"star", {-0.02f, 0.24f, -0.01f}, 0.7f, -30},
      {"heart", {-0.17f, 0.08f, -0.01f}, 0.9f, 20}, {"flower", {0.0f, 0.47f, -0.01f}, 0.8f, 40},
  };
  for (const Sticker& s : stickers) {
    Object* o = child(w, nail, "Sticker", s.pos, s.scale, s.rot);
    sprite(o, s.pic)->maskInteraction = eng::MaskInteraction::visibleInsideMask;
  }
  sprite(child(w, nail, "Shine", {0, 0, -0.02f}), "nail_shine");
  // Jewellery ignores the mask and stays whole over the outline.
  sprite(child(w, nail, "Gem", {0.2f, 0.22f, -0.03f}, 1.1f, 10), "gem");
}

void buildList(eng::World& w, Object* root) {
  Object* p = panel(w, root, "ListPanel", {-0.42f, -0.12f, 0}, {0.62f, 1.42f}, kMint);
  Object* list = child(w, p, "List", {0, 0, -0.01f});
  auto* mask = list->add<eng::SpriteMask>();
  mask->sprite = eng::assets().sprite("showcase/mask_round");
  mask->size = {0.5f, 1.3f};
  Object* content = child(w, list, "Content", {0, 0, -0.01f});
  // Only the content moves; the mask sits on its parent and stays still, so the buttons slide past
  // a fixed window.
  auto* drift = content->add<Drift>();
  drift->low = -0.45f;
  drift->high = 0.45f;
  const char* pics[] = {"button_pink", "button_violet", "button_mint", "button_amber", "button_blue"};
  for (int i = 0; i < 9; ++i) {
    // Nine buttons run from 1.04 down to 1.04 - 8 * 0.26 = -1.04. At either end of the 0.45 drift
    // the outermost centre is still at 0.59, close to the window's edge at 0.65, so the column
    // does not run out in view.
    Object* b = child(w, content, "Button", {0, 1.04f - i * 0.26f, 0}, 0.96f);
    sprite(b, pics[i % 5])->maskInteraction = eng::MaskInteraction::visibleInsideMask;
  }
}

void buildFan(eng::World& w, Object* root) {
  Object* p = panel(w, root, "FanPanel", {1.26f, 0.3f, 0}, {0.9f, 0.74f}, kPeach);
  Object* fan = child(w, p, "Fan", {0, 0.1f, -0.01f}, 0.68f);
  sprite(fan, "fan_base");
  Object* head = child(w, fan, "Head", {0, 0.02f, -0.01f}, 0.95f);
  sprite(head, "fan_head");
  head->add<Swing>();
  // As a child of the head, the blades swing with it while spinning about their own z. The z of
  // 0.005 puts them just behind the head's picture, yet still in front of the base.
  Object* blades = child(w, head, "Blades", {0, 0, 0.005f});
  sprite(blades, "fan_blades");
  blades->add<Spin>()->degreesPerSecond = -500;
}

void buildCanvas(eng::World& w, Object* root) {
  Object* p = panel(w, root, "PaintPanel", {1.26f, -0.5f, 0}, {0.9f, 0.7f}, kLilac);
  Object* o = child(w, p, "Canvas", {0, 0, -0.01f});
  auto tex = Canvas::paint(144, 96);
  auto* r = o->add<SpriteRenderer>();
  r->sprite = eng::Sprite::make(tex, 200);
  // The sprite and the component share one texture, so what Canvas paints appears without touching
  // the renderer.
  o->add<Canvas>()->texture = tex;
}

}  // namespace

void buildShowcase(eng::World& w) {
  Object* camObj = w.create("Camera");
  camObj->transform().setLocalPosition({0, 0, -10});
  auto* cam = camObj->add<eng::Camera>();
  // The layout is made for this view: the title's top edge is at 0.95, and the panels reach from
  // about -1.69 to 1.71 across.
  cam->orthoSize = 1;
  cam->background = Color::rgb(kBackground);

  Object* root = w.create("Showcase");
  Object* title = panel(w, root, "Title", {0, 0.8f, 0}, {3.36f, 0.3f}, kLilac);
  child(w, title, "TextRow", {0, 0, -0.01f});
  buildNail(w, root);
  buildList(w, root);
  // Lies at z 0.05, behind the figure's spot at 0, and is a sibling of that spot, so it stays on
  // the ground when the figure moves.
  Object* shadow = child(w, root, "FigureShadow", {0.42f, -0.86f, 0.05f}, 0.9f);
  sprite(shadow, "shadow");
  child(w, root, "FigureSpot", {0.42f, -0.85f, 0});
  child(w, root, "ParticleSpot", {0.42f, 0.3f, -0.1f});
  buildFan(w, root);
  buildCanvas(w, root);
}

}  // namespace scenes
