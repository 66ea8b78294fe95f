/*
 * Plays random gestures as if fingers touched the screen. step plans a gesture once the last one
 * is over, then hands out its events frame by frame, and inject passes an event to Input as the
 * platform would. A plan is a list sorted by frame, which next_ and frame_ walk through until
 * length_ is reached. The random numbers come from state_ alone, so the same seed and the same
 * views give the same events.
 */
#include "platform/input/monkey.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/app/app.h"
#include "platform/input/input.h"

namespace eng {
namespace {

// The monkey's fingers come from a touch device of their own, apart from real screens and the mouse.
constexpr SDL_TouchID kDevice = 0x6d6b;
// Plans tried against the forbidden rectangles before plan settles for a pause.
constexpr int kAttempts = 24;
constexpr float kPi = 3.14159265f;

}  // namespace

Monkey::Monkey(uint64_t seed) : state_(seed ^ 0x9e3779b97f4a7c15ull) {}

double Monkey::uniform() {
  // splitmix64: the same numbers on every platform and standard library, unlike <random>'s distributions.
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  // Keeps the top 53 bits, as many as a double holds exactly, so the result is at least 0 and
  // below 1.
  return double(z >> 11) * 0x1.0p-53;
}

// Four times in five picks a target by weight, otherwise a point anywhere. With weights 1 and 3
// and r = 2.5, the first target is passed, r drops to 1.5, and the second is taken.
Vec2 Monkey::pickPoint(const MonkeyView& v) {
  float total = 0;
  for (const MonkeyTarget& t : v.targets) total += std::max(t.weight, 0.f);
  if (total > 0 && uniform() < 0.8) {
    float r = float(uniform()) * total;
    for (const MonkeyTarget& t : v.targets) {
      float w = std::max(t.weight, 0.f);
      if (w <= 0) continue;
      // Rounding can leave r slightly too large at the end, so the last target accepts it anyway.
      if (r < w || &t == &v.targets.back()) {
        // The middle of the rectangle: its edges are often outside the object's own shape.
        return {t.rect.x + t.rect.w * between(0.2f, 0.8f), t.rect.y + t.rect.h * between(0.2f, 0.8f)};
      }
      r -= w;
    }
  }
  return {between(0.f, v.width - 1), between(0.f, v.height - 1)};
}

// The clamp keeps the point on screen, so near an edge it may lie closer than the chosen distance.
Vec2 Monkey::nearPoint(const MonkeyView& v, Vec2 from, float reach) {
  float angle = between(0.f, 2 * kPi);
  float d = between(0.1f, 1.f) * reach;
  return {std::clamp(from.x + std::cos(angle) * d, 0.f, v.width - 1),
          std::clamp(from.y + std::sin(angle) * d, 0.f, v.height - 1)};
}

// Starts at 1 because the down already stands at a. From x = 0 to 100 in 4 frames gives 25, 50, 75
// and 100; with 0 frames nothing is added.
void Monkey::addPath(int finger, int from, Vec2 a, Vec2 b, int frames) {
  for (int i = 1; i <= frames; ++i)
    planned_.push_back({from + i, {MonkeyEvent::move, finger, a + (b - a) * (float(i) / float(frames))}});
}

// An empty plan counts as handed out at once, so length_ alone decides when the next gesture
// starts.
void Monkey::pause(int frames) {
  gesture_ = "pause";
  planned_.clear();
  length_ = frames;
}

// One draw picks the gesture from bands: pause below 0.10, tap to 0.45, drag to 0.70, fling to
// 0.80, cancel to 0.90, two fingers above. A rejected attempt draws the kind again as well as the
// points.
void Monkey::plan(const MonkeyView& v) {
  ++gestures_;
  next_ = 0;
  frame_ = 0;
  float side = std::min(v.width, v.height);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    planned_.clear();
    double kind = uniform();
    if (kind < 0.10) {
      pause(between(2, 24));
      return;
    }
    Vec2 a = pickPoint(v);
    planned_.push_back({0, {MonkeyEvent::down, 0, a}});
    int end = 0;
    if (kind < 0.45) {
      gesture_ = "tap";
      end = between(1, 8);
      planned_.push_back({end, {MonkeyEvent::up, 0, a}});
    } else if (kind < 0.70) {
      gesture_ = "drag";
      Vec2 b = uniform() < 0.5 ? pickPoint(v) : nearPoint(v, a, 0.4f * side);
      int frames = between(6, 60);
      addPath(0, 0, a, b, frames);
      end = frames + between(1, 10);  // sometimes held still before the lift
      planned_.push_back({end, {MonkeyEvent::up, 0, b}});
    } else if (kind < 0.80) {
      gesture_ = "fling";
      float angle = between(0.f, 2 * kPi), d = between(0.2f, 0.7f) * side;
      Vec2 b{std::clamp(a.x + std::cos(angle) * d, 0.f, v.width - 1),
             std::clamp(a.y + std::sin(angle) * d, 0.f, v.height - 1)};
      int frames = between(2, 5);
      addPath(0, 0, a, b, frames);
      end = frames + 1;
      planned_.push_back({end, {MonkeyEvent::up, 0, b}});
    } else if (kind < 0.90) {
      gesture_ = "cancel";
      int frames = between(0, 20);
      addPath(0, 0, a, nearPoint(v, a, 0.3f * side), frames);
      end = frames + 1;
      planned_.push_back({end, {MonkeyEvent::cancel, 0, {}}});
    } else {
      gesture_ = "two fingers";
      int second = between(0, 6);
      Vec2 b = pickPoint(v);
      planned_.push_back({second, {MonkeyEvent::down, 1, b}});
      // Each finger runs on its own clock. With second = 3, framesA = 10 and framesB = 20 the
      // lifts come at frames 11 and 24, so end is 24.
      int framesA = between(1, 40), framesB = between(1, 40);
      Vec2 a2 = nearPoint(v, a, 0.3f * side), b2 = nearPoint(v, b, 0.3f * side);
      addPath(0, 0, a, a2, framesA);
      addPath(1, second, b, b2, framesB);
      planned_.push_back({framesA + 1, {MonkeyEvent::up, 0, a2}});
      planned_.push_back({second + framesB + 1, {MonkeyEvent::up, 1, b2}});
      end = std::max(framesA + 1, second + framesB + 1);
    }
    // step reads the plan front to back, so the two fingers' events must be merged by frame.
    // Stability keeps events of the same frame in the order they were added.
    std::stable_sort(planned_.begin(), planned_.end(), [](const Planned& x, const Planned& y) { return x.at < y.at; });
    if (allowed(v)) {
      length_ = end + 1 + between(0, 3);  // a finger never lifts and comes down in one frame
      return;
    }
  }
  pause(5);  // every try crossed a forbidden rectangle: the screen may change meanwhile
}

