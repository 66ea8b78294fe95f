// Renders small headless frames and checks their pixels.
#include "gl_fixture.h"

using namespace eng;
using rtest::kBack;
using rtest::kBlue;
using rtest::kGreen;
using rtest::kRed;
using rtest::kWhite;
using rtest::near;
using rtest::solid;

namespace {

// Left half opaque, right half nearly transparent (below the default cutoff of 0.2).
std::shared_ptr<Texture> halfMask() {
  auto t = Texture::create(8, 8);
  t->setSmooth(false);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) t->setPixel(x, y, {255, 255, 255, uint8_t(x < 4 ? 255 : 25)});
  return t;
}

SpriteMask* addMask(World& w, Object* parent, Vec3 pos, float size, std::shared_ptr<Texture> tex) {
  Object* o = w.create("Mask", parent);
  o->transform().setPosition(pos);
  o->transform().setLocalScale({size, size, 1});
  auto* m = o->add<SpriteMask>();
  m->sprite = Sprite::make(tex, float(tex->width()));
  return m;
}

}  // namespace

class RendererTest : public rtest::GlScreen {};

TEST_F(RendererTest, DrawsFarToNearWithHierarchyOrderOnTies) {
  // Left: z decides whatever the creation order; smaller z is nearer.
  quad({-0.9f, 0.5f, -1}, {0.4f, 0.4f}, solid(kGreen));
  quad({-0.9f, 0.5f, 0}, {0.4f, 0.4f}, solid(kRed));
  quad({-0.9f, 0.5f, 0.5f}, {0.4f, 0.4f}, solid(kBlue));
  // Middle: equal z follows the depth-first order of the tree, not creation order: P's child, created
  // last, still comes before P's later sibling Q.
  quad({0, 0.5f, 0}, {0.4f, 0.4f}, solid(kRed), nullptr, "P");
  quad({0, 0.5f, 0}, {0.4f, 0.4f}, solid(kBlue), nullptr, "Q");
  quad({0, 0.5f, 0}, {0.4f, 0.4f}, solid(kGreen), world->find("P"), "P1");
  // Right: a negative sort offset brings a renderer nearer than a smaller z.
  quad({0.9f, 0.5f, -1}, {0.4f, 0.4f}, solid(kRed));
  quad({0.9f, 0.5f, 0}, {0.4f, 0.4f}, solid(kWhite))->sortOffset = -2;
  // Bottom: reordering siblings reorders ties.
  Object* row = world->create("Row");
  quad({0, -0.5f, 0}, {0.4f, 0.4f}, solid(kRed), row, "A");
  quad({0, -0.5f, 0}, {0.4f, 0.4f}, solid(kBlue), row, "B");
  row->findChild("A")->transform().setSiblingIndex(1);

  auto f = frame();
  EXPECT_TRUE(near(atWorld(*f, {-0.9f, 0.5f}), kGreen));
  EXPECT_TRUE(near(atWorld(*f, {0, 0.5f}), kBlue));
  EXPECT_TRUE(near(atWorld(*f, {0.9f, 0.5f}), kWhite));
  EXPECT_TRUE(near(atWorld(*f, {0, -0.5f}), kRed));
}

