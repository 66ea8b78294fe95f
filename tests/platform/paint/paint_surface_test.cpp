#include "platform/paint/paint_surface.h"

#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <deque>
#include <limits>

using namespace eng;

namespace {

constexpr int W = 64, H = 48;
const Color32 kBlank{200, 180, 170, 255};

Color32 px(const PaintSurface& s, int x, int y) { return s.result()->getPixel(x, y); }
Vec2 uvAt(float x, float y) { return {x / W, y / H}; }

PaintSettings hard(Color c, float size) {
  PaintSettings s;
  s.color = c;
  s.size = size;
  s.hardness = 1;
  return s;
}

// Straight-alpha "over" computed the textbook way, for comparison with the integer blend.
Color32 over(Color32 d, Color32 s, float alpha) {
  float a = alpha * s.a / 255.f, da = d.a / 255.f;
  float oa = a + da * (1 - a);
  auto ch = [&](int sc, int dc) {
    return oa <= 0 ? 0 : int(std::lround((sc * a + dc * da * (1 - a)) / oa));
  };
  return {uint8_t(ch(s.r, d.r)), uint8_t(ch(s.g, d.g)), uint8_t(ch(s.b, d.b)), uint8_t(std::lround(oa * 255))};
}

std::string str(IntRect r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

void expectNear(Color32 got, Color32 want, int tol, const std::string& where) {
  EXPECT_LE(std::abs(got.r - want.r), tol) << where;
  EXPECT_LE(std::abs(got.g - want.g), tol) << where;
  EXPECT_LE(std::abs(got.b - want.b), tol) << where;
  EXPECT_LE(std::abs(got.a - want.a), tol) << where;
}

// Bounding box of the pixels that differ from the source.
IntRect changedBox(const PaintSurface& s, const Texture& src) {
  IntRect box;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (!(px(s, x, y) == src.getPixel(x, y))) box = box.united({x, y, 1, 1});
  return box;
}

class Surface : public ::testing::Test {
 protected:
  void SetUp() override {
    src = Texture::create(W, H);
    src->fill(kBlank);
    surface.bind(*src);
  }
  bool painted(int x, int y) const { return !(px(surface, x, y) == src->getPixel(x, y)); }

  std::shared_ptr<Texture> src;
  PaintSurface surface;
};

TEST_F(Surface, HardStampChangesExactlyThePixelsWithinTheRadius) {
  // Centres off the pixel grid so no pixel centre sits exactly on a radius.
  struct Case {
    float size, cx, cy;
  } cases[] = {{0, 20.3f, 17.6f},    {0.05f, 20.3f, 17.6f}, {0.1f, 5.3f, 40.6f},
               {0.25f, 30.3f, 23.6f}, {0.6f, 2.3f, 3.6f},    {1, 32.3f, 23.6f}};
  const Color32 blue{0, 0, 255, 255};
  for (const Case& c : cases) {
    SetUp();
    surface.paintAt(uvAt(c.cx, c.cy), hard(blue.toColor(), c.size));
    double r = std::max(1.0, c.size * W / 2.0);
    int inside = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        double dx = x + 0.5 - c.cx, dy = y + 0.5 - c.cy;
        bool within = dx * dx + dy * dy <= r * r;
        inside += within;
        ASSERT_EQ(px(surface, x, y), within ? blue : kBlank) << "size " << c.size << " at " << x << "," << y;
      }
    EXPECT_GT(inside, 0) << "size " << c.size;
  }
}

TEST_F(Surface, ColourBlendsOverTheBaseWithStraightAlpha) {
  // One hard stamp over a base pixel: coat strength is the colour's alpha.
  struct Case {
    Color32 base, paint;
  } cases[] = {
      {{200, 180, 170, 255}, {255, 0, 0, 128}},  // spray over an opaque nail
      {{0, 0, 0, 0}, {255, 0, 0, 128}},          // over transparent: the colour, not darkened
      {{0, 0, 255, 128}, {255, 255, 0, 255}},    // opaque paint hides anything
      {{0, 0, 255, 128}, {255, 255, 0, 64}},     // both partly transparent
      {{10, 200, 30, 20}, {250, 100, 0, 200}},
  };
  for (const Case& c : cases) {
    src->fill(c.base);
    surface.bind(*src);
    surface.paintAt({0.5f, 0.5f}, hard(c.paint.toColor(), 0.2f));
    Color32 want = over(c.base, {c.paint.r, c.paint.g, c.paint.b, 255}, c.paint.a / 255.f);
    expectNear(px(surface, W / 2, H / 2), want, 1, "centre");
  }
}

TEST_F(Surface, SoftEdgeFadesOutToTheRadius) {
  PaintSettings s = hard({0, 0, 0, 1}, 0.75f);  // radius 24
  s.hardness = 0.5f;
  surface.paintAt({0.5f, 0.5f}, s);
  // Along the centre row: full paint to half the radius, then lighter and lighter, nothing past it.
  int prev = -1;
  for (int x = 32; x < W; ++x) {
    float d = x + 0.5f - 32;
    int v = px(surface, x, 24).r;  // painted black over 200
    if (d <= 11.5f) {
      EXPECT_EQ(v, 0) << x;
    } else if (d >= 15 && d <= 22) {
      EXPECT_TRUE(v > 0 && v < 200) << x << " = " << v;
    } else if (d > 24) {
      EXPECT_EQ(v, 200) << x;
    }
    EXPECT_GE(v, prev) << x;
    prev = v;
  }
}

// The coat of one stamp at a pixel, straight from the brush's definition: full strength within the hard
// part of the radius, then a smoothstep over the squared distance to nothing at the radius.
double referenceCoat(double d2, double radius, double hardness, double alpha) {
  double r2 = radius * radius, inner2 = r2 * hardness * hardness;
  if (d2 > r2) return 0;
  double f = hardness < 1 ? std::clamp((d2 - inner2) / (r2 - inner2), 0.0, 1.0) : 0;
  return (1 - f * f * (3 - 2 * f)) * alpha * 255;
}

TEST_F(Surface, StampMatchesTheBrushFormulaAtEverySizeHardnessAndOffset) {
  // One surface for all cases, so that brushes and centres met before are reused where they match and
  // must not be where they differ. Each stamp is painted twice, the second time moved by whole pixels
  // towards the middle.
  struct Case {
    float size, hardness, alpha, cx, cy;
  } cases[] = {
      {0, 1, 1, 20.5f, 17.5f},          {0, 0, 1, 20.25f, 17.75f},       {0.05f, 0.5f, 1, 20.3f, 17.6f},
      {0.05f, 0.5f, 1, 20.8f, 17.1f},   {0.2f, 0, 1, 30, 24},             {0.2f, 0, 1, 30.25f, 24},
      {0.2f, 0.8f, 0.5f, 30.37f, 24.91f}, {0.2f, 1, 1, 30.37f, 24.91f},   {0.5f, 0.6f, 1, 31.75f, 23.25f},
      {0.5f, 0.6f, 0.7f, 31.75f, 23.25f}, {0.5f, 0.6f, 1, 1.3f, 0.6f},    {1, 0.8f, 1, 32.5f, 24.5f},
      {1, 0.3f, 1, 60.9f, 46.2f},
  };
  const Color32 white{255, 255, 255, 255};
  for (const Case& c : cases) {
    const double radius = std::max(1.0, c.size * W / 2.0);
    const Vec2 moved{c.cx + (c.cx < W / 2 ? 3.f : -3.f), c.cy + (c.cy < H / 2 ? 2.f : -2.f)};
    for (Vec2 at : {Vec2{c.cx, c.cy}, moved}) {
      src->fill(white);
      surface.bind(*src);
      PaintSettings s = hard({0, 0, 0, c.alpha}, c.size);
      s.hardness = c.hardness;
      surface.paintAt(uvAt(at.x, at.y), s);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          double dx = x + 0.5 - at.x, dy = y + 0.5 - at.y, d2 = dx * dx + dy * dy;
          if (std::abs(d2 - radius * radius) < 1e-3 * radius * radius) continue;  // rounding decides the rim
          int want = int(std::lround(255 - referenceCoat(d2, radius, c.hardness, c.alpha)));
          Color32 got = px(surface, x, y);
          std::string where = "size " + std::to_string(c.size) + " hardness " + std::to_string(c.hardness) +
                              " alpha " + std::to_string(c.alpha) + " centre " + std::to_string(at.x) + "," +
                              std::to_string(at.y) + " pixel " + std::to_string(x) + "," + std::to_string(y);
          expectNear(got, {uint8_t(want), uint8_t(want), uint8_t(want), 255}, 2, where);
          if (std::abs(got.r - want) > 2) return;  // one report per fault is enough
        }
    }
  }
}

