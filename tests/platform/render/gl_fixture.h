#pragma once
// A headless GL display of 160x120 with a world and a camera showing y -1..1 (60 px per world unit,
// world (0,0) at screen pixel (80,60)).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace rtest {

inline ::testing::AssertionResult near(eng::Color32 got, eng::Color32 want, int tol = 2) {
  auto d = [](int a, int b) { return std::abs(a - b); };
  if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol && d(got.a, want.a) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                       << int(got.a) << ") want (" << int(want.r) << "," << int(want.g) << ","
                                       << int(want.b) << "," << int(want.a) << ")";
}

constexpr eng::Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBack{0, 0, 0, 255};

// A texture of one colour, point-sampled.
inline std::shared_ptr<eng::Texture> solid(eng::Color32 c, int w = 4, int h = 4) {
  auto t = eng::Texture::create(w, h);
  t->setSmooth(false);
  t->fill(c);
  return t;
}

class GlScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Options o;
    o.headless = true;
    o.width = 160;
    o.height = 120;
    display = std::make_unique<eng::GlDisplay>();
    std::string err;
    ASSERT_TRUE(display->open(o, err)) << err;
    world = std::make_unique<eng::World>();
    eng::Object* c = world->create("Camera");
    c->transform().setLocalPosition({0, 0, -10});
    camera = c->add<eng::Camera>();
    camera->background = eng::Color(0, 0, 0, 1);
  }
  void TearDown() override {
    world.reset();
    display.reset();
  }

  // A 1x1-unit sprite of the texture (scaled to size) at a world position.
  eng::SpriteRenderer* quad(eng::Vec3 pos, eng::Vec2 size, std::shared_ptr<eng::Texture> tex,
                            eng::Object* parent = nullptr, const char* name = "Quad") {
    eng::Object* o = world->create(name, parent);
    o->transform().setPosition(pos);
    auto* r = o->add<eng::SpriteRenderer>();
    // The sprite is 1 unit wide and h/w units high; the scale makes it size.
    r->sprite = eng::Sprite::make(tex, float(tex->width()));
    o->transform().setLocalScale({size.x, size.y * tex->width() / tex->height(), 1});
    return r;
  }

  std::shared_ptr<eng::Texture> frame() {
    display->renderer()->renderAll(*world);
    return display->readScreen();
  }
  // Screen pixel with (0,0) at the top left.
  static eng::Color32 at(const eng::Texture& t, int x, int yFromTop) { return t.getPixel(x, t.height() - 1 - yFromTop); }
  // The pixel under a world point.
  eng::Color32 atWorld(const eng::Texture& t, eng::Vec2 p) const {
    eng::Vec2 s = camera->worldToScreen({p.x, p.y, 0});
    return at(t, int(s.x), int(s.y));
  }

  std::unique_ptr<eng::GlDisplay> display;
  std::unique_ptr<eng::World> world;
  eng::Camera* camera = nullptr;
};

}  // namespace rtest
