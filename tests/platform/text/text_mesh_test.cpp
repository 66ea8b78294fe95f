/*
 * Checks how a text component turns its settings into one textured quad. The fixture puts a single
 * label in a fresh world, and the cases change its settings, submit it to a draw list and compare
 * the resulting corners, texture and colour with what the component measures. Changes show up only
 * through a later submit, so the cases submit again after every change they want to observe. Sizes
 * are in world units at 100 font pixels per unit, with y pointing up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/app/app.h"
#include "platform/core/world.h"
#include "platform/render/text_mesh.h"
#include "platform/render/text_raster.h"

using namespace eng;

namespace {

struct Rect {
  float left, bottom, right, top;
};

// Seeds all four sides from corner 0 and then widens them, so the result doesn't depend on the
// order of the corners.
Rect quadRect(const Quad& q) {
  Rect r{q.corners[0].x, q.corners[0].y, q.corners[0].x, q.corners[0].y};
  for (const Vec3& c : q.corners) {
    r.left = std::min(r.left, c.x);
    r.right = std::max(r.right, c.x);
    r.bottom = std::min(r.bottom, c.y);
    r.top = std::max(r.top, c.y);
  }
  return r;
}

class TextMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::setScreenSize(1280, 720);
    object = world.create("label");
    text = object->add<TextMesh>();
    text->setText("Hello");
  }
  // Uses a new list for each call, so the count covers this submit alone. EXPECT doesn't stop the
  // test, hence the empty Quad fallback instead of indexing an empty list.
  Quad submitOne() {
    DrawList list;
    text->submit(list);
    EXPECT_EQ(list.quads().size(), 1u);
    return list.quads().empty() ? Quad{} : list.quads()[0];
  }
  World world;
  Object* object = nullptr;
  TextMesh* text = nullptr;
};

TEST_F(TextMeshTest, QuadCoversTheMeasuredBoxAtTheAnchor) {
  struct Case {
    TextAnchor anchor;
    float fx, fy;  // anchor point as fractions of the box from its left and its top
  };
  const Case cases[] = {{TextAnchor::upperLeft, 0, 0},     {TextAnchor::upperCenter, 0.5f, 0},
                        {TextAnchor::upperRight, 1, 0},    {TextAnchor::middleLeft, 0, 0.5f},
                        {TextAnchor::middleCenter, 0.5f, 0.5f}, {TextAnchor::middleRight, 1, 0.5f},
                        {TextAnchor::lowerLeft, 0, 1},     {TextAnchor::lowerCenter, 0.5f, 1},
                        {TextAnchor::lowerRight, 1, 1}};
  text->fontSize = 40;
  text->characterSize = 0.5f;
  Vec2 size = text->measure();
  // 100 px per unit: a 40-point line is about 0.4 units at character size 1.
  EXPECT_NEAR(size.y, 0.4f * 0.5f * 1.12f, 0.03f);
  EXPECT_GT(size.x, size.y * 1.5f);
  const float eps = 0.01f;  // a pixel of the raster or two of overhang
  for (const Case& c : cases) {
    text->anchor = c.anchor;
    Rect r = quadRect(submitOne());
    // The anchor lies at the object's origin, so the box shifts against the fractions: lowerRight
    // (1, 1) gives left = -size.x and top = size.y, which puts the right and bottom edges at 0.
    float left = -c.fx * size.x, top = c.fy * size.y;
    EXPECT_NEAR(r.left, left, eps) << int(c.anchor);
    EXPECT_NEAR(r.right, left + size.x, eps) << int(c.anchor);
    EXPECT_NEAR(r.top, top, eps) << int(c.anchor);
    EXPECT_NEAR(r.bottom, top - size.y, eps) << int(c.anchor);
  }
}

TEST_F(TextMeshTest, SizeFollowsCharacterSizeFontSizeAndTransform) {
  // With this anchor corner 0 is the object's origin, so further down it must land exactly on the
  // local position (1, 2, 3).
  text->anchor = TextAnchor::lowerLeft;
  text->fontSize = 40;
  Rect base = quadRect(submitOne());
  Vec2 m = text->measure();
  text->characterSize = 2;
  Rect doubled = quadRect(submitOne());
  EXPECT_NEAR(text->measure().x, 2 * m.x, 1e-4f);
  EXPECT_NEAR(doubled.right - doubled.left, 2 * (base.right - base.left), 0.02f);
  text->characterSize = 1;
  text->fontSize = 80;
  EXPECT_NEAR(text->measure().x, 2 * m.x, 0.02f);
  text->fontSize = 40;
  object->transform().setLocalPosition({1, 2, 3});
  object->transform().setLocalScale({0.5f, 0.5f, 1});
  Quad q = submitOne();
  EXPECT_NEAR(q.corners[0].x, 1, 0.01f);
  EXPECT_NEAR(q.corners[0].y, 2, 0.01f);
  EXPECT_FLOAT_EQ(q.corners[0].z, 3);
  EXPECT_NEAR(q.corners[1].x - q.corners[0].x, 0.5f * (base.right - base.left), 0.01f);
  // advance() is in the same world units.
  EXPECT_NEAR(text->advance(U'W'), glyphAdvance(U'W', 160) / 4.f / 100.f, 1e-4f);
  EXPECT_EQ(text->advance(char32_t(0x10FFFD)), 0.f);
}

TEST_F(TextMeshTest, RasterisesAgainOnlyWhenTheLookChanges) {
  submitOne();
  submitOne();
  EXPECT_EQ(text->rasterizations(), 1);
  text->color = Color(1, 0, 0, 1);
  Quad q = submitOne();
  EXPECT_EQ(text->rasterizations(), 1);  // colour tints the white glyphs
  EXPECT_EQ(q.color, Color(1, 0, 0, 1));
  text->setText("Bye");
  submitOne();
  EXPECT_EQ(text->rasterizations(), 2);
  // Each change gets its own submit, so both are counted separately: 2 becomes 3 here and 4 after
  // the font size.
  text->alignment = TextAlignment::right;
  submitOne();
  text->fontSize = 30;
  submitOne();
  EXPECT_EQ(text->rasterizations(), 4);
  // A small pulse reuses the texture; drawing twice as large needs a sharper one.
  int w = text->texture()->width();
  object->transform().setLocalScale({0.95f, 0.95f, 1});
  submitOne();
  EXPECT_EQ(text->rasterizations(), 4);
  object->transform().setLocalScale({2, 2, 1});
  submitOne();
  EXPECT_EQ(text->rasterizations(), 5);
  // The bound is one and a half times the old width, not double, which leaves room for rounding
  // and margins in the raster.
  EXPECT_GT(text->texture()->width(), w * 3 / 2);
}

TEST_F(TextMeshTest, TextureIsWhiteCoverageRightSideUp) {
  text->setText("T");
  Quad q = submitOne();
  ASSERT_NE(q.texture, nullptr);
  const Texture& t = *q.texture;
  EXPECT_EQ(q.uv[0], Vec2(0, 0));
  EXPECT_EQ(q.uv[2], Vec2(1, 1));
  // The bar of the T is at the top: rows run bottom up in a texture.
  int top = -1, bottom = -1;
  // Counts the texels of a row with more than half coverage; gaps are not included, so this is ink
  // and not span.
  auto width = [&](int y) {
    int n = 0;
    for (int x = 0; x < t.width(); ++x) n += t.getPixel(x, y).a > 128;
    return n;
  };
  // Scanning upwards, the first inked row stays in bottom and the last one seen ends up in top.
  for (int y = 0; y < t.height(); ++y)
    if (width(y) > 0) {
      if (bottom < 0) bottom = y;
      top = y;
    }
  ASSERT_GT(top, bottom);
  // Compares one row in from each end, as the outermost rows may be only partly covered.
  EXPECT_GT(width(top - 1), 2 * width(bottom + 1));
  // Transparent texels must be white too, since the quad's colour supplies the tint and the glyph
  // shape lives in alpha alone.
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      Color32 p = t.getPixel(x, y);
      ASSERT_TRUE(p.r == 255 && p.g == 255 && p.b == 255);
    }
}

TEST_F(TextMeshTest, EmptyTextSubmitsNothing) {
  // Calls submit directly because submitOne() expects exactly one quad.
  text->setText("");
  DrawList list;
  text->submit(list);
  EXPECT_TRUE(list.quads().empty());
  EXPECT_EQ(text->measure(), Vec2(0, 0));
}

}  // namespace