TEST_F(Surface, SoftStampOverPartlyTransparentPixelsMatchesTheFormula) {
  // A base whose columns run from transparent to opaque, with whole stretches of each, under soft stamps
  // of opaque and half-transparent paint: every pixel is "over" with its coat from the brush formula.
  auto alphaAt = [](int x) { return x < 16 ? 0 : x >= 48 ? 255 : (x - 16) * 8; };
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) src->setPixel(x, y, {uint8_t(x * 4), uint8_t(200 - y * 3), 90, uint8_t(alphaAt(x))});
  struct Case {
    Color32 paint;
    float hardness;
  } cases[] = {{{250, 30, 60, 255}, 0.5f}, {{20, 220, 120, 128}, 0.3f}, {{0, 0, 0, 255}, 1}};
  const double radius = 0.9 * W / 2;
  for (const Case& c : cases) {
    surface.bind(*src);
    PaintSettings s = hard(c.paint.toColor(), 0.9f);
    s.hardness = c.hardness;
    surface.paintAt(uvAt(32.3f, 24.6f), s);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        double dx = x + 0.5 - 32.3, dy = y + 0.5 - 24.6, d2 = dx * dx + dy * dy;
        if (std::abs(d2 - radius * radius) < 1e-3 * radius * radius) continue;
        double coat = std::lround(referenceCoat(d2, radius, c.hardness, c.paint.a / 255.0));
        Color32 want = coat > 0 ? over(src->getPixel(x, y), {c.paint.r, c.paint.g, c.paint.b, 255}, float(coat / 255))
                                : src->getPixel(x, y);
        Color32 got = px(surface, x, y);
        if (want.a == 0) {
          ASSERT_EQ(got.a, 0) << x << "," << y;  // no colour to compare
          continue;
        }
        expectNear(got, want, 2, "paint " + std::to_string(c.paint.a) + " pixel " + std::to_string(x) + "," +
                                       std::to_string(y));
        if (std::abs(got.r - want.r) > 2) return;  // one report per fault is enough
      }
  }
}

