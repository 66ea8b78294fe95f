/*
 * Turns platform events into one touch list per frame. Button and finger events are queued in
 * pending_ as they arrive, while pause, focus, quit and key signals go out at once. At the start
 * of a frame beginFrame folds the queue into tracks_, which remember each finger between frames,
 * and rebuilds touches_ from them. A replay takes the place of the queue and drives the same
 * tracks, and recording reads the finished list, so it works with either source.
 */
#include "platform/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/app/app.h"
#include "platform/app/options.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/events.h"

namespace eng {

// Where a touch comes from: the mouse, or one finger of one touch device.
struct Source {
  bool mouse = false;
  SDL_TouchID device = 0;
  SDL_FingerID finger = 0;
  // Compares all three fields, so equal finger ids on two touch devices stay separate touches.
  bool operator==(const Source&) const = default;
};

// One finger from its down until its end has been reported. A finished track stays for the frame
// that shows its last phase and is erased at the start of the next.
struct Input::Track {
  int id = 0;
  Source source;
  Vec2 pos, prevPos;
  TouchPhase phase = TouchPhase::began;
  bool beganNow = false;
  // Lifted (or cancelled) in the frame it began: reported in the next frame.
  bool endQueued = false;
  // Read only while endQueued is set: picks cancelled rather than ended for the postponed phase.
  bool cancelQueued = false;
  Vec2 endPos;
  bool finished() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

// An event waiting for the next frame. For cancelAll the source and position are unused.
struct Input::Raw {
  enum Kind { down, move, up, cancelAll } kind = down;
  Source source;
  Vec2 pos;
};

namespace {

// Mouse coordinates are in window points; the screen size the game sees may be in pixels (high DPI).
Vec2 mousePixels(Uint32 windowId, int x, int y) {
  Vec2 p{float(x), float(y)};
  if (SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    auto s = app::screenSize();
    // With a window of 800 points and a screen of 1600 pixels, x = 100 becomes 200. Without a
    // known window or with a zero size the point stays unscaled.
    if (ww > 0 && wh > 0 && s.width > 0 && s.height > 0 && (ww != s.width || wh != s.height)) {
      p.x *= float(s.width) / float(ww);
      p.y *= float(s.height) / float(wh);
    }
  }
  return p;
}

Vec2 fingerPixels(float nx, float ny) {
  auto s = app::screenSize();
  return {nx * float(s.width), ny * float(s.height)};
}

// Ids from addEventListener start at 1, so 0 means not yet registered.
int g_listener = 0;

}  // namespace

Input::Input() = default;
Input::~Input() { stopRecording(); }

Input& input() {
  static Input in;
  return in;
}

void Input::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_MIDDLE ? 1
                                                 : e.button.button == SDL_BUTTON_RIGHT  ? 2
                                                                                        : -1;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      mouse_ = mousePixels(e.button.windowID, e.button.x, e.button.y);
      if (b >= 0) buttons_[b] = down;
      // The other buttons change only buttons_ and make no touch.
      if (b == 0) pending_.push_back({down ? Raw::down : Raw::up, Source{true, 0, 0}, mouse_});
      return;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      mouse_ = mousePixels(e.motion.windowID, e.motion.x, e.motion.y);
      // Motion without the left button held has no touch to move, so it is not queued.
      if (buttons_[0]) pending_.push_back({Raw::move, Source{true, 0, 0}, mouse_});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The reverse case, a touch SDL made from the mouse: the mouse branches have queued it
      // already.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      Raw::Kind k = e.type == SDL_FINGERDOWN ? Raw::down : e.type == SDL_FINGERUP ? Raw::up : Raw::move;
      pending_.push_back({k, Source{false, e.tfinger.touchId, e.tfinger.fingerId}, fingerPixels(e.tfinger.x, e.tfinger.y)});
      return;
    }
    case SDL_APP_WILLENTERBACKGROUND:
      // The flag makes repeated notices emit one signal, and the cancel is queued before the
      // handlers run.
      if (paused_) return;
      paused_ = true;
      pending_.push_back({Raw::cancelAll, {}, {}});
      onPause.emit();
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      if (!paused_) return;
      paused_ = false;
      onResume.emit();
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) {
        focused_ = false;
        pending_.push_back({Raw::cancelAll, {}, {}});
        // The button-up may never come once another window has the pointer.
        buttons_[0] = buttons_[1] = buttons_[2] = false;
        onFocus.emit(false);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
        focused_ = true;
        onFocus.emit(true);
      }
      return;
    case SDL_QUIT:
      onQuit.emit();
      return;
    case SDL_KEYDOWN:
      if (!e.key.repeat) onKeyDown.emit(SDL_GetKeyName(e.key.keysym.sym));
      return;
    default:
      return;
  }
}