TEST_F(RendererTest, MaskClipsInsideAndOutsideRenderersOfItsParentsSubtree) {
  auto shape = halfMask();
  // Left: a mask and an inside renderer under P; the mask's right half is below the alpha cutoff.
  Object* p = world->create("P");
  addMask(*world, p, {-0.7f, 0.3f, 0}, 0.8f, shape);
  quad({-0.7f, 0.3f, 0}, {1.2f, 1.2f}, solid(kRed), p)->maskInteraction = MaskInteraction::visibleInsideMask;
  // Right: the same mask with an outside renderer.
  Object* q = world->create("Q");
  addMask(*world, q, {0.7f, 0.3f, 0}, 0.8f, shape);
  quad({0.7f, 0.3f, 0}, {1.2f, 1.2f}, solid(kBlue), q)->maskInteraction = MaskInteraction::visibleOutsideMask;
  // Bottom: an unmasked renderer under P is whole; an inside renderer outside every scope is hidden.
  quad({-0.7f, -0.7f, 0}, {0.3f, 0.3f}, solid(kGreen), p);
  quad({0.7f, -0.7f, 0}, {0.3f, 0.3f}, solid(kWhite))->maskInteraction = MaskInteraction::visibleInsideMask;

  auto f = frame();
  EXPECT_TRUE(near(atWorld(*f, {-0.9f, 0.3f}), kRed)) << "inside the opaque half";
  EXPECT_TRUE(near(atWorld(*f, {-0.5f, 0.3f}), kBack)) << "under the half below the cutoff";
  EXPECT_TRUE(near(atWorld(*f, {-0.7f, 0.8f}), kBack)) << "beyond the mask";
  EXPECT_TRUE(near(atWorld(*f, {0.5f, 0.3f}), kBack)) << "outside renderer under the mask";
  EXPECT_TRUE(near(atWorld(*f, {0.9f, 0.3f}), kBlue)) << "outside renderer under the transparent half";
  EXPECT_TRUE(near(atWorld(*f, {0.7f, 0.8f}), kBlue)) << "outside renderer beyond the mask";
  EXPECT_TRUE(near(atWorld(*f, {-0.7f, -0.7f}), kGreen));
  EXPECT_TRUE(near(atWorld(*f, {0.7f, -0.7f}), kBack));
}

TEST_F(RendererTest, OverlappingMasksDoNotClipEachOthersRenderers) {
  auto square = solid(kWhite);
  // A nail-like mask and a list-like mask overlap on screen; each one's content covers both areas.
  Object* nail = world->create("Nail");
  addMask(*world, nail, {-0.3f, 0, 0}, 0.8f, square);
  quad({0, 0, 0}, {2.f, 1.6f}, solid(kRed), nail)->maskInteraction = MaskInteraction::visibleInsideMask;
  Object* list = world->create("List");
  addMask(*world, list, {0.3f, 0, 0}, 0.8f, square);
  quad({0, 0, -0.1f}, {2.f, 1.6f}, solid(kBlue), list)->maskInteraction = MaskInteraction::visibleInsideMask;
  // Below them, a renderer in two nested scopes shows only where both of their masks are.
  Object* outer = world->create("Outer");
  addMask(*world, outer, {-0.1f, -0.6f, 0}, 0.4f, square);
  Object* inner = world->create("Inner", outer);
  addMask(*world, inner, {0.1f, -0.6f, 0}, 0.4f, square);
  quad({0, -0.6f, -0.2f}, {1.f, 0.4f}, solid(kGreen), inner)->maskInteraction = MaskInteraction::visibleInsideMask;

  auto f = frame();
  EXPECT_TRUE(near(atWorld(*f, {-0.6f, 0.2f}), kRed)) << "nail only";
  EXPECT_TRUE(near(atWorld(*f, {0.6f, 0.2f}), kBlue)) << "list only";
  EXPECT_TRUE(near(atWorld(*f, {0, 0.2f}), kBlue)) << "both: the nearer content";
  EXPECT_TRUE(near(atWorld(*f, {0, 0.6f}), kBack)) << "neither";
  EXPECT_TRUE(near(atWorld(*f, {0, -0.6f}), kGreen)) << "inside both nested masks";
  EXPECT_FALSE(near(atWorld(*f, {-0.25f, -0.6f}), kGreen)) << "inside one nested mask only";
  EXPECT_FALSE(near(atWorld(*f, {0.25f, -0.6f}), kGreen)) << "inside the other nested mask only";
}

TEST_F(RendererTest, MasksApartShareStencilBitsBeyondEight) {
  // Ten nails in a row, each with its own mask and a sticker that only fills its nail: more masks
  // than stencil bits, which works because masks that are apart share bits.
  const Color32 colours[] = {kRed, kGreen, kBlue, kWhite, {255, 255, 0, 255}};
  for (int i = 0; i < 10; ++i) {
    float x = -1.2f + i * 0.26f;
    Object* nail = world->create("Nail");
    addMask(*world, nail, {x, 0, 0}, 0.2f, solid(kWhite));
    quad({x, 0, 0}, {0.24f, 0.6f}, solid(colours[i % 5]), nail)->maskInteraction =
        MaskInteraction::visibleInsideMask;
  }
  auto f = frame();
  EXPECT_EQ(display->renderer()->stats().masks, 10);
  for (int i = 0; i < 10; ++i) {
    float x = -1.2f + i * 0.26f;
    EXPECT_TRUE(near(atWorld(*f, {x, 0}), colours[i % 5])) << "nail " << i;
    EXPECT_TRUE(near(atWorld(*f, {x, 0.2f}), kBack)) << "above nail " << i;
  }
}

