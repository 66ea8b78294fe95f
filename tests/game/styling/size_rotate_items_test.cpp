// The size-and-rotation panel of the sticker and jewel tabs: its knobs' travel and what they set on the
// item under edit, and the panel hiding itself after five seconds without use.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "game/hand/c_character_controller.h"
#include "game/hand/c_hand.h"
#include "game/hand/c_items_decor_finger.h"
#include "game/hand/c_nail.h"
#include "game/styling/c_size_rotate_items.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/touch_replay.h"
#include "platform/io/settings.h"
#include "platform/render/camera.h"
#include "scenes/game_scene.h"
#include "scenes/hand_model.h"
#include "scenes/items_panel.h"
#include "tests/game/flow/service_double.h"
#include "tests/support/hand_model_fixture.h"

using namespace salon;
using salon::testing::ServiceDouble;

namespace {

class SizeRotateItemsTest : public salon::testing::HandModelFixture {
 protected:
  void SetUp() override {
    HandModelFixture::SetUp();
    panel = scenes::buildItemsPanel(w, game, {0.8f, 0.25f, -1.5f}, m);
    for (int i = 0; i < 3; ++i) m->c_items[1].ms_sprite.push_back(eng::Sprite::make(eng::Texture::create(20, 20), 100));
    m->f_Init();
    built.finger->f_Activ(false);
    m->f_SetWorkFinger();
    m->f_ActivItemsCollider(E_GroupPanel::colorStick);
    w.frame(0.02f);
  }
  // What the work level does on a list press.
  C_ItemsDecorFinger* press(int id) {
    panel->f_Activ(true);
    m->f_SetItems(id);
    return m->c_items[1].c_usedItems;
  }
  C_ButtonSizeFrameItems* knob(int i) { return panel->c_button[size_t(i)]; }
  void dragBy(C_ButtonSizeFrameItems* k, eng::Vec2 by) { k->f_Drag(k->transform().position().xy() + by); }
  bool knobsShown() { return knob(0)->object().activeSelf() && knob(1)->object().activeSelf(); }

