/*
 * Feeds hand-made touch frames to a PaintController and checks which pixels of the registered
 * surfaces change. Each test starts from the fixture's blank 64x48 drawing with a hard blue brush.
 * Touches are given in screen pixels; the surface's hitTest turns them into uv through hitAt, and
 * the at helper maps the same screen points back to texture pixels. Frames build on each other,
 * since a stroke begun in one is continued or ended by later ones.
 */
#include "platform/paint/paint_controller.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace eng;

namespace {

constexpr int W = 64, H = 48;
const Color32 kBlank{200, 180, 170, 255};

// A drawing shown at screen pixels x 100..164, y 200..248 (y grows downwards on screen, v upwards).
std::optional<Vec2> hitAt(Vec2 origin, Vec2 p) {
  // With origin (100, 200), the point (110, 224) gives d = (10, 24) and uv (0.156, 0.5), which is
  // texture pixel (10, 24). Both edges count as hits, so u and v can be exactly 1.
  Vec2 d = p - origin;
  if (d.x < 0 || d.y < 0 || d.x > W || d.y > H) return std::nullopt;
  return Vec2{d.x / W, 1 - d.y / H};
}

Touch touch(int finger, TouchPhase phase, float x, float y) { return {finger, phase, {x, y}, {}}; }

class Controller : public ::testing::Test {
 protected:
  void SetUp() override {
    src = Texture::create(W, H);
    src->fill(kBlank);
    surface.bind(*src);
    surface.hitTest = [](Vec2 p) { return hitAt({100, 200}, p); };
    ctl.registerSurface(&surface);
    ctl.setBrushColor({0, 0, 1, 1});
    // The size is the stamp's diameter as a share of the texture width: 0.1 * 64 / 2 is a radius
    // of 3.2 pixels. The probe points below rely on it being that small.
    ctl.setBrushSize(0.1f);
    ctl.setHardness(1);
  }
  void frame(std::vector<Touch> t) { ctl.handleTouches(t); }
  // Texture pixel under a screen point of the drawing.
  Color32 at(const PaintSurface& s, float x, float y) const { return s.result()->getPixel(int(x - 100), int(248 - y)); }
  // Comparing with kBlank works because the source has one colour throughout. Points must lie on
  // the drawing, as y 200 would map to row 48, one past the last.
  bool painted(float x, float y) const { return !(at(surface, x, y) == kBlank); }