TEST_F(Surface, PremultipliedCopyFollowsThePaintOfASurfaceThatIsNotOpaque) {
  // What uploads send: after every kind of stamp, the kept copy is the pixels premultiplied.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      src->setPixel(x, y, {uint8_t(x * 4), 90, uint8_t(y * 5), uint8_t(x < 20 ? 0 : x > 40 ? 255 : x * 6)});
  surface.bind(*src);
  auto check = [&](const char* after) {
    const uint8_t* pm = surface.result()->premultiplied();
    ASSERT_NE(pm, nullptr) << after;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        Color32 c = px(surface, x, y);
        const uint8_t* p = pm + (size_t(y) * W + x) * 4;
        auto pre = [&](int v) { return int(std::lround(v * c.a / 255.0)); };
        ASSERT_LE(std::abs(p[0] - pre(c.r)), 1) << after << " at " << x << "," << y;
        ASSERT_LE(std::abs(p[1] - pre(c.g)), 1) << after << " at " << x << "," << y;
        ASSERT_LE(std::abs(p[2] - pre(c.b)), 1) << after << " at " << x << "," << y;
        ASSERT_EQ(p[3], c.a) << after << " at " << x << "," << y;
      }
  };
  check("bind");
  PaintSettings s = hard({0.9f, 0.2f, 0.1f, 1}, 0.6f);
  s.hardness = 0.4f;
  surface.beginStroke(uvAt(5, 5), s);
  surface.strokeTo(uvAt(60, 40));
  surface.endStroke();
  check("an opaque stroke");
  s.color = {0.1f, 0.3f, 1, 0.4f};
  surface.paintAt(uvAt(30.5f, 20.5f), s);
  check("a half-transparent stamp");
  auto pattern = Texture::create(3, 2);
  for (int x = 0; x < 3; ++x) pattern->setPixel(x, 0, {uint8_t(80 * x), 200, 40, uint8_t(x == 1 ? 0 : 200)});
  s.pattern = {pattern, true, PatternFit::tile};
  surface.paintAt(uvAt(20, 30), s);
  check("a pattern stamp");
  auto mask = Texture::create(2, 2);
  mask->setPixel(0, 0, {0, 0, 0, 255});
  mask->setPixel(1, 1, {0, 0, 0, 100});
  surface.setMask(mask);
  s.pattern = {};
  surface.paintAt({0.5f, 0.5f}, s);
  check("a masked stamp");
  surface.setMask(nullptr);
  PaintSettings erase = hard({0, 0, 0, 1}, 0.7f);
  erase.tool = PaintTool::eraser;
  erase.hardness = 0.2f;
  surface.paintAt(uvAt(40, 20), erase);
  check("the eraser");
  surface.clear();
  check("clear");
  surface.result()->setPixel(3, 4, {10, 20, 30, 40});
  surface.result()->fill({200, 100, 50, 128});
  check("fill");
}

