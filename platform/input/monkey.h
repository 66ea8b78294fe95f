#pragma once
// A seeded monkey: taps, drags, flings, cancelled touches and two-finger touches at random, fed to the
// input layer as touch-screen fingers, so --record writes them like any other touch and --replay plays
// them back exactly.
//
//   Monkey monkey(seed);
//   world.onInput = [&] { for (auto& e : monkey.step(view())) Monkey::inject(e); ... };
//
// Each frame the game offers a view: the screen size, weighted target rectangles (its touchable
// objects; a gesture starts on one most of the time, sometimes anywhere) and forbidden rectangles
// (buttons the monkey must never press). A gesture is planned whole when it starts and drawn again
// when any of its points falls in a forbidden rectangle; while it plays, a point that has become
// forbidden since (a button that appeared under it) ends the gesture instead: every finger is lifted
// where it last was. A cancelled touch is the platform taking the touches away (Input::cancelTouches),
// which the record file holds whole, unlike a focus loss.
//
// Main thread only. The same seed and the same views give the same events; the monkey's generator is
// its own, so the game's random numbers do not depend on it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace eng {

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;  // screen pixels, top left corner and size
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
};

struct MonkeyTarget {
  ScreenRect rect;
  float weight = 1;
};

struct MonkeyView {
  float width = 0, height = 0;
  std::vector<MonkeyTarget> targets;
  std::vector<ScreenRect> forbidden;
};

struct MonkeyEvent {
  enum Kind { down, move, up, cancel } kind = down;  // cancel: every finger at once
  int finger = 0;  // the monkey's own finger number, 0 or 1
  Vec2 position;   // screen pixels (down, move, up)
  bool operator==(const MonkeyEvent&) const = default;
};

class Monkey {
 public:
  explicit Monkey(uint64_t seed);

  // This frame's events.
  std::vector<MonkeyEvent> step(const MonkeyView& view);
  // What the gesture under way is ("tap", "drag", "fling", "cancel", "two fingers", "pause"), for logs.
  const std::string& gesture() const { return gesture_; }
  // Gestures begun so far; a change means this step began a new one.
  uint64_t gestures() const { return gestures_; }
  // A finger is down.
  bool touching() const { return down_[0] || down_[1]; }

  // Hands one event to the process's input as a touch-screen event (positions over app::screenSize()).
  static void inject(const MonkeyEvent& e);

 private:
  struct Planned {
    int at;  // frames after the gesture's first
    MonkeyEvent event;
  };
  double uniform();  // [0, 1)
  float between(float lo, float hi) { return lo + float(uniform()) * (hi - lo); }
  int between(int lo, int hi) { return lo + int(uniform() * double(hi - lo + 1)); }  // [lo, hi]
  Vec2 pickPoint(const MonkeyView& view);
  Vec2 nearPoint(const MonkeyView& view, Vec2 from, float reach);
  void plan(const MonkeyView& view);
  void addPath(int finger, int from, Vec2 a, Vec2 b, int frames);
  bool allowed(const MonkeyView& view) const;
  void abort(std::vector<MonkeyEvent>& out);
  void pause(int frames);

  uint64_t state_;
  std::vector<Planned> planned_;
  size_t next_ = 0;
  int frame_ = 0;   // frames since the gesture began
  int length_ = 0;  // frames the gesture lasts, the gap after it included
  std::string gesture_ = "pause";
  uint64_t gestures_ = 0;
  bool down_[2] = {false, false};
  Vec2 last_[2];
};

}  // namespace eng
