#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

using namespace eng;
using namespace eng::physics;

namespace {

class Physics : public ::testing::Test {
 protected:
  BoxCollider2D* box(const std::string& name, Vec3 pos, Vec2 size = {1, 1}, Object* parent = nullptr) {
    Object* o = w.create(name, parent);
    o->transform().setLocalPosition(pos);
    auto* c = o->add<BoxCollider2D>();
    c->size = size;
    return c;
  }
  static std::vector<std::string> names(const std::vector<BoxCollider2D*>& v) {
    std::vector<std::string> out;
    for (auto* c : v) out.push_back(c->object().name());
    return out;
  }
  World w;
};

TEST_F(Physics, OverlapListsHitsNearestTheCameraFirst) {
  box("back", {0, 0, 2});
  box("front", {0.2f, 0, -1});
  box("middle", {0, 0.2f, 0});
  box("elsewhere", {5, 5, -3});
  EXPECT_EQ(names(overlapPointAll({0.1f, 0.1f})), (std::vector<std::string>{"front", "middle", "back"}));
  EXPECT_EQ(overlapPoint({0.1f, 0.1f})->object().name(), "front");
  EXPECT_EQ(overlapPoint({3, 3}), nullptr);
  // A zero-length ray is the same query.
  Hit2D h = raycast({0.1f, 0.1f}, {0, 0});
  ASSERT_TRUE(h);
  EXPECT_EQ(h.collider->object().name(), "front");
  EXPECT_EQ(raycastAll({0.1f, 0.1f}, {1, 0}, 0).size(), 3u);
}

TEST_F(Physics, EqualDepthGoesToTheObjectDrawnOnTop) {
  Object* parent = w.create("parent");
  box("first", {0, 0, 0}, {1, 1}, parent);
  box("root", {0, 0, 0});
  box("second", {0, 0, 0}, {1, 1}, parent);
  // Hierarchy order: parent/first, parent/second, root; the last one is drawn last, on top.
  EXPECT_EQ(names(overlapPointAll({0, 0})), (std::vector<std::string>{"root", "second", "first"}));
}

TEST_F(Physics, OnlyEnabledCollidersOnActiveObjectsAnswer) {
  auto* disabled = box("disabled", {0, 0, -3});
  auto* hidden = box("hidden", {0, 0, -2});
  Object* parent = w.create("parent");
  box("child", {0, 0, -1}, {1, 1}, parent);
  auto* doomed = box("doomed", {0, 0, -0.5f});
  box("plain", {0, 0, 0});
  disabled->setEnabled(false);
  hidden->object().setActive(false);
  parent->setActive(false);
  doomed->object().destroy();  // pending until the end of the frame, already gone for hit tests
  EXPECT_EQ(names(overlapPointAll({0, 0})), (std::vector<std::string>{"plain"}));
  disabled->setEnabled(true);
  parent->setActive(true);
  w.frame(0);
  EXPECT_EQ(names(overlapPointAll({0, 0})), (std::vector<std::string>{"disabled", "child", "plain"}));
}

TEST_F(Physics, RotatedScaledAndOffsetBoxesHitWhereTheyAre) {
  // A 2 x 0.2 bar turned by 45 degrees: its ends are near the diagonal, far from the axes.
  auto* bar = box("bar", {0, 0, 0}, {2, 0.2f});
  bar->transform().setLocalEuler({0, 0, 45});
  EXPECT_TRUE(bar->overlapPoint({0.6f, 0.6f}));
  EXPECT_FALSE(bar->overlapPoint({0.9f, 0}));
  EXPECT_FALSE(bar->overlapPoint({-0.6f, 0.6f}));

  // Under a parent scaled (2, 0.5) and moved: local box 1 x 1 offset (1, 0) covers x 3..5, y -0.25..0.25.
  Object* parent = w.create("scaled");
  parent->transform().setLocalPosition({2, 0, 0});
  parent->transform().setLocalScale({2, 0.5f, 1});
  auto* c = box("child", {0, 0, 0}, {1, 1}, parent);
  c->offset = {1, 0};
  struct Probe {
    Vec2 p;
    bool in;
  };
  for (Probe pr : {Probe{{3.1f, 0}, true}, Probe{{4.9f, 0.2f}, true}, Probe{{2.9f, 0}, false},
                   Probe{{4, 0.3f}, false}, Probe{{5.1f, 0}, false}})
    EXPECT_EQ(c->overlapPoint(pr.p), pr.in) << pr.p.x << "," << pr.p.y;
  // Rotation about y (a card turned in depth) narrows the projected box.
  auto* card = box("card", {10, 0, 0}, {2, 1});
  card->transform().setLocalEuler({0, 60, 0});
  EXPECT_TRUE(card->overlapPoint({10.45f, 0}));
  EXPECT_FALSE(card->overlapPoint({10.55f, 0}));
}

TEST_F(Physics, LayerMaskFiltersByTheObjectsLayer) {
  box("ui", {0, 0, -1})->object().setLayer(5);
  box("game", {0, 0, 0});
  EXPECT_EQ(names(overlapPointAll({0, 0}, 1u << 5)), (std::vector<std::string>{"ui"}));
  EXPECT_EQ(names(overlapPointAll({0, 0}, ~(1u << 5))), (std::vector<std::string>{"game"}));
  EXPECT_EQ(overlapPoint({0, 0}, 0), nullptr);
}

TEST_F(Physics, RaysHitByDistanceWithinTheirLength) {
  box("near", {2, 0, 5});
  box("far", {6, 0, -5});
  auto hits = raycastAll({0, 0}, {2, 0});  // direction need not be unit length
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->object().name(), "near");
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4f);
  EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);
  EXPECT_EQ(raycastAll({0, 0}, {1, 0}, 3).size(), 1u);
  EXPECT_FALSE(raycast({0, 0}, {0, 1}, 100));
  EXPECT_FALSE(raycast({0, 0}, {-1, 0}));  // the boxes lie behind
  // Starting inside a box hits it at distance 0.
  Hit2D in = raycast({2, 0.3f}, {1, 0});
  EXPECT_EQ(in.collider->object().name(), "near");
  EXPECT_EQ(in.distance, 0);
}

