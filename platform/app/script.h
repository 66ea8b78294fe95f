#pragma once
// Automation scripts: one command per line, run frame by frame alongside the game.
//
//   # comment
//   wait 30                       frames to let pass
//   wait level NAME [FRAMES]      until that level is shown with input unlocked (fails after FRAMES, 1500)
//   tap Game/UI/Buttons/quit      touch down and up on an object's centre
//   drag A B [FRAMES]             down on A, move to B over FRAMES frames (default 20), up
//   touch began|moved|stationary|ended|cancelled X Y    one raw touch at screen pixels
//   press OBJECT                  finger down on an object's centre, kept down
//   move OBJECT [FRAMES] [by DX DY]   the held finger moves to the object's centre (plus DX DY world
//                                 units) over FRAMES frames (default 20)
//   hold FRAMES                   the held finger stays still for FRAMES frames
//   release                       the held finger is lifted where it is
//   screenshot PATH               PNG of the next rendered frame
//   dump PATH                     JSON state of the game (see the host)
//   go level NAME                 asks the game for that level, as a level's own button would
//   expect level NAME             fails the run unless that level is shown
//   expect visible OBJECT / expect hidden OBJECT
//   expect count OBJECT N         exactly N shown objects match the path ("*" matches any one name)
//   expect setting KEY N          the settings store holds the integer N under KEY
//   expect file NAME              fails unless the data folder holds that file (a plain name)
//   log TEXT
//   quit
// ${NAME} in a word is replaced by the environment variable NAME.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/touch.h"

namespace eng {

struct ScriptCommand {
  enum Kind {
    wait, waitLevel, tap, drag, touch, screenshot, dump, expectLevel, expectVisible, expectHidden, log, quit,
    press, move, hold, release, goLevel, expectCount, expectSetting, expectFile
  } kind;
  std::vector<std::string> args;
  int frames = 0;  // also the number an expect count or setting compares with
  TouchPhase phase = TouchPhase::began;
  Vec2 point;  // touch: screen pixel; move: world offset
  int line = 0;
};

// What a script needs from the running game.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual void touch(TouchPhase phase, Vec2 screenPixel) = 0;
  // Screen pixel of an object's centre, or nothing when it does not exist or is not shown.
  virtual std::optional<Vec2> screenPoint(const std::string& objectPath) = 0;
  // The same, moved by a world offset; hosts without a camera know only the plain point.
  virtual std::optional<Vec2> screenPoint(const std::string& objectPath, Vec2 worldOffset) {
    if (worldOffset.x != 0 || worldOffset.y != 0) return std::nullopt;
    return screenPoint(objectPath);
  }
  virtual bool visible(const std::string& objectPath) = 0;
  virtual bool screenshot(const std::string& path) = 0;
  virtual bool dump(const std::string& path) = 0;
  virtual std::string level() = 0;
  virtual bool inputUnlocked() = 0;
  // Asks for a level by name; false when the game has no such level.
  virtual bool goLevel(const std::string&) { return false; }
  // Shown objects matching a path, and an integer of the settings store; nothing when not known.
  virtual std::optional<int> count(const std::string&) { return std::nullopt; }
  virtual std::optional<int> setting(const std::string&) { return std::nullopt; }
  // The state that dump writes, as JSON text.
  virtual std::string dumpJson() { return "{}"; }
  // Writes the screenshots asked for since the last call, once the frame has been drawn.
  virtual bool writePendingShots() { return true; }
  // Whether the data folder holds a file of that plain name.
  virtual bool fileExists(const std::string&) { return false; }
};

class Script {
 public:
  // Parses the whole text first, so a typo fails before the run starts.
  static std::optional<Script> parse(const std::string& text, std::string& error);
  static std::optional<Script> load(const std::string& path, std::string& error);
  // Adds the commands of one more line to run after the others (the control channel's commands);
  // false with the reason, without a line number, when it does not parse.
  bool append(const std::string& line, std::string& error);
  // Forgets a failure so the commands after the failed one can run.
  void clearFailure() { error_.clear(); }

  // Runs this frame's commands. Returns false once the script has failed (see error()).
  bool step(ScriptHost& host);
  // Every command has run to its end (a last wait has passed, a last tap has lifted), or quit ran.
  bool finished() const { return quit_ || (pc_ >= commands_.size() && pending_.empty() && frame_ >= waitUntil_); }
  // Line of the command in progress (a wait, a tap or drag still touching) or of the next one; 0 when
  // the script has finished.
  int lineInProgress() const;
  bool failed() const { return !error_.empty(); }
  bool quitRequested() const { return quit_; }
  const std::string& error() const { return error_; }
  const std::vector<ScriptCommand>& commands() const { return commands_; }

 private:
  struct PendingTouch {
    int atFrame;
    TouchPhase phase;
    Vec2 point;
  };
  bool fail(const ScriptCommand& c, const std::string& what);

  std::vector<ScriptCommand> commands_;
  size_t pc_ = 0;
  int frame_ = 0;
  int waitUntil_ = 0;
  int waitLevelSince_ = -1;
  std::vector<PendingTouch> pending_;
  std::string error_;
  bool quit_ = false;
  bool held_ = false;  // a finger pressed by `press` is down
  Vec2 heldAt_;
};

}  // namespace eng