TEST_F(RendererTest, NineSliceKeepsBorderSizeWhenStretched) {
  // 16 px with a 4 px red border and a green centre at 16 px per unit: borders are 0.25 units (15 px).
  auto t = solid(kRed, 16, 16);
  for (int y = 4; y < 12; ++y)
    for (int x = 4; x < 12; ++x) t->setPixel(x, y, kGreen);
  auto s = Sprite::make(t, 16);
  s->borderL = s->borderB = s->borderR = s->borderT = 4;
  Object* o = world->create("Panel");
  auto* r = o->add<SpriteRenderer>();
  r->sprite = s;
  r->drawMode = DrawMode::sliced;
  r->size = {2.f, 1.5f};  // screen x 20..140, y 15..105

  auto f = frame();
  struct Probe {
    int x, y;
    Color32 want;
  } probes[] = {
      {27, 60, kRed},   {42, 60, kGreen},  {132, 60, kRed}, {118, 60, kGreen}, {80, 22, kRed},
      {80, 37, kGreen}, {80, 98, kRed},    {80, 83, kGreen}, {27, 22, kRed},   {18, 60, kBack},
  };
  for (const Probe& p : probes) EXPECT_TRUE(near(at(*f, p.x, p.y), p.want)) << p.x << "," << p.y;
}

TEST_F(RendererTest, FlipMirrorsAndRotationAboutYFollowsTheWorldMatrix) {
  auto t = Texture::create(2, 2);
  t->setSmooth(false);
  for (int y = 0; y < 2; ++y) {
    t->setPixel(0, y, kRed);
    t->setPixel(1, y, kBlue);
  }
  auto* flipped = quad({-0.6f, 0.5f, 0}, {0.6f, 0.6f}, t);
  flipped->flipX = true;
  auto* turned = quad({0.6f, -0.3f, 0}, {1.f, 1.f}, t);
  turned->transform().setLocalEuler({0, 60, 0});  // cos 60 = 0.5: half as wide on screen

  auto f = frame();
  EXPECT_TRUE(near(atWorld(*f, {-0.75f, 0.5f}), kBlue));
  EXPECT_TRUE(near(atWorld(*f, {-0.45f, 0.5f}), kRed));
  EXPECT_TRUE(near(atWorld(*f, {0.6f - 0.18f, -0.3f}), kRed));
  EXPECT_TRUE(near(atWorld(*f, {0.6f + 0.18f, -0.3f}), kBlue));
  EXPECT_TRUE(near(atWorld(*f, {0.6f - 0.32f, -0.3f}), kBack));
  EXPECT_TRUE(near(atWorld(*f, {0.6f + 0.32f, -0.3f}), kBack));
}

