#include "platform/input/monkey.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace eng;

namespace {

MonkeyView screen() {
  MonkeyView v;
  v.width = 640;
  v.height = 360;
  return v;
}

std::vector<std::vector<MonkeyEvent>> run(uint64_t seed, const MonkeyView& v, int frames) {
  Monkey m(seed);
  std::vector<std::vector<MonkeyEvent>> out;
  for (int i = 0; i < frames; ++i) out.push_back(m.step(v));
  return out;
}

TEST(Monkey, TheSameSeedGivesTheSameTouchesAndAnotherSeedOthers) {
  MonkeyView v = screen();
  v.targets = {{{100, 100, 50, 50}, 1}, {{400, 200, 80, 40}, 2}};
  EXPECT_EQ(run(7, v, 2000), run(7, v, 2000));
  EXPECT_NE(run(7, v, 2000), run(8, v, 2000));
}

// Over a long run: every kind of gesture, fingers that always go down before they move and are always
// lifted or cancelled, two fingers down at once, and every point on the screen.
TEST(Monkey, PlaysEveryGestureWithWellFormedFingers) {
  MonkeyView v = screen();
  v.targets = {{{100, 100, 50, 50}, 1}};
  Monkey m(3);
  std::set<std::string> gestures;
  bool down[2] = {false, false};
  int both = 0, cancels = 0;
  for (int frame = 0; frame < 20000; ++frame) {
    std::map<int, int> perFinger;
    for (const MonkeyEvent& e : m.step(v)) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      switch (e.kind) {
        case MonkeyEvent::down:
          EXPECT_FALSE(down[e.finger]);
          down[e.finger] = true;
          break;
        case MonkeyEvent::move:
        case MonkeyEvent::up:
          EXPECT_TRUE(down[e.finger]);
          if (e.kind == MonkeyEvent::up) down[e.finger] = false;
          break;
        case MonkeyEvent::cancel:
          EXPECT_TRUE(down[0] || down[1]);
          down[0] = down[1] = false;
          ++cancels;
          break;
      }
      if (e.kind == MonkeyEvent::down || e.kind == MonkeyEvent::move || e.kind == MonkeyEvent::up) {
        EXPECT_EQ(++perFinger[e.finger], 1) << "one event per finger and frame";
        EXPECT_TRUE(e.position.x >= 0 && e.position.x < v.width && e.position.y >= 0 && e.position.y < v.height);
      }
    }
    if (down[0] && down[1]) ++both;
    gestures.insert(m.gesture());
  }
  EXPECT_EQ(gestures, (std::set<std::string>{"tap", "drag", "fling", "cancel", "two fingers", "pause"}));
  EXPECT_GT(both, 0);
  EXPECT_GT(cancels, 0);
}

TEST(Monkey, TouchesComeDownOnTargetsMostlyAndInForbiddenRectanglesNever) {
  MonkeyView v = screen();
  ScreenRect target{300, 150, 40, 40};
  v.targets = {{target, 1}, {{0, 0, 640, 360}, 0}};  // a weight of 0 is never chosen
  Monkey m(11);
  int downs = 0, onTarget = 0;
  for (int frame = 0; frame < 20000; ++frame) {
    // A button that comes and goes, at times under a touch already planned.
    v.forbidden.clear();
    if ((frame / 37) % 2) v.forbidden.push_back({0, 0, 320, 360});
    v.forbidden.push_back({310, 160, 10, 10});
    for (const MonkeyEvent& e : m.step(v)) {
      if (e.kind != MonkeyEvent::down) continue;
      ++downs;
      for (const ScreenRect& r : v.forbidden) EXPECT_FALSE(r.contains(e.position)) << frame;
      if (target.contains(e.position)) ++onTarget;
    }
  }
  ASSERT_GT(downs, 500);
  EXPECT_GT(onTarget, downs / 2);
  EXPECT_LT(onTarget, downs);  // sometimes anywhere
}

TEST(Monkey, ATouchIsLiftedWhenAForbiddenButtonAppearsBeforeItsNextFingerComesDown) {
  MonkeyView v = screen();
  v.targets = {{{0, 0, 640, 360}, 1}};
  Monkey m(5);
  // Find a two-finger gesture whose second finger is yet to come down, then forbid the whole screen.
  for (int frame = 0; frame < 50000; ++frame) {
    auto events = m.step(v);
    bool firstDown = false;
    for (const MonkeyEvent& e : events) firstDown |= e.kind == MonkeyEvent::down && e.finger == 0;
    if (!(firstDown && m.gesture() == "two fingers")) continue;
    bool secondAlso = false;
    for (const MonkeyEvent& e : events) secondAlso |= e.kind == MonkeyEvent::down && e.finger == 1;
    if (secondAlso) continue;
    v.forbidden = {{0, 0, 640, 360}};
    std::vector<MonkeyEvent> after;
    for (int i = 0; i < 60; ++i)
      for (const MonkeyEvent& e : m.step(v)) after.push_back(e);
    // The first finger moves on until the second would come down; then it is lifted where it was.
    Vec2 last = events[0].position;
    size_t i = 0;
    for (; i < after.size() && after[i].kind == MonkeyEvent::move; ++i) {
      EXPECT_EQ(after[i].finger, 0);
      last = after[i].position;
    }
    ASSERT_LT(i, after.size());
    EXPECT_EQ(after[i], (MonkeyEvent{MonkeyEvent::up, 0, last}));
    for (const MonkeyEvent& e : after) EXPECT_NE(e.kind, MonkeyEvent::down);
    EXPECT_FALSE(m.touching());
    return;
  }
  FAIL() << "no two-finger gesture found";
}

}  // namespace