TEST_F(Surface, StrokeCoatsEachPixelOnceAndANewStrokeAddsACoat) {
  Color half{1, 0, 0, 0.5f};
  Color32 oneCoat = over(kBlank, {255, 0, 0, 255}, 128 / 255.f);
  for (float hardness : {1.f, 0.f}) {
    SetUp();
    PaintSettings s = hard(half, 0.25f);
    s.hardness = hardness;  // soft: each pixel is reached by weak coverage first, then stronger
    surface.beginStroke(uvAt(20, 24.5f), s);
    for (int i = 0; i < 6; ++i) {  // scrub back and forth over the same spot
      surface.strokeTo(uvAt(40, 24.5f));
      surface.strokeTo(uvAt(20, 24.5f));
    }
    surface.endStroke();
    for (int x = 20; x < 40; ++x)
      expectNear(px(surface, x, 24), oneCoat, 1, "one coat at x " + std::to_string(x) + " hardness " +
                                                     std::to_string(hardness));
  }

  surface.paintAt(uvAt(30, 24), hard(half, 0.1f));
  expectNear(px(surface, 30, 24), over(oneCoat, {255, 0, 0, 255}, 128 / 255.f), 1, "second coat");
}

TEST_F(Surface, EraserWipesBackToTheBoundPixels) {
  // A source with a different colour per pixel, so the eraser must restore each one, not a fill colour.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) src->setPixel(x, y, {uint8_t(x * 4), uint8_t(y * 5), 90, uint8_t(255 - x)});
  surface.bind(*src);
  surface.paintAt({0.5f, 0.5f}, hard({0, 1, 0, 1}, 1));
  PaintSettings erase = hard({0, 0, 0, 1}, 0.25f);  // radius 8; the colour does not matter
  erase.tool = PaintTool::eraser;
  erase.pattern = {Texture::create(2, 2), true, PatternFit::stretch};  // and neither does a pattern
  surface.paintAt(uvAt(32, 24), erase);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double dx = x + 0.5 - 32, dy = y + 0.5 - 24;
      double d2 = dx * dx + dy * dy;
      if (d2 <= 64) {
        ASSERT_EQ(px(surface, x, y), src->getPixel(x, y)) << x << "," << y;
      } else if (d2 < 24 * 24) {
        ASSERT_EQ(px(surface, x, y), (Color32{0, 255, 0, 255})) << x << "," << y;
      }
    }

  // A half-strength wipe (soft edge) of opaque paint toward a transparent blank keeps the paint's colour.
  src->fill({0, 0, 0, 0});
  surface.bind(*src);
  surface.paintAt({0.5f, 0.5f}, hard({1, 0, 0, 1}, 1));
  erase.hardness = 0;
  erase.size = 0.5f;
  surface.paintAt({0.5f, 0.5f}, erase);
  Color32 mid = px(surface, 32 + 8, 24);
  EXPECT_GT(mid.a, 20);
  EXPECT_LT(mid.a, 235);
  EXPECT_EQ(mid.r, 255);
}