TEST_F(RendererTest, BatchesQuadsAsFarAsTexturesAllow) {
  std::vector<std::shared_ptr<Texture>> tex;
  for (int i = 0; i < 10; ++i) tex.push_back(solid({uint8_t(30 + 20 * i), 0, 0, 255}));
  struct Case {
    const char* what;
    int textures;  // quads cycle through this many textures in draw order
    int maskedAt;  // index of a renderer clipped by a mask, or -1
    int drawCalls;
  } cases[] = {
      {"one texture", 1, -1, 1},
      {"eight textures fit one batch", 8, -1, 1},
      {"ten textures: a batch per eight quads", 10, -1, 5},
      {"a masked renderer splits its batch", 1, 20, 1 + 3},  // the mask, then before, it, after
  };
  for (const Case& c : cases) {
    world.reset();
    world = std::make_unique<World>();
    Object* cam = world->create("Camera");
    cam->transform().setLocalPosition({0, 0, -10});
    camera = cam->add<Camera>();
    Object* group = world->create("Group");
    if (c.maskedAt >= 0) addMask(*world, group, {0, 0, 0}, 2, solid(kWhite));
    for (int i = 0; i < 40; ++i) {
      auto* r = quad({-1 + i * 0.05f, 0, 0}, {0.04f, 0.1f}, tex[size_t(i % c.textures)], group);
      if (i == c.maskedAt) r->maskInteraction = MaskInteraction::visibleInsideMask;
    }
    auto f = frame();
    EXPECT_EQ(display->renderer()->stats().drawCalls, c.drawCalls) << c.what;
    EXPECT_EQ(display->renderer()->stats().quads, 40 + (c.maskedAt >= 0)) << c.what;
    // Every quad still shows its own texture.
    for (int i = 0; i < 40; i += 7)
      EXPECT_TRUE(near(atWorld(*f, {-1 + i * 0.05f, 0}), tex[size_t(i % c.textures)]->getPixel(0, 0)))
          << c.what << ", quad " << i;
  }

  // Plain-colour quads (no texture) join the batches of textured ones.
  world.reset();
  world = std::make_unique<World>();
  camera = world->create("Camera")->add<Camera>();
  quad({-0.5f, 0, 0}, {0.2f, 0.2f}, tex[3]);
  struct Plain : Renderable {
    void submit(DrawList& out) override {
      Quad q;
      Vec3 p = transform().position();
      q.corners[0] = p + Vec3{-0.1f, -0.1f, 0};
      q.corners[1] = p + Vec3{0.1f, -0.1f, 0};
      q.corners[2] = p + Vec3{0.1f, 0.1f, 0};
      q.corners[3] = p + Vec3{-0.1f, 0.1f, 0};
      q.color = Color(0, 1, 0, 1);
      out.add(q);
    }
  };
  world->create("Plain")->add<Plain>();
  auto f = frame();
  EXPECT_EQ(display->renderer()->stats().drawCalls, 1);
  EXPECT_TRUE(near(atWorld(*f, {0, 0}), kGreen));
  EXPECT_TRUE(near(atWorld(*f, {-0.5f, 0}), tex[3]->getPixel(0, 0)));
}

TEST_F(RendererTest, CamerasRenderInDepthOrderWithTheirLayers) {
  quad({-0.5f, 0, 0}, {0.6f, 0.6f}, solid(kRed));
  auto* ui = quad({0.5f, 0, 0}, {0.6f, 0.6f}, solid(kBlue));
  ui->object().setLayer(5);
  camera->layerMask = 1u << 0;
  Object* o = world->create("Overlay");
  o->transform().setLocalPosition({0, 0, -10});
  auto* overlay = o->add<Camera>();
  overlay->depth = 1;
  overlay->clearColor = false;
  overlay->layerMask = 1u << 5;
  camera->depth = 0;
  // The overlay was found later and would clear everything if it ran first.
  auto f = frame();
  EXPECT_TRUE(near(atWorld(*f, {-0.5f, 0}), kRed));
  EXPECT_TRUE(near(atWorld(*f, {0.5f, 0}), kBlue));
  EXPECT_EQ(display->renderer()->stats().cameras, 2);

  overlay->depth = -1;  // now it draws first and the main camera clears it away
  f = frame();
  EXPECT_TRUE(near(atWorld(*f, {0.5f, 0}), kBack));
}

TEST_F(RendererTest, RenderTargetReadsBackWhatItsCameraDrew) {
  quad({-0.5f, 0, 0}, {1.f, 2.f}, solid(kRed));
  auto target = RenderTarget::create(64, 32);
  camera->target = target;
  camera->background = Color(0, 0, 1, 1);
  camera->render();
  // 64x32 at orthoSize 1: 16 px per unit, x from -2 to 2; the red quad covers x 16..32.
  auto all = target->readPixels();
  ASSERT_TRUE(all);
  EXPECT_EQ(all->width(), 64);
  EXPECT_EQ(all->height(), 32);
  EXPECT_TRUE(near(all->getPixel(16, 16), kRed));
  EXPECT_TRUE(near(all->getPixel(40, 5), kBlue));
  auto part = target->readPixels({16, 0, 16, 8});
  ASSERT_TRUE(part);
  EXPECT_EQ(part->width(), 16);
  EXPECT_EQ(part->height(), 8);
  EXPECT_TRUE(near(part->getPixel(0, 0), kRed));
  EXPECT_TRUE(near(part->getPixel(15, 7), kRed));
  EXPECT_FALSE(target->readPixels({70, 0, 4, 4})) << "outside the target";

  // A translucent background reads back as straight alpha.
  camera->background = Color(1, 0, 0, 0.5f);
  camera->render();
  EXPECT_TRUE(near(target->readPixels()->getPixel(50, 20), {255, 0, 0, 128}));
}

