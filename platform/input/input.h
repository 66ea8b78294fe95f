#pragma once
// Touch-first input. Every frame starts with a fresh list of touches (finger id, phase, screen pixels
// with the origin at the top left) built from the platform events of the previous frame:
//  - the left mouse button is a finger (the lowest free id, so 0 on a desktop): down = began, motion
//    while held = moved, held still = stationary, up = ended;
//  - touch-screen fingers are mapped the same way (their normalised coordinates × the screen size);
//    SDL's mouse events synthesised from touches are ignored so a finger is never reported twice;
//  - a touch that begins and ends within one frame reports began in that frame and ended in the next,
//    so every touch shows its began phase;
//  - losing focus or pausing cancels every live touch (phase cancelled in the next frame).
// Pause, resume, focus and quit are reported through signals at once, while the display reads
// events, before the frame that follows.
//
// Wiring (done once by the app): installInput(world, options, error) right after the world is made.
// It listens to the display's events (eng::addEventListener), chains World::onInput so the touch list
// is built at the start of each frame, and applies --replay FILE (touches come from the file by frame
// number instead of the platform) and --record FILE (every frame's touches are written). It returns
// false with a one-line error when the replay cannot be read or the record file cannot be made; the
// app then exits with code 2.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/signal.h"
#include "platform/input/touch_replay.h"

union SDL_Event;

namespace eng {

class World;
struct Options;

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::began;
  Vec2 position;       // screen pixels, (0,0) at the top left
  Vec2 deltaPosition;  // movement since the previous frame
};

class Input {
 public:
  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // This frame's touches, in the order their fingers went down.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return int(touches_.size()); }
  // Null when i is out of range.
  const Touch* touch(int i) const { return i >= 0 && i < touchCount() ? &touches_[size_t(i)] : nullptr; }

  // The pointer as the platform reports it now (screen pixels); buttons 0 left, 1 middle, 2 right.
  Vec2 mousePosition() const { return mouse_; }
  bool mouseButton(int button) const { return button >= 0 && button < 3 && buttons_[button]; }

  Signal<> onPause;       // the app goes to the background
  Signal<> onResume;      // back in the foreground
  Signal<bool> onFocus;   // window focus gained (true) or lost (false)
  Signal<> onQuit;        // the platform asked the app to quit
  // A key went down (not its repeats), by the platform's key name ("F9", "Escape").
  Signal<std::string> onKeyDown;
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }

  // Feeding. handleEvent takes one platform event; beginFrame turns what arrived since the last call
  // into this frame's touches (frame numbers as World::time().frame()).
  void handleEvent(const SDL_Event& e);
  void beginFrame(uint64_t frame);
  // The platform took every live touch away (a system gesture): they report cancelled, with no
  // focus or pause signal.
  void cancelTouches();

  // With a replay, platform touches are ignored and the frame's touches come from the file; a finger
  // that has begun and is not mentioned in a frame holds still (stationary).
  void setReplay(std::shared_ptr<const TouchReplay> replay);
  bool replaying() const { return bool(replay_); }
  // Writes every frame's touches in the replay format (stationary frames are implied, not written).
  bool startRecording(const std::string& path, std::string& error);
  void stopRecording();
  bool recording() const { return record_ != nullptr; }

  // Forgets touches, pending events, replay and recording (handlers stay connected).
  void reset();

 private:
  struct Track;
  struct Raw;
  void liveFrame();
  void replayFrame(uint64_t frame);
  void record(uint64_t frame);
  int freeId() const;

  std::vector<Touch> touches_;
  std::vector<Track> tracks_;
  std::vector<Raw> pending_;
  std::shared_ptr<const TouchReplay> replay_;
  std::FILE* record_ = nullptr;
  Vec2 mouse_;
  bool buttons_[3] = {false, false, false};
  bool paused_ = false;
  bool focused_ = true;
};

// The input of the process.
Input& input();

// See the wiring note at the top of this file.
bool installInput(World& world, const Options& options, std::string& error);

}  // namespace eng
