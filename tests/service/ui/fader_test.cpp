/*
 * Tests the full-screen fader by stepping the world in 0.1 s frames and watching its alpha, its
 * active state and the actions it is given. A fade is started by one call, advances with the
 * frames and reports its end through the action passed in. The fixture builds the fader by hand
 * from a sprite, a collider and a curve.
 */
#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "tests/service/core/service_fixture.h"

using namespace Tarn::SDK::UI;

namespace {

// The curve gives 0 at step 0 and 1 at step 1, so a clear fader has alpha 0 and a black one alpha
// 1. The parts are attached before Init. Set then makes it 4 by 2 units, which is why the point
// (1.5, 0.5) lies on it.
class FaderTest : public svc_test::ServiceTest {
 protected:
  void SetUp() override {
    ServiceTest::SetUp();
    eng::Object* o = world->create("Fader");
    fader = o->add<Fader>();
    fader->mh_sprite = o->add<eng::SpriteRenderer>();
    fader->mh_boxCollider = o->add<eng::BoxCollider2D>();
    fader->mac_color = eng::Curve();
    fader->mac_color.addKey(0, 0, 1, 1);
    fader->mac_color.addKey(1, 1, 1, 1);
    fader->Init();
    fader->Set(nullptr, {4, 2});
  }
  bool on() const { return fader->object().activeSelf(); }
  Fader* fader = nullptr;
};

TEST_F(FaderTest, StartsClearAndOff) {
  EXPECT_EQ(Fader::This(), fader);
  EXPECT_FALSE(on());
  EXPECT_EQ(fader->alpha(), 0);
  EXPECT_EQ(fader->mh_sprite->size, eng::Vec2(4, 2));
}

TEST_F(FaderTest, BlackToTransparentOnAClearFaderRunsItsActionAtOnce) {
  int calls = 0;
  fader->BlackToTransparent([&] { ++calls; });
  EXPECT_EQ(calls, 1) << "no frame needed";
  EXPECT_FALSE(on());
}

TEST_F(FaderTest, StartingFrom50FromClearJumpsToBlackAndClearsInAbout081Seconds) {
  int done = 0;
  fader->StartingFrom50([&] { ++done; });
  EXPECT_TRUE(on());
  EXPECT_EQ(fader->alpha(), 1);
  EXPECT_EQ(eng::physics::overlapPoint({1.5f, 0.5f}), fader->mh_boxCollider) << "while on it catches taps";
  float previous = 1;
  int frame = 0;
  // The limit of 30 frames ends the loop even if the action is not called.
  while (!done && frame < 30) {
    world->frame(0.1f);
    ++frame;
    EXPECT_LE(fader->alpha(), previous);
    previous = fader->alpha();
  }
  // 1.233 steps per second: the step passes 0 in the ninth frame and reports done in the next.
  EXPECT_EQ(frame, 10);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(on());
  EXPECT_EQ(fader->alpha(), 0);
  EXPECT_FALSE(fader->isFaderBlack());
  EXPECT_EQ(eng::physics::overlapPoint({1.5f, 0.5f}), nullptr);
  frames(3);
  EXPECT_EQ(done, 1);
}

TEST_F(FaderTest, StartingTo100CallsItsMiddleActionOnceAtBlackBeforeClearing) {
  std::vector<std::string> events;
  fader->StartingTo100(
      [&] {
        events.push_back("50");
        EXPECT_TRUE(fader->isFaderBlack());
        EXPECT_EQ(fader->alpha(), 1);
      },
      [&] {
        events.push_back("100");
        EXPECT_EQ(fader->alpha(), 0);
      });
  EXPECT_EQ(fader->alpha(), 0);
  // Ten frames bring the middle action and another thirty are ample for clearing, since one fade
  // takes about 0.81 s.
  frames(9);
  EXPECT_TRUE(events.empty()) << "0.9 s: black reached, not yet reported";
  frames(1);
  EXPECT_EQ(events, std::vector<std::string>{"50"});
  EXPECT_TRUE(on());
  frames(30);
  EXPECT_EQ(events, (std::vector<std::string>{"50", "100"}));
  EXPECT_FALSE(on());
}

TEST_F(FaderTest, StartingTo50EndsBlackAndANewFadeReplacesTheRunningOne) {
  int black = 0, replaced = 0, cleared = 0;
  fader->StartingTo50([&] { ++black; });
  frames(12);
  EXPECT_EQ(black, 1);
  EXPECT_TRUE(fader->isFaderBlack());
  EXPECT_TRUE(on()) << "black stays on";
  fader->BlackToTransparent([&] { ++cleared; });
  EXPECT_EQ(cleared, 0) << "a black fader clears first";
  frames(12);
  EXPECT_EQ(cleared, 1);

  // Two frames into the fade to black a clearing fade takes over. Fifteen frames outlast a whole
  // fade, so the dropped action would have shown up by then.
  fader->StartingTo50([&] { ++replaced; });
  frames(2);
  fader->StartingFrom50([&] { ++cleared; });
  frames(15);
  EXPECT_EQ(replaced, 0) << "the replaced finishing action never runs";
  EXPECT_EQ(cleared, 2);
}

}  // namespace