TEST_F(RendererTest, TextureUploadsOnlyItsDirtyRectangle) {
  auto t = solid(kRed);  // 4x4 texels, each 0.2 units on screen
  quad({0, 0, 0}, {0.8f, 0.8f}, t);
  auto f = frame();
  EXPECT_TRUE(near(atWorld(*f, {-0.3f, -0.3f}), kRed));
  EXPECT_FALSE(t->dirty());

  // Texel (0,0) changes behind the texture's back; texel (3,3) is set properly.
  t->data()[0] = 0;
  t->data()[1] = 255;
  t->setPixel(3, 3, kBlue);
  EXPECT_EQ(t->dirtyRect().x, 3);
  f = frame();
  EXPECT_TRUE(near(atWorld(*f, {0.3f, 0.3f}), kBlue)) << "the set pixel shows";
  EXPECT_TRUE(near(atWorld(*f, {-0.3f, -0.3f}), kRed)) << "nothing outside the dirty rectangle was uploaded";

  t->setPixel(2, 1, kWhite);
  t->apply();
  EXPECT_FALSE(t->dirty()) << "apply uploads at once when the texture is on the GPU";
  f = frame();
  EXPECT_TRUE(near(atWorld(*f, {0.1f, -0.1f}), kWhite));
}

TEST_F(RendererTest, TranslucentColourBlendsOverTheBackground) {
  camera->background = Color(0, 0, 1, 1);
  auto* r = quad({0, 0, 0}, {1.f, 1.f}, solid(kWhite));
  r->color = Color(1, 0, 0, 0.5f);
  auto f = frame();
  EXPECT_TRUE(near(atWorld(*f, {0, 0}), {128, 0, 128, 255}));
}

// Height in pixels of the white run in column x.
static int columnHeight(const Texture& t, int x) {
  int n = 0;
  for (int y = 0; y < t.height(); ++y)
    if (t.getPixel(x, y).r > 128) ++n;
  return n;
}

TEST_F(RendererTest, PerspectiveForeshortensASpriteTurnedAboutItsVerticalAxis) {
  struct Case {
    const char* name;
    float distance;  // 0: no perspective
    bool nearEdgeTaller;
  };
  const Case cases[] = {{"orthographic", 0, false}, {"perspective", 1.5f, true}};
  for (const Case& c : cases) {
    world = std::make_unique<World>();
    Object* cam = world->create("Camera");
    cam->transform().setLocalPosition({0, 0, -10});
    camera = cam->add<Camera>();
    camera->background = Color(0, 0, 0, 1);
    Object* head = world->create("Head");
    if (c.distance > 0) head->add<Perspective>()->distance = c.distance;
    SpriteRenderer* r = quad({0, 0, 0}, {1, 1}, solid(kWhite), head);
    // Turned 50 degrees: its right half comes nearer the viewer (smaller z).
    r->object().transform().setLocalEuler({0, 50, 0});
    auto f = frame();
    int left = -1, right = -1;
    for (int x = 0; x < f->width(); ++x)
      if (columnHeight(*f, x) > 0) {
        if (left < 0) left = x;
        right = x;
      }
    ASSERT_GE(left, 0) << c.name;
    int hl = columnHeight(*f, left + 2), hr = columnHeight(*f, right - 2);
    if (c.nearEdgeTaller) {
      EXPECT_GT(hr, hl + 6) << c.name;
      // The picture keeps its middle where the object is.
      EXPECT_TRUE(near(atWorld(*f, {0, 0}), kWhite)) << c.name;
    } else {
      EXPECT_NEAR(hr, hl, 1) << c.name;
      EXPECT_NEAR(right - left + 1, 60 * std::cos(50 * 3.14159265f / 180), 2) << c.name;
    }
  }
}
