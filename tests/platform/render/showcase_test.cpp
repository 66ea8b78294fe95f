// The showcase scene: every picture loads, and it renders without an error line.
#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "platform/core/log.h"
#include "platform/render/assets.h"
#include "scenes/showcase.h"

using namespace eng;

TEST(ShowcaseTest, BuildsAndRendersWithEveryPicture) {
  Options o;
  o.headless = true;
  o.width = 640;
  o.height = 360;
  GlDisplay display;
  std::string err;
  ASSERT_TRUE(display.open(o, err)) << err;
  std::vector<std::string> errors;
  setLogSink([&](LogLevel l, const std::string& s) {
    if (l == LogLevel::error) errors.push_back(s);
  });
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
  setLogSink({});
  for (const auto& e : errors) ADD_FAILURE() << e;
  assets().clear();
}
