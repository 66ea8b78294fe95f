#pragma once
// The commands of --control: one line each, run one at a time in the order they came, each answered by
// one JSON line once it has run to its end:
//   {"ok":true,"command":"tap","frame":812}
//   {"ok":true,"command":"state","frame":812,"state":{...the dump...}}
//   {"ok":false,"command":"tap","frame":812,"error":"no shown object 'Game/X' to tap"}
// "frame" is the world's frame at the answer. A line that does not parse, a command that fails and a
// line over the length cap are answered with ok false; the game goes on and so do the commands after.
//
// Commands: every script command (script.h; each takes at least one frame, a held finger stays held
// from one command to the next), and
//   state            the dump's JSON inline, at once
//   frames N         answers when N more frames have run
//   screenshot PATH  answers once the PNG of the next drawn frame is written
//   quit             answers, then ends the run
// Blank lines and comments are answered ok.
//
// Driving (ControlRun, scenes/game_control.cpp): begin() at the start of each frame before input is read,
// end() after the frame is drawn. With --fixed-dt the game is held between commands: frames run only
// while a command is under way, so a client sees the same game on every run.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "platform/app/script.h"

namespace eng {

class ControlSession {
 public:
  using Send = std::function<void(const std::string& line)>;
  explicit ControlSession(Send send);

  void receive(std::string line);
  void receiveOverlong();

  // Answers the commands that need no frame and starts the next that does (or goes on with the one
  // under way). True when a command is under way, so this frame belongs to it.
  bool begin(ScriptHost& host, uint64_t frame);
  // After the frame has been drawn: answers the command under way when it has run to its end.
  void end(ScriptHost& host, uint64_t frame);

  bool busy() const { return running_ != Running::none || !queue_.empty(); }
  bool quitRequested() const { return quit_; }

 private:
  enum class Running { none, script, frames, screenshot };
  void answer(uint64_t frame, bool ok, const std::string& detail, const std::string& stateJson = {});

  Send send_;
  std::deque<std::string> queue_;
  Script script_;
  Running running_ = Running::none;
  std::string command_;  // first word of the command under way or being answered
  long framesLeft_ = 0;
  bool stepped_ = false;  // the script stepped in this frame
  bool quit_ = false;
};

}  // namespace eng
