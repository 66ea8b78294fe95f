// The showcase scene: every picture loads, and it renders without an error line.
#include <gtest/gtest.h>

#include "tests/support/headless_screen.h"

#include "gl_fixture.h"
#include "platform/core/log.h"
#include "platform/render/assets.h"
#include "scenes/showcase.h"

using namespace eng;

TEST(ShowcaseTest, BuildsAndRendersWithEveryPicture) {
  testsupport::HeadlessScreen screen(640, 360);
  ASSERT_TRUE(screen.open()) << screen.error;
  eng::GlDisplay& display = screen.display;
  testsupport::ErrorLines errors;
  {
    World w;
    w.setFixedDt(0.05f);
    scenes::buildShowcase(w);
    display.attach(w);
    for (int i = 0; i < 30; ++i) w.frame(0.05f);
    for (const char* spot : {"Showcase/Title/TextRow", "Showcase/FigureSpot", "Showcase/ParticleSpot"})
      EXPECT_TRUE(w.find(spot)) << spot;
    auto shot = display.readScreen();
    ASSERT_TRUE(shot);
    shot->savePng(std::string(NS_BINARY_DIR) + "/showcase.png");
    // The background shows in the corner; masks were drawn.
    EXPECT_TRUE(rtest::near(shot->getPixel(2, 2), {0xFD, 0xE7, 0xF0, 255}));
    EXPECT_GE(display.renderer()->stats().masks, 2);
  }
  errors.fail();
  assets().clear();
}