TEST(QuadRay, RotatedQuadGivesTheTextureCoordinateUnderTheRay) {
  // A 2 x 1 quad centred at (1, 0.5, 3), turned 40 degrees about z and 30 about y.
  Mat4 m = Mat4::trs({1, 0.5f, 3}, {0, 30, 40}, {1, 1, 1});
  Vec3 c[4] = {m.transformPoint({-1, -0.5f, 0}), m.transformPoint({1, -0.5f, 0}), m.transformPoint({1, 0.5f, 0}),
               m.transformPoint({-1, 0.5f, 0})};
  struct Case {
    Vec2 quad;  // expected position across the quad
  };
  for (Case k : {Case{{0.25f, 0.75f}}, Case{{0.9f, 0.1f}}, Case{{0.5f, 0.5f}}}) {
    Vec3 target = m.transformPoint({-1 + 2 * k.quad.x, -0.5f + k.quad.y, 0});
    Ray ray{{target.x, target.y, -50}, {0, 0, 1}};
    auto h = raycastQuad(ray, c);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->quad.x, k.quad.x, 1e-4f);
    EXPECT_NEAR(h->quad.y, k.quad.y, 1e-4f);
    EXPECT_NEAR(h->point.z, target.z, 1e-4f);
    EXPECT_NEAR(h->distance, target.z + 50, 1e-3f);
  }
  // Outside the quad, behind the origin, or parallel to it: no hit.
  Vec3 outside = m.transformPoint({1.2f, 0, 0});
  EXPECT_FALSE(raycastQuad({{outside.x, outside.y, -50}, {0, 0, 1}}, c));
  Vec3 centre = m.transformPoint({0, 0, 0});
  EXPECT_FALSE(raycastQuad({{centre.x, centre.y, 50}, {0, 0, 1}}, c));
  Vec3 flat[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  EXPECT_FALSE(raycastQuad({{0.5f, 0.5f, 0}, {1, 0, 0}}, flat));
}

TEST(QuadRay, ScreenPixelOntoASpriteGivesItsTextureCoordinate) {
  app::setScreenSize(800, 600);
  World w;
  auto* cam = w.create("Camera")->add<Camera>();
  cam->transform().setLocalPosition({0.3f, -0.2f, 0});
  // The sprite is the middle of its texture: 32 x 16 pixels from (16, 8), 2 x 1 units.
  auto tex = Texture::create(64, 32);
  auto sprite = Sprite::make(tex, 16);
  sprite->rect = {16, 8, 32, 16};
  Object* o = w.create("nail");
  o->transform().setLocalPosition({0.2f, 0.1f, 2});
  o->transform().setLocalEuler({0, 35, 30});
  o->transform().setLocalScale({0.6f, 0.8f, 1});
  auto* r = o->add<SpriteRenderer>();
  r->sprite = sprite;
  for (bool flip : {false, true}) {
    r->flipX = flip;
    Vec3 c[4];
    r->worldCorners(c);
    Vec3 target = c[0] + (c[1] - c[0]) * 0.25f + (c[3] - c[0]) * 0.75f;
    Ray ray = screenPointToRay(*cam, cam->worldToScreen(target));
    EXPECT_EQ(ray.direction, Vec3(0, 0, 1));
    EXPECT_LT(ray.origin.z, 2);  // starts in front of everything the camera shows
    QuadHit hit;
    auto uv = raycastQuad(ray, *r, &hit);
    ASSERT_TRUE(uv);
    EXPECT_NEAR(uv->x, flip ? 40 / 64.f : 24 / 64.f, 1e-3f);
    EXPECT_NEAR(uv->y, 20 / 32.f, 1e-3f);
    EXPECT_NEAR(hit.point.z, target.z, 1e-3f);
  }
  Vec3 c[4];
  r->worldCorners(c);
  Vec3 beyond = c[1] + (c[1] - c[0]) * 0.05f;
  EXPECT_FALSE(raycastQuad(screenPointToRay(*cam, cam->worldToScreen(beyond)), *r));
  r->sprite = nullptr;
  EXPECT_FALSE(raycastQuad(screenPointToRay(*cam, {400, 300}), *r));
}

}  // namespace
