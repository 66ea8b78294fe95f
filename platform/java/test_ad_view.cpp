/*
 * Draws test ads from coloured quads and text on a layer of their own, and turns time and touches
 * into callbacks. show makes sure the camera exists, creates the view and builds its parts; update
 * then advances the countdown, closes the ad when its time is up and passes new touches to tap.
 * Layout and hit tests share one coordinate system: y runs from -1 to 1 and x from -aspect to
 * aspect, relative to the view's origin.
 */
#include "platform/java/test_ad_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/app/app.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace eng {
namespace {

// Far from every scene, so other cameras (whatever their layer masks) never see the test ads.
constexpr Vec3 kOrigin{1000, 0, 0};
constexpr const char* kCameraName = "[test ads camera]";
constexpr const char* kViewName = "[test ad]";
// Raised in show and lowered in onDestroy, so a removed view counts until its object is really
// destroyed.
int g_count = 0;

SpritePtr whiteSprite() {
  static SpritePtr s = [] {
    auto tex = Texture::create(4, 4);
    tex->fill({255, 255, 255, 255});
    return Sprite::make(tex, 4);  // one world unit square
  }();
  return s;
}

void ensureCamera(World& w) {
  if (w.find(kCameraName)) return;
  Object* o = w.create(kCameraName);
  o->keepOnLoad();
  o->transform().setPosition(kOrigin);
  auto* cam = o->add<Camera>();
  cam->orthoSize = 1;
  cam->depth = TestAdView::kCameraDepth;
  cam->layerMask = 1u << TestAdView::kLayer;
  // Keeps what the cameras below have drawn, so the scene stays visible around a banner and
  // through the translucent backdrop.
  cam->clearColor = false;
}

// The sprite is one unit square, so the scale is the size in world units. The layouts order parts
// by z from back to front, from the backdrop at 1.0 to the close mark at 0.1.
Object* quad(Object* parent, const char* name, Vec2 center, Vec2 size, Color color, float z) {
  Object* o = parent->world().create(name, parent);
  o->transform().setLocalPosition({center.x, center.y, z});
  o->transform().setLocalScale({size.x, size.y, 1});
  auto* r = o->add<SpriteRenderer>();
  r->sprite = whiteSprite();
  r->color = color;
  return o;
}

Object* label(Object* parent, const char* name, const std::string& text, Vec2 pos, int fontSize, Color color,
              float z) {
  Object* o = parent->world().create(name, parent);
  o->transform().setLocalPosition({pos.x, pos.y, z});
  auto* t = o->add<TextMesh>();
  t->fontSize = fontSize;
  t->color = color;
  t->setText(text);
  return o;
}

float aspect() {
  app::ScreenSize s = app::screenSize();
  return s.width > 0 && s.height > 0 ? float(s.width) / float(s.height) : 16.f / 9.f;
}

const Color kInk = Color::rgb(0x5A3D6B);
const Color kWhite{1, 1, 1, 1};

}  // namespace

TestAdView* TestAdView::show(const AdSetup& setup) {
  World& w = eng::world();
  ensureCamera(w);
  Object* o = w.create(kViewName);
  o->keepOnLoad();
  o->transform().setPosition(kOrigin);
  auto* v = o->add<TestAdView>();
  v->setup_ = setup;
  v->build();
  // Done after build, so that the children exist and get the layer the ad camera draws.
  o->setLayer(kLayer, true);
  ++g_count;
  return v;
}

int TestAdView::count() { return g_count; }

void TestAdView::onDestroy() {
  --g_count;
  // Moved out first, so the callback runs at most once.
  if (auto gone = std::move(onGone)) gone();
}

void TestAdView::build() {
  Object* root = &object();
  float a = aspect();
  if (setup_.kind == Kind::banner) {
    layoutBanner();
    return;
  }
  const bool reward = setup_.kind == Kind::reward;
  quad(root, "backdrop", {0, 0}, {2 * a + 0.2f, 2.2f}, {0.17f, 0.11f, 0.22f, 0.88f}, 1.0f);
  // 86% of the view width, at most 2.4 units: a 16:9 screen would give 3.06 and gets 2.4, a 9:16
  // screen gets about 0.97.
  float pw = std::min(2 * a * 0.86f, 2.4f), ph = 1.5f;
  quad(root, "outline", {0, 0}, {pw + 0.03f, ph + 0.03f}, Color::rgb(0x9E7FB8), 0.6f);
  quad(root, "panel", {0, 0}, {pw, ph}, Color::rgb(0xF3E4FA), 0.5f);
  float headerH = 0.28f, headerY = ph / 2 - headerH / 2;
  quad(root, "header", {0, headerY}, {pw, headerH}, Color::rgb(0x9B5CF0), 0.4f);
  label(root, "title", reward ? "TEST AD · REWARDED" : "TEST AD", {0, headerY}, 15, kWhite, 0.3f);
  label(root, "network", setup_.network + (reward ? " rewarded video" : " interstitial"), {0, 0.2f}, 11, kInk, 0.3f);
  label(root, "note", "Stand-in for the ad network on the desktop build", {0, -0.05f}, 7, kInk, 0.3f);
  if (reward) countdown_ = label(root, "countdown", "", {0, -0.4f}, 9, Color::rgb(0x9B5CF0), 0.3f);
  float b = 0.2f;
  halfSize_ = {b / 2, b / 2};
  closeButton_ = quad(root, "close", {pw / 2 - b / 2 - 0.04f, headerY}, {b, b}, Color::rgb(0xFF5C93), 0.2f);
  label(root, "closeMark", "×", {pw / 2 - b / 2 - 0.04f, headerY}, 16, kWhite, 0.1f);
}

