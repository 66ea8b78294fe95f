/*
 * Plays scripted fingers through the input layer into a touch controller and compares what the
 * touched objects were told. A small world holds a camera, the UI, the controller and two probes
 * that append to one log. play() turns text lines into a replay and runs the frames up to its last
 * line, after which tests look at the log and the controller's state. The lock set by f_DoneTouch
 * is static, so SetUp opens it before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/flow/c_muve_obj.h"
#include "game/flow/c_touch_controller.h"
#include "game/flow/c_ui.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"

using namespace salon;
using eng::Vec2;

namespace {

// A touchable square that records what it is told.
struct Probe : eng::Component, I_Touch {
  std::vector<std::string>* log;
  std::string name;
  bool lockOnDown = false, lockOnDrag = false;
  I_Touch* f_Down(Vec2) override {
    log->push_back(name + " down");
    if (lockOnDown) C_TouchController::f_DoneTouch(false);
    return this;
  }
  void f_Drag(Vec2 p) override {
    // Tenths of a unit, cut towards zero: x -0.96 is logged as -9.
    log->push_back(name + " drag " + std::to_string(int(p.x * 10)));
    if (lockOnDrag) C_TouchController::f_DoneTouch(false);
  }
  void f_Up(Vec2 p) override { log->push_back(name + " up " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y))); }
};

class TouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogSink([](eng::LogLevel, const std::string&) {});
    eng::app::setScreenSize(200, 100);  // the camera shows x -2..2, y -1..1: 50 px per unit
    eng::input().reset();
    w.setFixedDt(0.1f);
    // Input is given the world's own frame number, so the numbers in a replay line up with the
    // frames that play() runs.
    w.onInput = [this] { eng::input().beginFrame(w.time().frame()); };
    eng::Object* cam = w.create("Camera");
    cam->transform().setLocalPosition({0, 0, -10});
    ui = w.create("UI")->add<C_UI>();
    ui->mc_camera = cam->add<eng::Camera>();
    ui->f_Init();
    touch = w.create("Touch")->add<C_TouchController>();
    C_TouchController::f_DoneTouch(true);
    left = probe("left", {-1, 0});
    right = probe("right", {1, 0});
  }
  void TearDown() override {
    eng::input().reset();
    eng::setLogSink({});
  }
  Probe* probe(const char* name, Vec2 at) {
    eng::Object* o = w.create(name);
    o->transform().setLocalPosition({at.x, at.y, 0});
    o->add<eng::BoxCollider2D>()->size = {0.5f, 0.5f};
    auto* p = o->add<Probe>();
    p->log = &log;
    p->name = name;
    return p;
  }
  // Feeds a replay (frame finger phase x y, frames counted from the next one) and runs its frames.
  void play(const std::string& lines, int extraFrames = 0) {
    std::string shifted, err;
    // Frame numbers keep growing across calls, so each line is moved by the current frame: at
    // frame 4, a line starting with 1 is rewritten to frame 5.
    uint64_t base = w.time().frame();
    uint64_t last = base;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
      if (line.empty()) continue;
      std::istringstream l(line);
      uint64_t f;
      std::string rest;
      l >> f;
      std::getline(l, rest);
      shifted += std::to_string(base + f) + rest + "\n";
      last = std::max(last, base + f);
    }
    auto replay = eng::TouchReplay::parse(shifted, "test", err);
    // A failed ASSERT returns from play() only; the calling test goes on.
    ASSERT_TRUE(replay) << err;
    eng::input().setReplay(std::make_shared<eng::TouchReplay>(*replay));
    while (w.time().frame() < last + uint64_t(extraFrames)) w.frame(0.1f);
  }

  eng::World w;
  C_UI* ui = nullptr;
  C_TouchController* touch = nullptr;
  Probe *left = nullptr, *right = nullptr;
  std::vector<std::string> log;
};

// Screen pixels of the probes: left at (50, 50), right at (150, 50).
TEST_F(TouchTest, OnlyTheFirstFingerOnATouchableObjectIsTracked) {
  // Finger 0 takes the left probe in frame 1, so finger 1 is ignored throughout. Pixel 55 is (55 -
  // 100) / 50 = -0.9, logged as -9 for the move in frame 2 and for the still finger in frame 3.
  // The up at x -0.9 is cut to 0.
  play("1 0 began 50 50\n1 1 began 150 50\n2 0 moved 55 50\n2 1 moved 150 60\n3 1 ended 150 60\n4 0 ended 55 50\n");
  // A held finger that does not move is stationary, which drags too.
  EXPECT_EQ(log, (std::vector<std::string>{"left down", "left drag -9", "left drag -9", "left up 0,0"}));
  EXPECT_EQ(touch->m_fingerId, -1);
  EXPECT_FLOAT_EQ(touch->m_time, 1);
}

TEST_F(TouchTest, DownOnNothingNeverDragsAndASecondDownWhileHeldIsIgnored) {
  // Finger 0 starts on empty space, so sliding onto the left probe gives no down. Pressed there in
  // frame 4, it drags at x -1 in frames 5 and 6, and finger 1's press and release change nothing.
  play("1 0 began 100 10\n2 0 moved 50 50\n3 0 ended 50 50\n4 0 began 50 50\n5 1 began 150 50\n6 1 ended 150 50\n");
  EXPECT_EQ(log, (std::vector<std::string>{"left down", "left drag -10", "left drag -10"}));
}

TEST_F(TouchTest, CancelledTouchGetsNoUpAndIsDroppedWhenTheTimerRunsOut) {
  play("1 0 began 50 50\n2 0 ended 50 50\n3 0 began 50 50\n4 0 cancelled 50 50\n");
  EXPECT_EQ(log, (std::vector<std::string>{"left down", "left up -1,0", "left down"}));
  EXPECT_EQ(touch->c_touch, left);
  // The release timer was set by the first up: half the frame time per frame, from 1.
  for (int i = 0; i < 25 && touch->c_touch; ++i) w.frame(0.1f);
  // 0.1 / 2 = 0.05 per frame takes the timer from 1 to 0 in 20 frames, so the 25 allowed above are
  // enough. The drop is silent: the log stays at three entries.
  EXPECT_EQ(touch->c_touch, nullptr);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(TouchTest, LockingDuringADragLosesTheUp) {
  left->lockOnDrag = true;
  // The lock falls inside the first drag, at x -0.96, after which neither the second move nor the
  // end reaches the probe.
  play("1 0 began 50 50\n2 0 moved 52 50\n3 0 moved 54 50\n4 0 ended 54 50\n");
  EXPECT_EQ(log, (std::vector<std::string>{"left down", "left drag -9"}));
  C_TouchController::f_DoneTouch(true);
  play("1 0 began 150 50\n2 0 ended 150 50\n");
  EXPECT_EQ(log.back(), "right up 1,0");
}

TEST_F(TouchTest, PauseFocusLossAndQuitEndAHeldTouchAtTheOrigin) {
  for (int which = 0; which < 3; ++which) {
    log.clear();
    play("1 0 began 50 50\n");
    if (which == 0) eng::input().onPause.emit();
    if (which == 1) eng::input().onFocus.emit(false);
    if (which == 2) eng::input().onQuit.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"left down", "left up 0,0"})) << which;
    EXPECT_EQ(touch->c_touch, nullptr);
    // Input and lock are put back so that the next round starts with no finger held from this one.
    eng::input().reset();
    C_TouchController::f_DoneTouch(true);
  }
}

TEST_F(TouchTest, NothingIsProcessedWhileSwitchedOffOrLocked) {
  touch->m_isWork = false;
  play("1 0 began 50 50\n2 0 ended 50 50\n");
  touch->m_isWork = true;
  C_TouchController::f_DoneTouch(false);
  play("1 0 began 150 50\n2 0 ended 150 50\n");
  EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, ALockingDownStillHoldsItsObjectUntilTheNextUnlock) {
  left->lockOnDown = true;
  // The probe locks inside f_Down but still returns itself, and the controller holds it. The end
  // is not processed while locked, and unlocking then drops the object without an up.
  play("1 0 began 50 50\n2 0 ended 50 50\n");
  EXPECT_EQ(log, (std::vector<std::string>{"left down"}));
  EXPECT_EQ(touch->c_touch, left);
  C_TouchController::f_DoneTouch(true);
  EXPECT_EQ(touch->c_touch, nullptr);
}

TEST_F(TouchTest, DraggedObjectFliesBackWithItsTouchAreaOffThenWobbles) {
  eng::Object* home = w.create("Home");
  home->transform().setLocalPosition({0, 0.5f, 0});
  eng::Object* tool = w.create("Tool", home);
  auto* col = tool->add<eng::BoxCollider2D>();
  col->size = {0.4f, 0.4f};
  auto* muve = tool->add<C_MuveObj>();
  muve->mc_collider = col;
  w.setFixedDt(1.f / 30);
  // Pixel y runs downwards: (100, 25) is world (0, 0.5), where Home puts the tool, and (150, 75)
  // is (1, -0.5), so the tool ends at y -0.5 + 0.1 = -0.4.
  play("1 0 began 100 25\n2 0 moved 150 75\n");
  // Dragged to the finger, 0.1 above it, in front of the scene.
  EXPECT_NEAR(tool->transform().position().x, 1, 1e-4);
  EXPECT_NEAR(tool->transform().position().y, -0.4f, 1e-4);
  EXPECT_NEAR(tool->transform().position().z, -5, 1e-4);
  // Called directly, so the flight back starts here and its frames can be counted from zero.
  muve->f_Up({1, -0.5f});
  EXPECT_FALSE(col->enabled());
  int frames = 0;
  while (!col->enabled() && frames < 100) {
    w.frame(1.f / 30);
    ++frames;
  }
  EXPECT_GE(frames, 9);  // a third of a second at 30 frames per second
  EXPECT_LE(frames, 12);
  EXPECT_EQ(tool->transform().localPosition(), eng::Vec3(0, 0, 0));
  EXPECT_TRUE(muve->routineRunning("IEReactReturn"));
  // 12 frames are 0.4 seconds, by which time the wobble must have ended at full scale.
  for (int i = 0; i < 12; ++i) w.frame(1.f / 30);
  EXPECT_NEAR(tool->transform().localScale().x, 1, 1e-5);
  EXPECT_NEAR(tool->transform().localScale().y, 1, 1e-5);
}

}  // namespace