TEST_F(Surface, PatternIsTintedAndSeenThroughTheBrush) {
  // 4×4 pattern: grey levels, opaque except one see-through cell.
  auto pattern = Texture::create(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      uint8_t g = uint8_t(60 * x + 15 * y);
      pattern->setPixel(x, y, {g, g, g, 255});
    }
  pattern->setPixel(1, 2, {255, 255, 255, 0});
  const Color32 tint{255, 128, 0, 255};

  for (PatternFit fit : {PatternFit::stretch, PatternFit::tile}) {
    SetUp();
    PaintSettings s = hard(tint.toColor(), 1);
    s.pattern = {pattern, true, fit};
    surface.beginStroke({0.f, 0.5f}, s);
    surface.strokeTo({1.f, 0.5f});
    surface.endStroke();
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        int pxl = fit == PatternFit::tile ? x % 4 : x * 4 / W, pyl = fit == PatternFit::tile ? y % 4 : y * 4 / H;
        Color32 p = pattern->getPixel(pxl, pyl);
        Color32 want = p.a == 0 ? kBlank
                                : Color32{uint8_t((p.r * tint.r + 127) / 255), uint8_t((p.g * tint.g + 127) / 255),
                                          uint8_t((p.b * tint.b + 127) / 255), 255};
        ASSERT_EQ(px(surface, x, y), want) << (fit == PatternFit::tile ? "tile " : "stretch ") << x << "," << y;
      }
  }
  // The same pattern with another colour is tinted anew.
  PaintSettings s = hard({0, 0, 1, 1}, 0.2f);
  s.pattern = {pattern, true, PatternFit::tile};
  surface.paintAt(uvAt(32.5f, 24.5f), s);
  Color32 p = pattern->getPixel(0, 0);
  EXPECT_EQ(px(surface, 32, 24), (Color32{0, 0, p.b, 255}));
}

TEST_F(Surface, FastDragLeavesAConnectedLine) {
  struct Case {
    float size;
    Vec2 from, to;
  } cases[] = {
      {0, {0.5f, 0.5f}, {63.5f, 47.5f}},     // one-pixel radius, corner to corner
      {0.05f, {1, 40}, {62, 3}},
      {0.2f, {2, 24}, {62, 24}},
      {0.03f, {10, 1}, {12, 47}},             // steep
  };
  for (const Case& c : cases) {
    SetUp();
    surface.beginStroke(uvAt(c.from.x, c.from.y), hard({0, 0, 0, 1}, c.size));
    surface.strokeTo(uvAt(c.to.x, c.to.y));  // the whole drag in one frame
    surface.endStroke();
    // Flood the painted pixels (8-connected) from the start; the end must be reached.
    std::vector<bool> seen(W * H);
    std::deque<std::pair<int, int>> todo{{int(c.from.x), int(c.from.y)}};
    ASSERT_TRUE(painted(todo.front().first, todo.front().second));
    while (!todo.empty()) {
      auto [x, y] = todo.front();
      todo.pop_front();
      if (x < 0 || y < 0 || x >= W || y >= H || seen[y * W + x] || !painted(x, y)) continue;
      seen[y * W + x] = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) todo.emplace_back(x + dx, y + dy);
    }
    EXPECT_TRUE(seen[int(c.to.y) * W + int(c.to.x)]) << "size " << c.size;
  }
}