  std::shared_ptr<Texture> src;
  PaintSurface surface;
  PaintController ctl;
};

TEST_F(Controller, SettingsFollowTheToolAndBrush) {
  ctl.setBrushSize(0.3f);
  PaintSettings s = ctl.settings();
  EXPECT_EQ(s.tool, PaintTool::brush);
  EXPECT_EQ(s.color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(s.size, 0.3f);

  // Only the brush has pattern settings; they stay with it while the eraser is used.
  ASSERT_NE(ctl.patternSettings(), nullptr);
  auto pattern = Texture::create(2, 2);
  *ctl.patternSettings() = {pattern, true, PatternFit::tile};
  ctl.setTool(PaintTool::eraser);
  EXPECT_EQ(ctl.patternSettings(), nullptr);
  EXPECT_FALSE(ctl.settings().pattern.usePattern);
  ctl.setTool(PaintTool::brush);
  s = ctl.settings();
  EXPECT_TRUE(s.pattern.usePattern);
  EXPECT_EQ(s.pattern.texture, pattern);
  EXPECT_EQ(s.pattern.fit, PatternFit::tile);
}

TEST_F(Controller, FingerDownOnTheDrawingPaintsOneStrokeUntilItLifts) {
  frame({touch(0, TouchPhase::began, 110, 224)});
  EXPECT_TRUE(ctl.painting());
  EXPECT_EQ(at(surface, 110, 224), (Color32{0, 0, 255, 255}));
  // A finger at rest must keep its stroke open, or the move after it would leave no line.
  frame({touch(0, TouchPhase::stationary, 110, 224)});
  frame({touch(0, TouchPhase::moved, 150, 224)});
  frame({touch(0, TouchPhase::ended, 155, 230)});
  EXPECT_FALSE(ctl.painting());
  EXPECT_FALSE(surface.stroking());
  for (float x = 110; x <= 150; x += 1) EXPECT_TRUE(painted(x, 224)) << x;
  EXPECT_TRUE(painted(155, 230)) << "the lift point is painted";

  // The tool is taken when the finger goes down: the eraser wipes the line back.
  ctl.setTool(PaintTool::eraser);
  // Size 1 is a radius of 32 around pixel (32, 24). The farthest paint, the lift stamp at pixel
  // (55, 18), reaches about 27 from there, so one dab wipes everything.
  ctl.setBrushSize(1);
  frame({touch(0, TouchPhase::began, 132, 224)});
  frame({touch(0, TouchPhase::ended, 132, 224)});
  EXPECT_EQ(0, std::memcmp(surface.result()->data(), src->data(), size_t(W) * H * 4));
}

TEST_F(Controller, FingerThatWentDownElsewhereNeverPaints) {
  frame({touch(0, TouchPhase::began, 50, 224)});
  // The finger is now over the drawing, but only a touch that began on it may start a stroke.
  frame({touch(0, TouchPhase::moved, 130, 224)});
  frame({touch(0, TouchPhase::moved, 150, 230)});
  frame({touch(0, TouchPhase::ended, 150, 230)});
  EXPECT_FALSE(ctl.painting());
  EXPECT_TRUE(surface.changed().empty());
}

TEST_F(Controller, SlidingOffTheDrawingLiftsTheBrushUntilItComesBack) {
  frame({touch(0, TouchPhase::began, 104, 210)});
  frame({touch(0, TouchPhase::moved, 300, 210)});
  EXPECT_TRUE(ctl.painting());
  frame({touch(0, TouchPhase::moved, 160, 210)});
  frame({touch(0, TouchPhase::ended, 160, 210)});
  EXPECT_TRUE(painted(104, 210));
  EXPECT_TRUE(painted(160, 210));
  // 132 is halfway between the two painted points, so a line joined across the gap would show
  // here.
  EXPECT_FALSE(painted(132, 210));
}

TEST_F(Controller, OneFingerPaintsAtATime) {
  frame({touch(0, TouchPhase::began, 104, 210), touch(1, TouchPhase::began, 104, 240)});
  frame({touch(0, TouchPhase::moved, 104, 212), touch(1, TouchPhase::moved, 160, 240)});
  // Finger 0 stays near y 212, far more than a brush radius away, so paint here could only come
  // from finger 1.
  EXPECT_FALSE(painted(132, 240));
  // The painting finger vanishing (no end phase seen) ends its stroke; the other one still does not paint.
  frame({touch(1, TouchPhase::moved, 120, 240)});
  EXPECT_FALSE(ctl.painting());
  EXPECT_FALSE(surface.stroking());
  frame({touch(1, TouchPhase::moved, 150, 240)});
  EXPECT_FALSE(painted(140, 240));
}

TEST_F(Controller, CancelInitAndUnregisterEndTheStroke) {
  frame({touch(0, TouchPhase::began, 110, 224)});
  frame({touch(0, TouchPhase::cancelled, 110, 224)});
  EXPECT_FALSE(surface.stroking());

  frame({touch(3, TouchPhase::began, 110, 224)});
  // The finger is still down, so its next move must not resume the stroke that init ended.
  ctl.init();
  EXPECT_FALSE(surface.stroking());
  frame({touch(3, TouchPhase::moved, 150, 224)});
  EXPECT_FALSE(painted(140, 224));

  frame({touch(4, TouchPhase::began, 110, 224)});
  ctl.unregisterSurface(&surface);
  EXPECT_FALSE(surface.stroking());
  // A new finger on the same spot shows that the surface itself is gone, not just the old stroke.
  frame({touch(5, TouchPhase::began, 110, 224)});
  EXPECT_FALSE(ctl.painting());
}

TEST_F(Controller, TheSurfaceUnderTheFingerIsPainted) {
  auto src2 = Texture::create(W, H);
  src2->fill(kBlank);
  PaintSurface other;
  other.bind(*src2);
  other.hitTest = [](Vec2 p) { return hitAt({300, 200}, p); };
  PaintSurface unbound;  // never hit: it has nothing to paint
  unbound.hitTest = [](Vec2 p) { return hitAt({300, 200}, p); };
  // Registered ahead of the bound surface with the same hit area, so the search has to pass over
  // it to reach the other.
  ctl.registerSurface(&unbound);
  ctl.registerSurface(&other);
  frame({touch(0, TouchPhase::began, 320, 224)});
  frame({touch(0, TouchPhase::ended, 320, 224)});
  EXPECT_TRUE(surface.changed().empty());
  // Screen x 320 is 20 pixels right of this drawing's origin at 300, and y 224 is row 24.
  EXPECT_EQ(other.result()->getPixel(20, 24), (Color32{0, 0, 255, 255}));
}

}  // namespace