void TestAdView::layoutBanner() {
  Object* root = &object();
  // The loop walks a copy because destroying a child changes the list. The old parts must go at
  // once, or they would be drawn along with the new ones.
  for (Transform* c : std::vector<Transform*>(root->transform().children())) world().destroyNow(&c->object());
  float a = aspect();
  int screenH = std::max(1, app::screenSize().height);
  // Without a given height the banner takes 8% of the screen: 1080 pixels give 86, which is a
  // height of about 0.16 units.
  int px = setup_.bannerHeightPx > 0 ? setup_.bannerHeightPx : int(screenH * 0.08f);
  float h = 2.f * float(px) / float(screenH);
  // 0, 2 and 3 mean the top, the rest the bottom. The strip spans the whole width, so left and
  // right corners look the same.
  bool top = setup_.gravity == 0 || setup_.gravity == 2 || setup_.gravity == 3;
  float y = top ? 1 - h / 2 : -1 + h / 2;
  halfSize_ = {a, h / 2};
  quad(root, "strip", {0, y}, {2 * a, h}, Color::rgb(0x3F8CFF), 0.5f);
  quad(root, "badge", {-a + h * 0.55f, y}, {h * 0.8f, h * 0.6f}, Color::rgb(0xFFB21E), 0.4f);
  int font = std::max(4, int(h * 100 * 0.3f));
  label(root, "badgeText", "AD", {-a + h * 0.55f, y}, font, kWhite, 0.3f);
  label(root, "text", "Test banner · " + setup_.network, {0, y}, std::max(4, int(h * 100 * 0.38f)), kWhite, 0.3f);
  // Needed here as well as in show, because setGravity replaces the children later.
  root->setLayer(kLayer, true);
  closeButton_ = nullptr;
  // The banner's hit area is the strip itself.
  countdown_ = nullptr;
  bannerY_ = y;
}

void TestAdView::setGravity(int gravity) {
  if (setup_.kind != Kind::banner || gravity < 0 || gravity > 5) return;
  setup_.gravity = gravity;
  layoutBanner();
}

void TestAdView::setVisible(bool visible) { object().setActive(visible); }

void TestAdView::remove() {
  // Set first, so that tap and update ignore the view until its object is destroyed. onGone is
  // kept, as holders must still learn of the destruction.
  closed_ = true;
  onClick = nullptr;
  onClose = nullptr;
  object().destroy();
}

Vec2 TestAdView::toWorld(Vec2 px) const {
  app::ScreenSize s = app::screenSize();
  float w = float(std::max(1, s.width)), h = float(std::max(1, s.height));
  // Pixel y runs downwards and is flipped: on 1920x1080, (960, 0) becomes (0, 1) and (1920, 1080)
  // becomes about (1.78, -1).
  return {(px.x / w * 2 - 1) * aspect(), 1 - px.y / h * 2};
}

bool TestAdView::tap(Vec2 screenPx) {
  if (closed_ || !object().activeInHierarchy()) return false;
  Vec2 p = toWorld(screenPx);
  if (setup_.kind == Kind::banner) {
    if (std::abs(p.y - bannerY_) > halfSize_.y || std::abs(p.x) > halfSize_.x) return false;
    if (onClick) onClick();
    return true;
  }
  Vec3 c = closeButton_->transform().localPosition();
  if (std::abs(p.x - c.x) <= halfSize_.x && std::abs(p.y - c.y) <= halfSize_.y) close();
  return true;  // a full-screen ad takes every tap
}

void TestAdView::close() {
  if (closed_) return;
  bool e = earned();
  // The callback is taken out before remove clears it, and called last, when the view already
  // counts as closed.
  auto cb = std::move(onClose);
  remove();
  if (cb) cb(e);
}

void TestAdView::update() {
  if (closed_) return;
  if (setup_.kind != Kind::banner) {
    shownFor_ += time().dt();
    if (countdown_) {
      auto* t = countdown_->get<TextMesh>();
      // The 0.999 rounds up to whole seconds: with a reward after 3 s, 0.5 s shown gives "3" and
      // 2.5 s gives "1". The text is set only when it changes.
      std::string text = earned() ? "Reward earned: close the ad"
                                  : "Reward in " + std::to_string(int(setup_.rewardAfter - shownFor_ + 0.999)) + " s";
      if (t->text() != text) t->setText(text);
    }
    if (setup_.closeAfter > 0 && shownFor_ >= setup_.closeAfter) {
      close();
      return;
    }
  }
  // Stops at the first touch that hits, so two fingers in one frame give one click.
  for (const Touch& t : input().touches())
    if (t.phase == TouchPhase::began && tap(t.position)) break;
}

}  // namespace eng
