// The salon props, the nail-clear window and the next button.
#include <gtest/gtest.h>

#include "game/care/c_clear_window.h"
#include "game/care/c_salon_tables.h"
#include "game/flow/c_touch_controller.h"
#include "platform/anim/animator.h"
#include "platform/anim/anim_data.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"

using namespace salon;

namespace {

// Runs the props in a bare world without levels or a manager. The sink set in SetUp swallows the
// log, and TearDown takes it out again so that it does not reach into other tests.
class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    w.setFixedDt(dt);
  }
  void TearDown() override { eng::setLogSink({}); }
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.05 s is 3 frames. Plain truncation could drop a
    // frame when the division lands just under a whole number.
    for (int i = 0; i < int(seconds / dt + 0.5f); ++i) w.frame(dt);
  }
  float dt = 1 / 60.f;
  eng::World w;
};

TEST_F(TablesTest, FanSpinsItsBladesAndSwingsItsHeadWhileRunningAndKeepsTheirAnglesWhenStopped) {
  auto* fan = w.create("Fan")->add<C_FanTable>();
  fan->mt_fan = w.create("Head", &fan->object());
  fan->mt_work = w.create("Blades", fan->mt_fan);
  fan->ac_scale = eng::Curve{{0.f, 0.f}, {0.5f, 40.f}, {1.f, 0.f}};
  fan->f_Down({0, 0});
  run(0.5f);  // the wobble, then the fan runs
  EXPECT_TRUE(fan->m_work);
  float blades = fan->mt_work->transform().localEuler().z;
  run(0.5f);
  // The blades turn towards smaller angles, so the later angle is taken from the earlier one.
  // Adding 720 keeps the value positive, as fmod keeps the sign: from 20 to 130 gives 610, which
  // is 250 turned.
  float turned = std::fmod(blades - fan->mt_work->transform().localEuler().z + 720, 360.f);
  EXPECT_NEAR(turned, 250, 10);
  // Compared with the curve at the fan's own m_step, so the check does not depend on when exactly
  // the wobble ended and the fan began.
  EXPECT_NEAR(fan->mt_fan->transform().localEuler().y, fan->ac_scale.evaluate(fan->m_step), 0.01f);
  EXPECT_GT(fan->mt_fan->transform().localEuler().y, 0);
  fan->f_Down({0, 0});
  run(0.4f);
  EXPECT_FALSE(fan->m_work);
  // Read only once the fan has stopped; the exact comparisons below then show that both parts stay
  // where they were instead of turning on or going back to rest.
  eng::Vec3 head = fan->mt_fan->transform().localEuler(), b = fan->mt_work->transform().localEuler();
  run(0.5f);
  EXPECT_EQ(fan->mt_fan->transform().localEuler().y, head.y);
  EXPECT_EQ(fan->mt_work->transform().localEuler().z, b.z);
}

// The light is on after the first tap. The next two taps come 0.1 s apart and must switch it off
// and on again; if the wobble swallowed one of them, the light would end up off.
TEST_F(TablesTest, TwoTapsOnTheLampWithinOneWobbleToggleTheLightTwice) {
  auto* lamp = w.create("Lamp")->add<C_LampTable>();
  lamp->ms_light = w.create("Light", &lamp->object())->add<eng::SpriteRenderer>();
  auto off = eng::Sprite::make(eng::Texture::create(1, 1), 1), on = eng::Sprite::make(eng::Texture::create(1, 1), 1);
  lamp->ms_spriteLight = {off, on};
  lamp->ms_light->sprite = off;
  lamp->f_Down({0, 0});
  run(0.5f);
  EXPECT_EQ(lamp->ms_light->sprite, on);
  lamp->f_Down({0, 0});
  run(0.1f);
  lamp->f_Down({0, 0});
  run(0.5f);
  EXPECT_EQ(lamp->ms_light->sprite, on);
}

TEST_F(TablesTest, TappingTheShelfAgainStartsASecondPassThatRestartsEachBottle) {
  auto* shelf = w.create("Shelf")->add<C_LackTable>();
  for (int i = 0; i < 3; ++i) shelf->c_click.push_back(w.create("Bottle", &shelf->object())->add<C_ClickScale>());
  shelf->f_Down({0, 0});
  run(0.05f);
  // Only the first bottle has started; the shelf itself does not wobble.
  EXPECT_NE(shelf->c_click[0]->transform().localScale().x, 1);
  EXPECT_EQ(shelf->c_click[2]->transform().localScale().x, 1);
  EXPECT_EQ(shelf->transform().localScale().x, 1);
  run(0.3f);
  shelf->f_Down({0, 0});
  run(0.3f);  // the second pass has reached bottle 2 again before its first wobble ended
  EXPECT_TRUE(shelf->c_click[2]->routineRunning("IEClik"));
  run(1);
  // A wobble restarted halfway must still end at scale 1 and not take the size it was interrupted
  // at as its resting size.
  for (C_ClickScale* b : shelf->c_click) EXPECT_FLOAT_EQ(b->transform().localScale().x, 1);
}

