// Every HUD button on screen, none overlapping another, from 4:3 to 21:9; screenshots for a look.
#include <gtest/gtest.h>

#include "game/flow/c_button.h"
#include "game/flow/c_game_manenger.h"
#include "game/flow/c_ui.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/settings.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"
#include "scenes/game_scene.h"
#include "tests/game/flow/service_double.h"
#include "tests/support/headless_screen.h"

using namespace salon;

namespace {

struct Rect {
  float x0, y0, x1, y1;
  // The comparisons are strict, so buttons that merely touch, one ending at 100 and the next
  // starting there, count as apart.
  bool overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Buttons that share a place are never shown together: one level shows at most one of each group.
bool sharePlace(E_Button a, E_Button b) {
  auto top = [](E_Button e) { return e == E_Button::albom || e == E_Button::backStart || e == E_Button::backHand; };
  return top(a) && top(b);
}

TEST(HudLayout, EveryButtonIsOnScreenAndApartFrom4x3To21x9) {
  eng::setLogSink([](eng::LogLevel, const std::string&) {});
  eng::openSettings("");
  struct Size {
    int w, h;
    const char* name;
  };
  for (Size s : {Size{640, 480, "4x3"}, Size{1280, 720, "16x9"}, Size{1680, 720, "21x9"}}) {
    // Set before the scene is built, and the off-screen display gets the same size, so layout,
    // camera and picture agree.
    eng::app::setScreenSize(s.w, s.h);
    testsupport::HeadlessScreen screen(s.w, s.h);
    ASSERT_TRUE(screen.open()) << screen.error;
    eng::GlDisplay& display = screen.display;
    salon::testing::ServiceDouble svc;
    svc.created = true;
    eng::World w;
    w.setFixedDt(0.02f);
    scenes::buildGame(w);
    for (int i = 0; i < 50; ++i) w.frame(0.02f);
    // Shows every button, including those the start level hides, so that all places are tested
    // together. The 30 frames after it, 0.6 s, let them finish appearing before they are measured.
    for (C_Button* b : C_UI::_get->c_button)
      if (b) b->f_Activ(true);
    for (int i = 0; i < 30; ++i) w.frame(0.02f);

    eng::Camera* cam = C_UI::f_GetCamera();
    std::vector<std::pair<E_Button, Rect>> rects;
    for (C_Button* b : C_UI::_get->c_button) {
      if (!b) continue;
      eng::Vec3 k[4];
      b->mc_collider->worldCorners(k);
      eng::Vec2 a = cam->worldToScreen(k[0]), c = cam->worldToScreen(k[2]);
      // Corners 0 and 2 lie opposite each other. Sorting them by min and max gives a proper
      // rectangle whichever way the screen's y axis runs.
      Rect r{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
      EXPECT_GE(r.x0, 0) << s.name << " " << buttonName(b->e_enum);
      EXPECT_GE(r.y0, 0) << s.name << " " << buttonName(b->e_enum);
      EXPECT_LE(r.x1, s.w) << s.name << " " << buttonName(b->e_enum);
      EXPECT_LE(r.y1, s.h) << s.name << " " << buttonName(b->e_enum);
      rects.push_back({b->e_enum, r});
    }
    // Empty slots are skipped above, so without this count a missing button would go unnoticed.
    EXPECT_EQ(rects.size(), 11u);
    // Starting j after i takes each pair once, 55 pairs for 11 buttons.
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        if (!sharePlace(rects[i].first, rects[j].first)) {
          EXPECT_FALSE(rects[i].second.overlaps(rects[j].second))
              << s.name << ": " << buttonName(rects[i].first) << " overlaps " << buttonName(rects[j].first);
        }

    display.renderer()->renderAll(w);
    auto shot = display.readScreen();
    ASSERT_TRUE(shot);
    // One picture per screen size, written for a person to look at; the test compares nothing in
    // it.
    shot->savePng(std::string(NS_BINARY_DIR) + "/hud_" + s.name + ".png");
  }
  eng::setLogSink({});
}

}  // namespace