// A cancel carries no position, so it is left out of the test.
bool Monkey::allowed(const MonkeyView& v) const {
  for (const Planned& p : planned_) {
    if (p.event.kind == MonkeyEvent::cancel) continue;
    for (const ScreenRect& r : v.forbidden)
      if (r.contains(p.event.position)) return false;
  }
  return true;
}

// Lifts held fingers where they last were and drops the rest of the plan, so no touch is left
// hanging.
void Monkey::abort(std::vector<MonkeyEvent>& out) {
  for (int f = 0; f < 2; ++f)
    if (down_[f]) {
      out.push_back({MonkeyEvent::up, f, last_[f]});
      down_[f] = false;
    }
  next_ = planned_.size();
  // Aborting in frame 7 sets 9: step 8 returns nothing and step 9 plans anew, which keeps a lift
  // and the next down in separate frames.
  length_ = frame_ + 2;
}

std::vector<MonkeyEvent> Monkey::step(const MonkeyView& v) {
  std::vector<MonkeyEvent> out;
  // Both must hold: the events are used up and the idle frames after them have passed.
  if (next_ >= planned_.size() && frame_ >= length_) plan(v);
  while (next_ < planned_.size() && planned_[next_].at <= frame_) {
    MonkeyEvent e = planned_[next_++].event;
    // Screen objects only take a touch as it comes down; one that appeared under a planned touch since
    // the plan must not get it.
    if (e.kind == MonkeyEvent::down &&
        std::any_of(v.forbidden.begin(), v.forbidden.end(), [&](const ScreenRect& r) { return r.contains(e.position); })) {
      abort(out);
      break;
    }
    switch (e.kind) {
      case MonkeyEvent::down:
      case MonkeyEvent::move:
        down_[e.finger] = true;
        last_[e.finger] = e.position;
        break;
      case MonkeyEvent::up:
        down_[e.finger] = false;
        break;
      case MonkeyEvent::cancel:
        down_[0] = down_[1] = false;
        break;
    }
    out.push_back(e);
  }
  ++frame_;
  return out;
}

void Monkey::inject(const MonkeyEvent& m) {
  SDL_Event e{};
  auto screen = app::screenSize();
  // At least 1, so the divisions below hold before a screen size is known. Input multiplies by the
  // size again: 300 of 1200 pixels is sent as 0.25 and comes back as 300.
  float w = float(std::max(screen.width, 1)), h = float(std::max(screen.height, 1));
  switch (m.kind) {
    case MonkeyEvent::down:
    case MonkeyEvent::move:
    case MonkeyEvent::up:
      e.type = m.kind == MonkeyEvent::down ? SDL_FINGERDOWN : m.kind == MonkeyEvent::up ? SDL_FINGERUP : SDL_FINGERMOTION;
      e.tfinger.touchId = kDevice;
      e.tfinger.fingerId = m.finger + 1;
      e.tfinger.x = m.position.x / w;
      e.tfinger.y = m.position.y / h;
      e.tfinger.pressure = 1;
      break;
    case MonkeyEvent::cancel:
      // Ends every live touch, including any that did not come from the monkey.
      input().cancelTouches();
      return;
  }
  input().handleEvent(e);
}

}  // namespace eng