  C_SizeRotateItems* panel = nullptr;
};

TEST_F(SizeRotateItemsTest, KnobsFollowTheirAxisAndStopAtTheEndsOfTheirSliders) {
  struct Case {
    const char* name;
    int knob;
    eng::Vec2 by;   // finger movement in world units, from the knob's place
    float x;        // knob local x afterwards
    float scale, rotation;
  } cases[] = {
      {"size up past the end", 0, {0, 3}, 0.4f, 1.6f, 0},
      {"size down past the end", 0, {0, -3}, -0.4f, 0.5f, 0},
      {"size up a little", 0, {0, 0.2f}, 0.2f, 1.3f, 0},
      {"size: a sideways move does not count", 0, {0.3f, 0}, 0, 1, 0},
      {"rotation right past the end: clockwise", 1, {3, 0}, 0.4f, 1, -180},
      {"rotation left past the end", 1, {-3, 0}, -0.4f, 1, 180},
      {"rotation left a little", 1, {-0.2f, 0}, -0.2f, 1, 90},
      {"rotation: an upward move does not count", 1, {0, 0.3f}, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    C_ItemsDecorFinger* item = press(0);
    EXPECT_NEAR(knob(0)->transform().localPosition().x, 0, 1e-5f);  // a new item: scale 1, rotation 0
    EXPECT_NEAR(knob(1)->transform().localPosition().x, 0, 1e-5f);
    dragBy(knob(c.knob), c.by);
    eng::Vec3 p = knob(c.knob)->transform().localPosition();
    EXPECT_NEAR(p.x, c.x, 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 0);
    EXPECT_FLOAT_EQ(p.z, -0.01f);
    EXPECT_NEAR(item->scale(), c.scale, 1e-4f);
    EXPECT_NEAR(item->rotation(), c.rotation, 1e-2f);
  }
}

TEST_F(SizeRotateItemsTest, KnobPlacesAndValuesAreInversesOverTheWholeTravel) {
  for (float x = -0.4f; x <= 0.4f + 1e-6f; x += 0.05f) {
    SCOPED_TRACE(x);
    EXPECT_NEAR(panel->ac_scalePos.evaluate(panel->ac_scale.evaluate(x)), x, 1e-5f);
    EXPECT_NEAR(panel->ac_rotatePos.evaluate(panel->ac_rotate.evaluate(x)), x, 1e-5f);
  }
  EXPECT_FLOAT_EQ(panel->ac_scale.evaluate(0), 1);
  EXPECT_FLOAT_EQ(panel->ac_rotate.evaluate(0), 0);
  // Beyond the limits the knob stays at its end.
  panel->f_SetStartWork(5, 400);
  EXPECT_FLOAT_EQ(knob(0)->transform().localPosition().x, 0.4f);
  EXPECT_FLOAT_EQ(knob(1)->transform().localPosition().x, -0.4f);
}

TEST_F(SizeRotateItemsTest, ThePanelHidesFiveSecondsAfterItWasLastUsed) {
  struct Case {
    const char* name;
    std::function<void(C_ItemsDecorFinger*)> use;
  } cases[] = {
      {"knob moved", [this](C_ItemsDecorFinger*) { dragBy(knob(0), {0, 0.1f}); }},
      {"item touched",
       [](C_ItemsDecorFinger* item) {
         eng::Vec2 at = item->trans().position().xy();
         item->f_Down(at);
         item->f_Up(at);
       }},
      {"list pressed", [this](C_ItemsDecorFinger*) { press(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    C_ItemsDecorFinger* item = press(0);
    run(4);
    ASSERT_TRUE(panel->object().activeSelf());
    EXPECT_FLOAT_EQ(panel->ms_frame[0]->color.a, 1);
    c.use(item);
    run(4.7f);
    EXPECT_TRUE(panel->object().activeSelf());
    EXPECT_TRUE(knobsShown());
    EXPECT_FLOAT_EQ(panel->ms_frame[1]->color.a, 1);
    run(1.2f);  // five seconds after the use (or after its fade-in), and the third of a second of the fade
    EXPECT_FALSE(panel->object().activeSelf());
    EXPECT_FALSE(knob(0)->object().activeSelf() || knob(1)->object().activeSelf());
    EXPECT_FLOAT_EQ(panel->ms_frame[0]->color.a, 0);
  }
}

TEST_F(SizeRotateItemsTest, ShownAgainWhileFadingOutThePanelComesBackWithBothKnobs) {
  press(0);
  run(5.45f);  // five seconds after the fade-in: the fade-out has begun
  ASSERT_TRUE(panel->object().activeSelf());
  ASSERT_LT(panel->ms_frame[0]->color.a, 1);
  press(1);
  run(1);
  EXPECT_TRUE(panel->object().activeSelf());
  EXPECT_TRUE(knobsShown());
  EXPECT_FLOAT_EQ(knob(0)->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(panel->ms_frame[0]->color.a, 1);
  // Hiding a hidden panel does nothing.
  panel->f_Init();
  panel->f_Activ(false);
  run(0.5f);
  EXPECT_FALSE(panel->object().activeSelf());
}

// The same through the game's touch controller: the touch reaches the item over the nail, and the knob.
class DecorTouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::app::setScreenSize(1280, 720);
    eng::openSettings("");
    eng::input().reset();
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    w.setFixedDt(0.02f);
    w.onInput = [this] { eng::input().beginFrame(w.time().frame()); };
    svc.created = true;
    scenes::buildGame(w);
    // The start level's opening ends by unlocking input, which would forget a touch in progress.
    for (int i = 0; i < 150; ++i) w.frame(0.02f);
    m = C_CharacterController::_get;
    ASSERT_TRUE(m);
    panel = scenes::buildItemsPanel(w, w.find("Game"), {0.8f, 0.25f, -1.5f}, m);
    // The work level's own panel waits hidden with its level; this shown one takes its place.
    C_SizeRotateItems::_get = panel;
    scenes::fillDecorPictures(m);
    auto* finger = w.find("Game/Finger")->get<C_Finger>();
    ASSERT_TRUE(finger);
    finger->f_Activ(false);
    m->f_SetWorkFinger();
    m->f_ActivItemsCollider(E_GroupPanel::colorStick);
    C_TouchController::f_DoneTouch(true);
    w.frame(0.02f);
  }
  void TearDown() override {
    eng::input().reset();
    eng::setLogSink({});
  }
  // A finger down at `from`, moved to `to` over five frames and lifted, through the input replay.
  void drag(eng::Vec2 from, eng::Vec2 to) {
    eng::Camera* cam = C_UI::f_GetCamera();
    std::ostringstream lines;
    uint64_t f = w.time().frame() + 1;
    auto at = [&](const char* phase, uint64_t frame, eng::Vec2 p) {
      eng::Vec2 s = cam->worldToScreen({p.x, p.y, 0});
      lines << frame << " 0 " << phase << " " << s.x << " " << s.y << "\n";
    };
    at("began", f, from);
    for (int i = 1; i <= 5; ++i) at("moved", f + uint64_t(i), from + (to - from) * (float(i) / 5));
    at("ended", f + 6, to);
    std::string err;
    auto replay = eng::TouchReplay::parse(lines.str(), "drag", err);
    ASSERT_TRUE(replay) << err;
    eng::input().setReplay(std::make_shared<eng::TouchReplay>(*replay));
    for (int n = 0; n < 9; ++n) w.frame(0.02f);
  }
  void run(float s) {
    for (int i = 0; i < int(s / 0.02f + 0.5f); ++i) w.frame(0.02f);
  }
  eng::Vec2 onNail(eng::Vec2 local) { return m->mt_nail->transform().transformPoint({local.x, local.y, 0}).xy(); }

  ServiceDouble svc;
  eng::World w;
  C_CharacterController* m = nullptr;
  C_SizeRotateItems* panel = nullptr;
};

TEST_F(DecorTouchTest, AFingerCarriesAStickerOnTheNailThrowsOneAwayAndDragsTheSizeKnob) {
  m->f_SetItems(0);
  C_ItemsDecorFinger* kept = m->c_items[1].c_usedItems;
  ASSERT_TRUE(kept && kept->ms_sr->sprite);
  drag(kept->trans().position().xy(), onNail({0.06f, 0.32f}));
  EXPECT_NEAR(kept->trans().localPosition().y, 0.32f, 1e-3f);
  EXPECT_FLOAT_EQ(kept->trans().localPosition().z, kept->m_startPos.z);
  EXPECT_TRUE(panel->object().activeSelf());

  m->f_SetItems(1);
  C_ItemsDecorFinger* thrown = m->c_items[1].c_usedItems;
  drag(thrown->trans().position().xy(), onNail({0, 3}));
  ASSERT_EQ(m->c_items[1].c_items.size(), 1u);
  EXPECT_EQ(m->c_items[1].c_items[0], kept);

  drag(kept->trans().position().xy(), kept->trans().position().xy());  // a tap: kept is under edit again
  run(0.4f);                                                           // the knobs have popped in
  eng::Vec2 knob = panel->c_button[0]->transform().position().xy();
  drag(knob, knob + eng::Vec2{0.05f, 0.2f});
  EXPECT_NEAR(panel->c_button[0]->transform().localPosition().x, 0.2f, 1e-3f);
  EXPECT_NEAR(kept->scale(), 1.3f, 1e-3f);
}

}  // namespace