TEST_F(Surface, StampsFollowThePathAndTheStrokeEndsUnderTheFinger) {
  // Many sub-pixel moves, each shorter than the stamp spacing, must still add up to stamps.
  surface.beginStroke(uvAt(5.5f, 24.5f), hard({0, 0, 0, 1}, 0));
  for (int i = 1; i <= 100; ++i) surface.strokeTo(uvAt(5.5f + i * 0.3f, 24.5f));
  surface.endStroke();
  for (int x = 5; x <= 35; ++x) EXPECT_TRUE(painted(x, 24)) << x;
  EXPECT_FALSE(painted(37, 24));

  // Radius 8, stamps 2 apart: a 3-pixel move stamps at +2 only, the end stamp reaches 8 beyond +3.
  SetUp();
  surface.beginStroke(uvAt(10, 24.5f), hard({0, 0, 0, 1}, 0.25f));
  surface.strokeTo(uvAt(13, 24.5f));
  EXPECT_FALSE(painted(20, 24));
  surface.endStroke();
  EXPECT_TRUE(painted(20, 24));
  EXPECT_FALSE(painted(21, 24));
}

TEST_F(Surface, ChangedRectangleIsTheUnionOfTheStamps) {
  EXPECT_EQ(str(surface.changed()), str({}));  // binding itself is not a change
  PaintSettings s = hard({0, 0, 1, 1}, 0.1f);
  surface.paintAt(uvAt(10.3f, 10.6f), s);
  IntRect first = changedBox(surface, *src);
  EXPECT_EQ(str(surface.changed()), str(first));
  surface.paintAt(uvAt(50.3f, 30.6f), s);
  surface.beginStroke(uvAt(0.3f, 46.6f), s);  // clipped at the edges
  surface.strokeTo(uvAt(20.3f, 47.6f));
  surface.endStroke();
  EXPECT_EQ(str(surface.changed()), str(changedBox(surface, *src)));
  IntRect dirty = surface.result()->dirtyRect();
  EXPECT_EQ(str(dirty.united(surface.changed())), str(dirty));  // what the texture will upload covers it
}

TEST_F(Surface, ClearRestoresTheBoundPixels) {
  for (int y = 0; y < H; ++y) src->setPixel(3, y, {1, 2, 3, 4});
  surface.bind(*src);
  surface.paintAt({0.5f, 0.5f}, hard({0, 0, 0, 1}, 1));
  surface.beginStroke({0.1f, 0.1f}, hard({0, 1, 0, 1}, 0.3f));
  surface.clear();
  EXPECT_FALSE(surface.stroking());
  surface.strokeTo({0.9f, 0.9f});  // the stroke ended with the clear
  EXPECT_EQ(0, std::memcmp(surface.result()->data(), src->data(), size_t(W) * H * 4));
  EXPECT_EQ(str(surface.changed()), str({0, 0, W, H}));

  // The source was never written, and the next stroke after a clear starts afresh.
  EXPECT_EQ(src->getPixel(32, 24), kBlank);
  surface.paintAt({0.5f, 0.5f}, hard({0, 0, 0, 0.5f}, 0.1f));
  expectNear(px(surface, 32, 24), over(kBlank, {0, 0, 0, 255}, 0.5f), 1, "after clear");
}