// Builds the window's parts by hand and links them all before f_Init. The touch controller is
// there so that the static lock calls can be read back from touch->m_clik.
class WindowTest : public TablesTest {
 protected:
  void SetUp() override {
    TablesTest::SetUp();
    touch = w.create("Touch")->add<C_TouchController>();
    window = w.create("Window")->add<C_ClearWindow>();
    window->ms_bg = w.create("Dim", &window->object())->add<eng::SpriteRenderer>();
    window->c_window = w.create("Panel", &window->object())->add<A_ActivObj>();
    window->mt_nail = w.create("Nail", &window->c_window->object());
    window->mt_vata = w.create("Pad", window->mt_nail);
    for (int i = 0; i < 2; ++i) {
      auto* b = w.create("Button", &window->object())->add<C_ClearWindowButton>();
      b->m_clear = i == 0;
      window->c_button[size_t(i)] = b;
    }
    window->f_Init();
    w.frame(dt);
  }
  C_TouchController* touch = nullptr;
  C_ClearWindow* window = nullptr;
};

TEST_F(WindowTest, InputStaysLockedUntilTheWindowIsFullyOpen) {
  C_TouchController::f_DoneTouch(false);  // the finger choice locked it
  // Opening takes between 0.2 s and 0.4 s: at the first check the dimming has begun but input is
  // locked, at the second the dimming is at 0.5, input is free and the demonstration runs.
  window->f_Activ(true);
  run(0.2f);
  EXPECT_FALSE(touch->m_clik);
  EXPECT_GT(window->ms_bg->color.a, 0);
  run(0.2f);
  EXPECT_TRUE(touch->m_clik);
  EXPECT_NEAR(window->ms_bg->color.a, 0.5f, 0.01f);
  EXPECT_TRUE(window->routineRunning("IEWorkNail"));
}

TEST_F(WindowTest, ClosingStopsTheDemonstrationFirstAndResetsTheWindow) {
  window->f_Activ(true);
  run(0.6f);  // mid-wipe
  // If the pad were at its resting x of 0.15 here, the reset check at the end would prove nothing.
  ASSERT_NE(window->mt_vata->transform().localPosition().x, 0.15f);
  window->f_Activ(false);
  // Checked before any frame has passed, so the demonstration must stop within f_Activ itself. The
  // pad then stays still while the window closes and goes back to 0.15 by the time it is hidden.
  EXPECT_FALSE(window->routineRunning("IEWorkNail"));
  eng::Vec3 pad = window->mt_vata->transform().localPosition();
  run(0.1f);
  EXPECT_EQ(window->mt_vata->transform().localPosition().x, pad.x);
  run(0.4f);
  EXPECT_FALSE(window->object().activeSelf());
  EXPECT_EQ(window->ms_bg->color.a, 0);
  EXPECT_EQ(window->mt_vata->transform().localPosition().x, 0.15f);
}

TEST_F(WindowTest, NextButtonAttentionRunsOnlyWhileTheButtonWaitsShown) {
  eng::Object* b = w.create("Next");
  b->setActive(false);
  auto* next = b->add<C_ButtonNextChoiseNail>();
  next->mt_trans = w.create("Icon", b);
  w.create("Art", next->mt_trans);
  next->ma_anim = next->mt_trans->add<eng::Animator>();
  std::string err;
  // Makes a one-second state whose single key holds the angle at 0, so nothing visibly moves. The
  // path "Art" has to match the child created under the animator's object.
  auto idle = [](const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "clip": {"length": 1, "tracks": [{"path": "Art", "property": "euler.z", "keys": [[0, 0]]}]}})";
  };
  next->ma_anim->setController(eng::anim::parseController(
      "{\"states\": [" + idle("Idle") + "," + idle("Attention") + "]}", "next", {}, err));
  // Stops here with the parser's message, since the attention checks need the controller.
  ASSERT_TRUE(next->ma_anim->controller()) << err;
  next->f_Activ(true);
  run(0.1f);
  EXPECT_FALSE(next->attention());  // popping in
  run(0.3f);
  EXPECT_TRUE(next->attention());
  // A press ends the attention at once, without waiting for a frame.
  next->f_Down({0, 0});
  EXPECT_FALSE(next->attention());
  run(0.5f);
  next->f_Activ(false);
  EXPECT_FALSE(next->attention());
  run(0.1f);
  EXPECT_FALSE(next->attention());
}

}  // namespace