void Input::cancelTouches() { pending_.push_back({Raw::cancelAll, {}, {}}); }

// Lowest id no track holds: with 0 and 2 in use it gives 1. Tracks that finished in this frame
// still count, so one list never holds the same id twice.
int Input::freeId() const {
  for (int id = 0;; ++id) {
    bool used = std::any_of(tracks_.begin(), tracks_.end(), [id](const Track& t) { return t.id == id; });
    if (!used) return id;
  }
}

// Works in a fixed order: drop touches whose end was shown, age the rest to stationary or to their
// postponed end, then apply the queued events in arrival order.
void Input::liveFrame() {
  std::erase_if(tracks_, [](const Track& t) { return t.finished(); });
  for (Track& t : tracks_) {
    t.prevPos = t.pos;
    t.beganNow = false;
    // A tap from x = 10 to x = 12 inside one frame shows began at 10, then ended at 12 with a
    // delta of 2 in the next frame.
    if (t.endQueued) {
      t.endQueued = false;
      t.phase = t.cancelQueued ? TouchPhase::cancelled : TouchPhase::ended;
      t.pos = t.endPos;
    } else {
      t.phase = TouchPhase::stationary;
    }
  }
  for (const Raw& r : pending_) {
    if (r.kind == Raw::cancelAll) {
      for (Track& t : tracks_) {
        if (t.finished() || t.endQueued) continue;
        // A touch that began in this frame must still show began, so its cancel waits for the next
        // one.
        if (t.beganNow) {
          t.endQueued = t.cancelQueued = true;
          t.endPos = t.pos;
        } else {
          t.phase = TouchPhase::cancelled;
        }
      }
      continue;
    }
    // Tracks that are over, or about to be, do not match. Down, up, down of one finger in a single
    // frame therefore gives two touches, with ids 0 and 1 if no other is held.
    auto it = std::find_if(tracks_.begin(), tracks_.end(),
                           [&](const Track& t) { return t.source == r.source && !t.finished() && !t.endQueued; });
    Track* t = it == tracks_.end() ? nullptr : &*it;
    switch (r.kind) {
      case Raw::down:
        if (!t) {
          Track n;
          n.id = freeId();
          n.source = r.source;
          n.pos = n.prevPos = r.pos;
          n.phase = TouchPhase::began;
          n.beganNow = true;
          tracks_.push_back(n);
          break;
        }
        [[fallthrough]];  // a repeated down of a held finger is a move
      case Raw::move:
        if (!t) break;
        // Several moves in a frame collapse into the last position. prevPos is untouched, so the
        // delta covers them all; a touch that goes down at 10 and moves to 14 in one frame reports
        // began at 14 with a delta of 4.
        t->pos = r.pos;
        if (!t->beganNow) t->phase = TouchPhase::moved;
        break;
      case Raw::up:
        // An up can arrive after a cancel has already ended the touch; it is then ignored.
        if (!t) break;
        if (t->beganNow) {
          t->endQueued = true;
          t->cancelQueued = false;
          t->endPos = r.pos;
        } else {
          t->phase = TouchPhase::ended;
          t->pos = r.pos;
        }
        break;
      // Handled before the switch; listed so that every kind has a case.
      case Raw::cancelAll:
        break;
    }
  }
  pending_.clear();
  touches_.clear();
  for (const Track& t : tracks_) touches_.push_back({t.id, t.phase, t.pos, t.pos - t.prevPos});
}