TEST_F(Surface, PointsOffTheSurfaceAreIgnored) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  PaintSettings s = hard({0, 0, 0, 1}, 0.1f);
  for (Vec2 uv : {Vec2{-0.01f, 0.5f}, Vec2{1.01f, 0.5f}, Vec2{0.5f, -0.2f}, Vec2{0.5f, 3}, Vec2{nan, 0.5f}})
    surface.paintAt(uv, s);
  EXPECT_EQ(str(surface.changed()), str({}));

  // Off and back on: the brush lifts, the parts are not joined across the gap.
  surface.beginStroke({-0.5f, 0.5f}, s);
  surface.strokeTo({0.1f, 0.5f});
  surface.strokeTo({1.5f, 0.5f});
  surface.strokeTo({0.9f, 0.5f});
  surface.endStroke();
  EXPECT_TRUE(painted(6, 24));
  EXPECT_TRUE(painted(57, 24));
  EXPECT_FALSE(painted(32, 24));
  EXPECT_FALSE(painted(2, 24)) << "the start off the surface is not joined either";
}

TEST_F(Surface, MaskLimitsThePaint) {
  // Left half opaque, one column half, right half closed; a 2×1 mask stretched gives the same halves.
  auto mask = Texture::create(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) mask->setPixel(x, y, {0, 0, 0, uint8_t(x < 32 ? 255 : x == 32 ? 128 : 0)});
  surface.setMask(mask);
  surface.paintAt({0.5f, 0.5f}, hard({0, 0, 0, 1}, 1));
  for (int y = 10; y < 38; ++y) {
    EXPECT_EQ(px(surface, 20, y), (Color32{0, 0, 0, 255}));
    EXPECT_NEAR(px(surface, 32, y).r, 100, 1);
    EXPECT_EQ(px(surface, 40, y), kBlank);
  }

  auto small = Texture::create(2, 1);
  small->setPixel(0, 0, {0, 0, 0, 255});
  surface.setMask(small);
  surface.bind(*src);  // the mask stays across binds
  surface.paintAt({0.5f, 0.5f}, hard({0, 0, 0, 1}, 1));
  EXPECT_TRUE(painted(31, 24));
  EXPECT_FALSE(painted(32, 24));
}

TEST(PaintSurfaceObject, InitShowsThePaintedCopyOnTheDrawing) {
  World world;
  auto src = Texture::create(W, H);
  src->fill(kBlank);
  auto* drawing = world.create("Draw")->add<SpriteRenderer>();
  drawing->sprite = Sprite::make(src, 640, {0.5f, 0});
  PaintSurface surface;
  int fired = 0;
  int id = surface.onInitialized.connect([&](PaintSurface& s) {
    ++fired;
    s.onInitialized.disconnect(id);  // as a one-shot set-up handler does
  });
  surface.setObject(drawing);
  ASSERT_TRUE(surface.init());
  EXPECT_EQ(fired, 1);
  ASSERT_EQ(drawing->sprite->texture, surface.result());
  EXPECT_EQ(drawing->sprite->pixelsPerUnit, 640);
  EXPECT_EQ(drawing->sprite->pivot, (Vec2{0.5f, 0}));
  EXPECT_EQ(str(drawing->sprite->rect), str({0, 0, W, H}));

  surface.paintAt({0.5f, 0.5f}, hard({0, 0, 0, 1}, 0.5f));
  EXPECT_EQ(surface.result()->getPixel(32, 24), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(src->getPixel(32, 24), kBlank) << "the nail's own texture stays blank";
  surface.init();
  EXPECT_EQ(fired, 1);
}

TEST(PaintSurfaceUnbound, IgnoresEverything) {
  PaintSurface s;
  s.paintAt({0.5f, 0.5f}, {});
  s.beginStroke({0.5f, 0.5f}, {});
  s.strokeTo({0.6f, 0.5f});
  s.endStroke();
  s.clear();
  s.apply();
  EXPECT_FALSE(s.stroking());
  EXPECT_EQ(s.result(), nullptr);
  EXPECT_FALSE(s.init());  // no drawing object
}

}  // namespace
