// The hand, the enlarged finger and their nails: pictures by shape and client, touch areas, stored
// decor clipped to the nail, the hint sparkle and the slide onto the table.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/hand/c_nail.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/settings.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "scenes/hand_model.h"
#include "tests/game/hand/painter_double.h"
#include "tests/support/headless_screen.h"
#include "tests/support/hand_model_fixture.h"

using namespace salon;
using salon::testing::PainterDouble;

namespace {

// Every pixel has the same colour, and the size in units is px / 100, so 8 pixels make 0.08 units.
eng::SpritePtr solid(eng::Color32 c, int px) {
  auto t = eng::Texture::create(px, px);
  t->fill(c);
  return eng::Sprite::make(t, 100);
}

// Starts with no painter of its own making, so the nails show their blank layers. A test that
// needs stored pictures hooks up a double itself.
class NailTest : public salon::testing::HandModelFixture {
 protected:
  void SetUp() override {
    HandModelFixture::SetUp();
    m->f_Init();
  }
  void TearDown() override {
    // A test may have pointed the model at a painter on its own stack, which is gone by now, so
    // the pointer is cleared before the base teardown can use it.
    m->c_draw = nullptr;
    HandModelFixture::TearDown();
  }
  C_NailHand* nail(int f) { return static_cast<C_NailHand*>(m->c_nailHand[size_t(f)]); }

};

TEST_F(NailTest, TouchAreaOfEveryNailFollowsItsShapesBasePicture) {
  // Shapes revisited and shapes of different heights, in an order that catches a stale size.
  for (int shape : {3, 5, 5, 0, 8, 3, 7}) {
    SCOPED_TRACE(shape);
    ASSERT_TRUE(m->ms_bgNail[size_t(shape)]);
    m->f_SetNailForm(shape);
    eng::Vec2 size = m->ms_bgNail[size_t(shape)]->size();
    for (int f = 0; f < 5; ++f) {
      EXPECT_EQ(nail(f)->mc_collider->size, size);
      // The nail's origin is the middle of its lower edge, so the touch area is moved up by half
      // the height: a picture 0.6 high needs an offset of 0.3.
      EXPECT_EQ(nail(f)->mc_collider->offset, (eng::Vec2{0, size.y / 2}));
    }
    // The enlarged finger takes over the chosen shape when it is activated, and with false it is
    // in place at once, so its position and scale can be read without running frames.
    built.finger->f_Activ(false);
    EXPECT_EQ(built.finger->c_nail->mc_collider->size, size);
    EXPECT_FLOAT_EQ(built.finger->mt_trans->transform().localPosition().y,
                    built.finger->c_info[size_t(shape)].m_pos);
    EXPECT_FLOAT_EQ(built.finger->mt_trans->transform().localScale().x,
                    built.finger->c_info[size_t(shape)].m_scale);
  }
}

TEST_F(NailTest, HandNailShowsItsFingersStoredPictureElseTheBlankLayer) {
  PainterDouble painter;
  m->c_draw = &painter;
  m->f_SetNailForm(4);
  EXPECT_EQ(nail(2)->ms_colorNail->sprite, m->f_GetNail(4, 2));
  // This is the picture the double returns as the stored one. The nail picks it up only when the
  // call below refreshes the hand without changing the shape.
  painter.stored = solid({1, 2, 3, 255}, 4);
  m->f_SetNailForm();
  EXPECT_EQ(nail(2)->ms_colorNail->sprite, painter.stored);
  EXPECT_EQ(nail(2)->f_GetNail(), painter.stored);
}

TEST_F(NailTest, StoredDecorIsRebuiltAndAnEmptyStoreLeavesNone) {
  auto pic = solid({255, 0, 0, 255}, 8);
  std::vector<S_ItemsDecorInfo> white = {S_ItemsDecorInfo({0.1f, 0.2f, -0.003f}, 1.5f, 30, pic, {1, 0, 0, 1})};
  std::vector<S_ItemsDecorInfo> jewels = {S_ItemsDecorInfo({0, 0.3f, -0.004f}, 1, 0, pic, {1, 1, 1, 1}),
                                          S_ItemsDecorInfo({0, 0.1f, -0.005f}, 1, 0, pic, {1, 1, 1, 1})};
  nail(1)->f_SetNailDecor(white, {}, jewels);
  ASSERT_EQ(nail(1)->l_whiteStick.size(), 1u);
  ASSERT_EQ(nail(1)->l_jewelryStick.size(), 2u);
  eng::Object* sticker = nail(1)->l_whiteStick[0];
  EXPECT_EQ(sticker->name(), "Decor");
  EXPECT_EQ(sticker->parent(), &nail(1)->object());
  EXPECT_EQ(sticker->transform().localPosition(), (eng::Vec3{0.1f, 0.2f, -0.003f}));
  // The one scale value applies to x and y, while z stays 1 so that the depth is not stretched.
  EXPECT_EQ(sticker->transform().localScale(), (eng::Vec3{1.5f, 1.5f, 1}));
  EXPECT_FLOAT_EQ(sticker->transform().localEuler().z, 30);
  EXPECT_EQ(sticker->get<eng::SpriteRenderer>()->color, (eng::Color{1, 0, 0, 1}));

  nail(1)->f_SetNailDecor({}, {}, {});
  EXPECT_TRUE(nail(1)->l_whiteStick.empty() && nail(1)->l_jewelryStick.empty());
  // The lists are empty at once, but the destroyed objects leave the nail's children only when a
  // frame has run.
  w.frame(0.02f);
  for (auto* child : nail(1)->object().transform().children()) EXPECT_NE(child->object().name(), "Decor");
}

TEST_F(NailTest, StickersAreCutAtTheNailsOutlineAndJewelsReachOverIt) {
  eng::app::setScreenSize(400, 400);
  testsupport::HeadlessScreen screen(400, 400);
  ASSERT_TRUE(screen.open()) << screen.error;
  eng::Object* cam = w.create("Camera", game);
  cam->transform().setLocalPosition({0, 0, -10});
  cam->add<eng::Camera>()->background = eng::Color::rgb(0x000000);
  built.hand->f_Activ(false);
  eng::Transform& hand = built.hand->mt_trans->transform();
  // Nail 2 in the middle of the screen.
  eng::Vec3 at = nail(2)->object().transform().localPosition();
  // Moving the hand by the opposite of the nail's own position brings nail 2 to the middle of the
  // view. The hand's depth is kept.
  hand.setLocalPosition({-at.x, -at.y, hand.localPosition().z});
  // With the shadow, the skin and the other nails hidden, only the black background is left around
  // nail 2, so a dark pixel beside it means that the sticker was cut.
  built.hand->mt_shadow->setActive(false);
  built.hand->ms_sr->setEnabled(false);
  // Two wide bars across nail 2: a sticker low on the nail and a jewel higher up, both reaching past
  // the outline on each side.
  ASSERT_TRUE(m->ms_bgNail[0]);
  C_NailHand* n = nail(2);
  for (int f : {0, 1, 3, 4}) nail(f)->object().setActive(false);
  eng::Vec2 size = m->ms_bgNail[0]->size();
  auto bar = [&](eng::Color32 c) {
    // At 100 pixels per unit the bar is three nail widths wide and a fifth of the nail's height
    // tall. It reaches 1.5 widths from the middle, while the nail ends at half a width.
    auto t = eng::Texture::create(int(size.x * 300), int(size.y * 20));
    t->fill(c);
    return eng::Sprite::make(t, 100);
  };
  // The bars are centred at 35% and 65% of the height and reach 10% up and down, covering 25 to
  // 45% and 55 to 75%, so they never overlap.
  float low = size.y * 0.35f, high = size.y * 0.65f;
  n->f_SetNailDecor({S_ItemsDecorInfo({0, low, -0.01f}, 1, 0, bar({255, 0, 0, 255}), {1, 1, 1, 1})}, {},
                    {S_ItemsDecorInfo({0, high, -0.01f}, 1, 0, bar({0, 0, 255, 255}), {1, 1, 1, 1})});
  w.frame(0.02f);
  screen.display.renderer()->renderAll(w);
  auto shot = screen.display.readScreen();
  ASSERT_TRUE(shot);
  eng::Camera* camera = cam->get<eng::Camera>();
  auto pixel = [&](eng::Vec3 local) {
    eng::Vec2 s = camera->worldToScreen(n->object().transform().transformPoint(local));
    // Texture rows count from the top and screen points from the bottom, hence the flip.
    return shot->getPixel(int(s.x), shot->height() - 1 - int(s.y));
  };
  float outside = size.x * 0.9f;  // beyond the outline, inside the bars
  EXPECT_GT(pixel({0, low, 0}).r, 200);        // the sticker on the nail
  EXPECT_LT(pixel({outside, low, 0}).r, 60);   // cut at the outline
  EXPECT_LT(pixel({-outside, low, 0}).r, 60);
  EXPECT_GT(pixel({0, high, 0}).b, 200);       // the jewel on the nail
  EXPECT_GT(pixel({outside, high, 0}).b, 200);  // and over its edge
  EXPECT_GT(pixel({-outside, high, 0}).b, 200);
  shot->savePng(std::string(NS_BINARY_DIR) + "/nail_mask.png");
}

TEST_F(NailTest, HintSparkleRunsOnlyWhileSwitchedOn) {
  built.hand->f_Activ(false);
  m->f_SetActiveChoiseFinger(true, true);
  run(0.6f);
  for (int f = 0; f < 5; ++f) {
    EXPECT_GT(nail(f)->mp_particle->particleCount(), 0) << f;
    EXPECT_TRUE(nail(f)->mc_collider->enabled()) << f;
  }
  m->f_SetActiveChoiseFinger(false, false);
  // Switching off does not have to remove sparks already in flight, so the run is long enough for
  // them to die out before the count is taken. The touch areas go on and off with the same call.
  run(1.5f);
  for (int f = 0; f < 5; ++f) {
    EXPECT_EQ(nail(f)->mp_particle->particleCount(), 0) << f;
    EXPECT_FALSE(nail(f)->mc_collider->enabled()) << f;
  }
}

TEST_F(NailTest, HandRisesPastItsRestingPlaceAndSettles) {
  m->m_idCharacter = 2;
  // The resting height is set here so that the numbers below follow from it: the hand starts at
  // -3, rises to -0.8, which is 0.2 too far, and comes back to -1.
  built.hand->m_donePos = -1;
  built.hand->f_Activ(true);
  EXPECT_EQ(built.hand->ms_sr->sprite, m->ms_hand[2]);
  EXPECT_FLOAT_EQ(built.hand->mt_trans->transform().localPosition().y, -3);
  EXPECT_FLOAT_EQ(built.hand->mt_shadow->transform().localPosition().x, 0.1f);
  float top = -3;
  // Sixty frames of 0.02 s make 1.2 s, enough for the whole slide. The highest point is tracked in
  // every frame because the overshoot can no longer be seen in the final position.
  for (int i = 0; i < 60; ++i) {
    w.frame(0.02f);
    top = std::max(top, built.hand->mt_trans->transform().localPosition().y);
  }
  EXPECT_NEAR(top, -0.8f, 0.02f);
  EXPECT_FLOAT_EQ(built.hand->mt_trans->transform().localPosition().y, -1);
  EXPECT_NEAR(built.hand->mt_shadow->transform().localPosition().x, 0.02f, 1e-4f);

  built.finger->f_Activ(false);
  EXPECT_EQ(built.finger->ms_sr->sprite, built.finger->ms_sprite[2]);
  EXPECT_EQ(built.finger->c_nail->ms_colorNail->sprite, m->f_GetNail(m->m_idForm, m->m_idFinger));
}

TEST_F(NailTest, EveryClientsHandShowsItsNailsInFrontOfTheFingers) {
  eng::app::setScreenSize(640, 480);
  testsupport::HeadlessScreen screen(640, 480);
  ASSERT_TRUE(screen.open()) << screen.error;
  eng::Object* cam = w.create("Camera", game);
  cam->transform().setLocalPosition({0, 0, -10});
  eng::Camera* camera = cam->add<eng::Camera>();
  m->f_SetNailForm(4);
  for (int c = 0; c < int(m->ms_hand.size()); ++c) {
    SCOPED_TRACE(c);
    m->m_idCharacter = c;
    // The client's hand picture is taken over on activation, so this call follows each change of
    // m_idCharacter. With false there is no slide, and one frame is enough before drawing.
    built.hand->f_Activ(false);
    w.frame(0.02f);
    screen.display.renderer()->renderAll(w);
    auto shot = screen.display.readScreen();
    ASSERT_TRUE(shot);
    shot->savePng(std::string(NS_BINARY_DIR) + "/hand_" + std::to_string(c) + ".png");
    for (int f = 0; f < 5; ++f) {
      // The middle of the nail shows the nail's own light base, not the skin under it.
      eng::Vec2 size = m->ms_bgNail[4]->size();
      eng::Vec2 s = camera->worldToScreen(nail(f)->object().transform().transformPoint({0, size.y * 0.4f, 0}));
      // Checked before the pixel is read, so a nail placed off screen is reported as such and not
      // as a wrong colour.
      ASSERT_TRUE(s.x >= 0 && s.y >= 0 && s.x < 640 && s.y < 480) << "nail " << f << " off screen";
      eng::Color32 p = shot->getPixel(int(s.x), shot->height() - 1 - int(s.y));
      // The three channels add up to 765 at most, so more than 600 means an average above 200 per
      // channel.
      EXPECT_GT(int(p.r) + p.g + p.b, 600) << "nail " << f;
    }
  }
}

}  // namespace
