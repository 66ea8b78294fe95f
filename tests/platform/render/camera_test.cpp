/*
 * Checks that the camera's conversions between screen pixels and world positions undo each other
 * and agree with what is really drawn. The first test is arithmetic only, over several positions,
 * zooms and target sizes; the second renders markers and reads the pixels back.
 */
#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "platform/app/app.h"

using namespace eng;

TEST(CameraTest, ScreenAndWorldConvertBothWaysForTheCamerasPixelSize) {
  World w;
  struct Case {
    Vec3 pos;
    float ortho;
    int width, height;  // target size; 0: the screen (1280x720)
  } cases[] = {
      {{0, 0, -10}, 1, 0, 0},
      {{2.5f, -1, -10}, 1, 0, 0},
      {{0, 0, 0}, 3.5f, 0, 0},
      {{-1, 4, 5}, 1, 317, 211},
  };
  app::setScreenSize(1280, 720);
  for (const Case& c : cases) {
    Object* o = w.create("Camera");
    o->transform().setLocalPosition(c.pos);
    auto* cam = o->add<Camera>();
    cam->orthoSize = c.ortho;
    // A camera with a target measures pixels in that target instead of the screen.
    if (c.width) cam->target = RenderTarget::create(c.width, c.height);
    float pw = c.width ? c.width : 1280, ph = c.height ? c.height : 720;
    // orthoSize is half the view height, and the width follows the aspect: 1 x 1280 / 720 gives
    // about 1.78 units either side of the centre.
    float hw = c.ortho * pw / ph;
    // Corners of the screen are the corners of the view; y grows downwards on screen.
    Vec3 tl = cam->screenToWorld({0, 0}), br = cam->screenToWorld({pw, ph});
    EXPECT_NEAR(tl.x, c.pos.x - hw, 1e-4);
    EXPECT_NEAR(tl.y, c.pos.y + c.ortho, 1e-4);
    EXPECT_NEAR(br.x, c.pos.x + hw, 1e-4);
    EXPECT_NEAR(br.y, c.pos.y - c.ortho, 1e-4);
    // The result lies on the plane z = 0 wherever the camera stands, here at -10, 0 or 5.
    EXPECT_EQ(tl.z, 0);
    for (Vec2 px : {Vec2{0, 0}, Vec2{pw / 2, ph / 2}, Vec2{13.25f, 99.5f}, Vec2{pw - 1, ph - 1}}) {
      Vec2 back = cam->worldToScreen(cam->screenToWorld(px));
      EXPECT_NEAR(back.x, px.x, 1e-3);
      EXPECT_NEAR(back.y, px.y, 1e-3);
    }
    // A world z changes nothing on an orthographic camera.
    Vec2 a = cam->worldToScreen({0.3f, 0.2f, 0}), b = cam->worldToScreen({0.3f, 0.2f, 7});
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
  }
}

class CameraPixels : public rtest::GlScreen {};

TEST_F(CameraPixels, WorldToScreenNamesThePixelWhereAPointIsDrawn) {
  camera->transform().setLocalPosition({0.4f, -0.25f, -10});
  camera->orthoSize = 1.5f;
  const Vec3 points[] = {{0.1f, 0.2f, 0}, {-1.2f, -1.3f, 0}, {1.9f, 1.0f, 0}};
  // All markers must exist before frame() draws, since the single picture serves every check
  // below.
  for (const Vec3& p : points) rtest::GlScreen::quad(p, {0.04f, 0.04f}, rtest::solid(rtest::kWhite));
  auto f = frame();
  for (const Vec3& p : points) {
    Vec2 s = camera->worldToScreen(p);
    // Truncating to int selects the pixel that contains the converted point.
    EXPECT_TRUE(rtest::near(at(*f, int(s.x), int(s.y)), rtest::kWhite)) << p.x << "," << p.y;
    // Two pixels beyond the 0.04-unit marker (1.6 px) is background again.
    EXPECT_TRUE(rtest::near(at(*f, int(s.x) + 3, int(s.y)), rtest::kBack));
    Vec3 w = camera->screenToWorld(s);
    EXPECT_NEAR(w.x, p.x, 1e-4);
    EXPECT_NEAR(w.y, p.y, 1e-4);
  }
}
