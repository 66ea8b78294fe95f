// Text meshes through the GL renderer: every script of the showcase row reaches the screen.
#include <gtest/gtest.h>

#include "tests/support/headless_screen.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/assets.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/text_mesh.h"
#include "scenes/showcase.h"
#include "scenes/showcase_text.h"

using namespace eng;

TEST(ShowcaseText, EveryScriptReachesTheScreen) {
  testsupport::HeadlessScreen screen(1280, 720);
  ASSERT_TRUE(screen.open()) << screen.error;
  eng::GlDisplay& display = screen.display;
  testsupport::ErrorLines errors("fonts:");
  {
    World w;
    w.setFixedDt(0.05f);
    scenes::buildShowcase(w);
    Object* row = w.find("Showcase/Title/TextRow");
    ASSERT_TRUE(row);
    scenes::addShowcaseText(w, row);
    display.attach(w);
    for (int i = 0; i < 3; ++i) w.frame(0.05f);
    auto shot = display.readScreen();
    ASSERT_TRUE(shot);
    shot->savePng(std::string(NS_BINARY_DIR) + "/showcase_text.png");
    Camera* cam = w.find("Camera")->get<Camera>();
    ASSERT_EQ(row->transform().childCount(), 9u);
    for (Transform* t : row->transform().children()) {
      auto* text = t->object().get<TextMesh>();
      ASSERT_TRUE(text);
      Vec2 size = text->measure();
      Vec3 c = t->position();
      // Anchored at the middle of its left edge.
      Vec2 a = cam->worldToScreen({c.x, c.y + size.y / 2, c.z});
      Vec2 b = cam->worldToScreen({c.x + size.x, c.y - size.y / 2, c.z});
      // The text colour is far darker than the lilac panel under it.
      int dark = 0;
      for (int y = int(a.y); y < int(b.y); ++y)
        for (int x = int(a.x); x < int(b.x); ++x) {
          Color32 p = shot->getPixel(x, shot->height() - 1 - y);
          dark += p.r + p.g + p.b < 3 * 150;
        }
      EXPECT_GT(dark, 100) << t->object().name();
    }
  }
  errors.fail();
  assets().clear();
}