// Same ageing as liveFrame, but tracks are matched by the finger id in the file instead of by
// source. No end is postponed here, since the records already hold one phase per frame.
void Input::replayFrame(uint64_t frame) {
  // Platform touches are not used while replaying; lifecycle events were handled as they came.
  pending_.clear();
  std::erase_if(tracks_, [](const Track& t) { return t.finished(); });
  for (Track& t : tracks_) {
    t.prevPos = t.pos;
    t.phase = TouchPhase::stationary;
  }
  for (const TouchRecord& r : replay_->frame(frame)) {
    auto it = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.id == r.finger; });
    if (it == tracks_.end()) {
      // The file was checked when it was read: this is a began.
      Track n;
      n.id = r.finger;
      n.pos = n.prevPos = r.position;
      n.phase = r.phase;
      tracks_.push_back(n);
    } else {
      it->pos = r.position;
      it->phase = r.phase;
    }
  }
  touches_.clear();
  for (const Track& t : tracks_) touches_.push_back({t.id, t.phase, t.pos, t.pos - t.prevPos});
}

// Must run after touches_ is rebuilt. Stationary touches are skipped because replay assumes that
// phase for a finger it finds no record for.
void Input::record(uint64_t frame) {
  bool wrote = false;
  for (const Touch& t : touches_) {
    if (t.phase == TouchPhase::stationary) continue;
    std::string line = formatTouchRecord({frame, t.fingerId, t.phase, t.position});
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), record_);
    wrote = true;
  }
  // Flushed per frame so a run that is killed still leaves a usable file.
  if (wrote) std::fflush(record_);
}

void Input::beginFrame(uint64_t frame) {
  if (replay_)
    replayFrame(frame);
  else
    liveFrame();
  if (record_) record(frame);
}

// Clears live tracks too, so their ids cannot be mistaken for fingers of the file. A null replay
// returns to platform touches.
void Input::setReplay(std::shared_ptr<const TouchReplay> replay) {
  replay_ = std::move(replay);
  tracks_.clear();
  touches_.clear();
  pending_.clear();
}

// Closes a running recording first, then truncates whatever the path holds. On failure error is
// set and recording stays off.
bool Input::startRecording(const std::string& path, std::string& error) {
  stopRecording();
  record_ = std::fopen(path.c_str(), "w");
  if (!record_) {
    error = path + ": cannot write the record file: " + std::strerror(errno);
    return false;
  }
  std::fputs("# frame finger phase x y (screen pixels, top left origin); a finger not listed in a frame held still\n",
             record_);
  std::fflush(record_);
  return true;
}

void Input::stopRecording() {
  if (record_) std::fclose(record_);
  record_ = nullptr;
}

// Touches vanish without a cancelled phase, and no pause or focus signal is sent.
void Input::reset() {
  stopRecording();
  replay_.reset();
  tracks_.clear();
  touches_.clear();
  pending_.clear();
  mouse_ = {};
  buttons_[0] = buttons_[1] = buttons_[2] = false;
  paused_ = false;
  focused_ = true;
}

bool installInput(World& world, const Options& options, std::string& error) {
  Input& in = input();
  if (!options.replayPath.empty()) {
    auto replay = TouchReplay::load(options.replayPath, error);
    if (!replay) {
      error = "--replay " + error;
      return false;
    }
    // Read before the replay is moved from on the next line.
    size_t count = replay->records().size();
    in.setReplay(std::make_shared<TouchReplay>(std::move(*replay)));
    logInfo("input: replaying %zu touch records from %s", count, options.replayPath.c_str());
  }
  if (!options.recordPath.empty()) {
    if (!in.startRecording(options.recordPath, error)) {
      error = "--record " + error;
      return false;
    }
    logInfo("input: recording touches to %s", options.recordPath.c_str());
  }
  // Registered once per process: a second installInput for a new world would otherwise queue each
  // event twice.
  if (!g_listener) g_listener = addEventListener([](const SDL_Event& e) { input().handleEvent(e); });
  auto previous = std::move(world.onInput);
  // The earlier hook runs first, so events it feeds in are part of this frame's touches.
  world.onInput = [&world, previous] {
    if (previous) previous();
    input().beginFrame(world.time().frame());
  };
  return true;
}

}  // namespace eng
