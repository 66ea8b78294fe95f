/*
 * Turns script text into a list of commands and plays them against the running game, one step per
 * frame. Parsing checks the text up front, and the first bad line discards the whole result and
 * leaves a message with its line number. Stepping then walks the list: commands that need no time
 * run together in one frame, a wait holds the list until a frame number, and gestures queue their
 * later touches in pending_. A failure is kept as text in error_ and stops further steps until it
 * is cleared.
 */
#include "platform/app/script.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "platform/core/log.h"
#include "platform/io/files.h"

namespace eng {

namespace {

// errno is cleared first because strtol reports overflow there. An empty string needs its own
// test, since strtol then stops at the terminator just as it does after a complete number. The
// range is checked on the long, before the cast could cut it.
bool toInt(const std::string& s, int& out, int lo, int hi) {
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end || errno || v < lo || v > hi) return false;
  out = int(v);
  return true;
}

// Unlike toInt, this writes out even when it fails, so the result has to be checked before the
// value is used. Trailing characters reject the word: '12px' fails.
bool toFloat(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return !s.empty() && !*end;
}

// ${NAME} takes the environment variable's value, so scripts can name output folders.
std::string expand(const std::string& in) {
  // A '$' without a '{' after it, or without a closing '}', is copied as it stands, and an unset
  // variable becomes nothing. In '${OUT}/a' the brace closes at index 5, so the name is the 3
  // characters from index 2 and the loop goes on at '/'. Inserted values are not scanned again.
  std::string out;
  for (size_t i = 0; i < in.size(); ++i) {
    size_t close = in[i] == '$' && i + 1 < in.size() && in[i + 1] == '{' ? in.find('}', i) : std::string::npos;
    if (close == std::string::npos) {
      out += in[i];
      continue;
    }
    const char* v = std::getenv(in.substr(i + 2, close - i - 2).c_str());
    out += v ? v : "";
    i = close;
  }
  return out;
}

}  // namespace

std::optional<Script> Script::parse(const std::string& text, std::string& error) {
  Script s;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // getline leaves the '\r' of a CRLF file on the line, and it would end up in the text of a log
    // command.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t hash = line.find('#');
    std::string body = hash == std::string::npos ? line : line.substr(0, hash);
    std::istringstream words(body);
    std::vector<std::string> w;
    // Expansion comes after the comment is cut and the words are split, so a value that holds
    // spaces or '#' stays within one word.
    for (std::string t; words >> t;) w.push_back(expand(t));
    if (w.empty()) continue;
    ScriptCommand c{};
    c.line = number;
    // Each syntax error leaves through here, which drops the commands read so far.
    auto bad = [&](const std::string& why) {
      error = "script line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    const std::string& op = w[0];
    if (op == "wait" && w.size() >= 2 && w[1] == "level") {
      c.kind = ScriptCommand::waitLevel;
      c.frames = 1500;
      if (w.size() < 3 || w.size() > 4 || (w.size() == 4 && !toInt(w[3], c.frames, 1, 10000000)))
        return bad("expected 'wait level NAME [FRAMES]'");
      c.args = {w[2]};
    } else if (op == "go") {
      c.kind = ScriptCommand::goLevel;
      if (w.size() != 3 || w[1] != "level") return bad("expected 'go level NAME'");
      c.args = {w[2]};
    } else if (op == "wait") {
      c.kind = ScriptCommand::wait;
      if (w.size() != 2 || !toInt(w[1], c.frames, 0, 10000000)) return bad("expected 'wait FRAMES'");
    } else if (op == "tap") {
      c.kind = ScriptCommand::tap;
      if (w.size() != 2) return bad("expected 'tap OBJECT'");
      c.args = {w[1]};
    } else if (op == "drag") {
      c.kind = ScriptCommand::drag;
      c.frames = 20;
      if (w.size() < 3 || w.size() > 4 || (w.size() == 4 && !toInt(w[3], c.frames, 1, 100000)))
        return bad("expected 'drag OBJECT OBJECT [FRAMES]'");
      c.args = {w[1], w[2]};
    } else if (op == "touch") {
      c.kind = ScriptCommand::touch;
      auto phase = w.size() == 4 ? touchPhaseFromName(w[1]) : std::nullopt;
      if (!phase || !toFloat(w[2], c.point.x) || !toFloat(w[3], c.point.y))
        return bad("expected 'touch began|moved|stationary|ended|cancelled X Y'");
      c.phase = *phase;
    } else if (op == "press") {
      c.kind = ScriptCommand::press;
      if (w.size() != 2) return bad("expected 'press OBJECT'");
      c.args = {w[1]};
    } else if (op == "move") {
      c.kind = ScriptCommand::move;
      c.frames = 20;
      // The optional tail is peeled off from the end. 'move A 10 by 3 -2' has 6 words with 'by' at
      // index 3, so n drops to 3 and w[2] is the frame count; 'move A by 3 -2' drops to 2 and
      // keeps the default. A bad offset sets n to 0, and taking 3 from that wraps the unsigned
      // value to a huge one, which the range test below rejects.
      size_t n = w.size();
      bool by = n >= 5 && w[n - 3] == "by";
      if (by && (!toFloat(w[n - 2], c.point.x) || !toFloat(w[n - 1], c.point.y))) n = 0;
      if (by) n -= 3;
      if (n < 2 || n > 3 || (n == 3 && !toInt(w[2], c.frames, 1, 100000)))
        return bad("expected 'move OBJECT [FRAMES] [by DX DY]'");
      c.args = {w[1]};
    } else if (op == "hold") {
      c.kind = ScriptCommand::hold;
      if (w.size() != 2 || !toInt(w[1], c.frames, 0, 10000000)) return bad("expected 'hold FRAMES'");
    } else if (op == "release") {
      c.kind = ScriptCommand::release;
      if (w.size() != 1) return bad("expected 'release'");
    } else if (op == "screenshot" || op == "dump") {
      c.kind = op == "dump" ? ScriptCommand::dump : ScriptCommand::screenshot;
      if (w.size() != 2) return bad("expected '" + op + " PATH'");
      c.args = {w[1]};
    } else if (op == "expect" && w.size() == 4 && (w[1] == "count" || w[1] == "setting")) {
      c.kind = w[1] == "count" ? ScriptCommand::expectCount : ScriptCommand::expectSetting;
      // Negative numbers pass. 'expect count A' without a number has only three words, so it falls
      // to the next branch and is refused as an unknown expectation.
      if (!toInt(w[3], c.frames, -2147483647, 2147483647)) return bad("expected 'expect " + w[1] + " ... N'");
      c.args = {w[2]};
    } else if (op == "expect") {
      if (w.size() != 3) return bad("expected 'expect level NAME', 'expect visible|hidden OBJECT' or 'expect file NAME'");
      if (w[1] == "level")
        c.kind = ScriptCommand::expectLevel;
      else if (w[1] == "visible")
        c.kind = ScriptCommand::expectVisible;
      else if (w[1] == "hidden")
        c.kind = ScriptCommand::expectHidden;
      else if (w[1] == "file" && DataFiles::validName(w[2]))
        c.kind = ScriptCommand::expectFile;
      else if (w[1] == "file")
        return bad("'" + w[2] + "' is not a plain file name");
      else
        return bad("unknown expectation '" + w[1] + "'");
      c.args = {w[2]};
    } else if (op == "log") {
      c.kind = ScriptCommand::log;
      // The text comes from the raw line rather than from the words, so its spacing is kept,
      // including the space after 'log', and ${NAME} is not replaced.
      c.args = {body.substr(body.find("log") + 3)};
    } else if (op == "quit") {
      c.kind = ScriptCommand::quit;
    } else {
      return bad("unknown command '" + op + "'");
    }
    s.commands_.push_back(std::move(c));
  }
  return s;
}

std::optional<Script> Script::load(const std::string& path, std::string& error) {
  auto text = readFile(path);
  if (!text) {
    error = "cannot read script '" + path + "'";
    return std::nullopt;
  }
  return parse(*text, error);
}

// Parsing finishes before the list is touched, so a bad line leaves the script as it was.
bool Script::append(const std::string& line, std::string& error) {
  auto more = parse(line, error);
  if (!more) {
    if (size_t colon = error.find(": "); error.rfind("script line ", 0) == 0 && colon != std::string::npos)
      error.erase(0, colon + 2);
    return false;
  }
  for (ScriptCommand& c : more->commands_) {
    c.line = commands_.empty() ? 1 : commands_.back().line + 1;
    commands_.push_back(std::move(c));
  }
  return true;
}

// pc_ has already moved past a command that is still waiting or touching, hence the step back by
// one. A 'wait level' puts pc_ back itself and is found as the next command.
int Script::lineInProgress() const {
  if (finished()) return 0;
  bool busy = !pending_.empty() || frame_ < waitUntil_;
  if (busy && pc_ > 0) return commands_[pc_ - 1].line;
  return pc_ < commands_.size() ? commands_[pc_].line : commands_.back().line;
}

// Returns false so that step can fail and return in one statement. pc_ is already past the failed
// command, so after clearFailure() the next step goes on with the one behind it.
bool Script::fail(const ScriptCommand& c, const std::string& what) {
  error_ = "script line " + std::to_string(c.line) + ": " + what;
  return false;
}

bool Script::step(ScriptHost& host) {
  if (failed()) return false;
  ++frame_;
  // Touches scheduled by earlier taps and drags go first; a frame carries at most one touch change.
  bool touched = false;
  // Erasing moves the next entry into slot i, so i advances only past entries that are not due
  // yet.
  for (size_t i = 0; i < pending_.size();) {
    if (pending_[i].atFrame <= frame_) {
      touched = true;
      host.touch(pending_[i].phase, pending_[i].point);
      pending_.erase(pending_.begin() + long(i));
    } else {
      ++i;
    }
  }
  // Once a frame has sent a touch, no further command starts in it. A tap at frame 10 goes down at
  // 10 and lifts at 12, and the next command runs at 13. 'wait 30' at frame 10 lets the next one
  // run at 40, and 'wait 0' in the same frame.
  while (!touched && pc_ < commands_.size() && frame_ >= waitUntil_ && pending_.empty()) {
    const ScriptCommand& c = commands_[pc_++];
    switch (c.kind) {
      case ScriptCommand::wait:
        waitUntil_ = frame_ + c.frames;
        break;
      case ScriptCommand::waitLevel:
        if (host.level() == c.args[0] && host.inputUnlocked()) {
          waitLevelSince_ = -1;
          break;
        }
        // Remembers the first frame that asked, with -1 meaning no wait is under way. With the
        // default 1500, a wait first asked at frame 10 fails at frame 1510.
        if (waitLevelSince_ < 0) waitLevelSince_ = frame_;
        if (frame_ - waitLevelSince_ >= c.frames)
          return fail(c, "level '" + c.args[0] + "' not ready after " + std::to_string(c.frames) + " frames ('" +
                             host.level() + "' is shown)");
        --pc_;  // ask again next frame
        return true;
      case ScriptCommand::tap: {
        auto p = host.screenPoint(c.args[0]);
        if (!p) return fail(c, "no shown object '" + c.args[0] + "' to tap");
        host.touch(TouchPhase::began, *p);
        // Lifting two frames later leaves one frame in between in which the touch is simply down.
        pending_.push_back({frame_ + 2, TouchPhase::ended, *p});
        touched = true;
        break;
      }
      case ScriptCommand::drag: {
        auto a = host.screenPoint(c.args[0]);
        // Both ends are looked up before the finger goes down, so a missing target fails without
        // leaving a touch open.
        auto b = host.screenPoint(c.args[1]);
        if (!a) return fail(c, "no shown object '" + c.args[0] + "' to drag from");
        if (!b) return fail(c, "no shown object '" + c.args[1] + "' to drag to");
        host.touch(TouchPhase::began, *a);
        // Over 20 frames the point at i = 10 is halfway and the one at i = 20 is exactly the
        // target; the lift follows a frame later.
        for (int i = 1; i <= c.frames; ++i)
          pending_.push_back({frame_ + i, TouchPhase::moved, *a + (*b - *a) * (float(i) / float(c.frames))});
        pending_.push_back({frame_ + c.frames + 1, TouchPhase::ended, *b});
        touched = true;
        break;
      }
      case ScriptCommand::touch:
        host.touch(c.phase, c.point);
        touched = true;
        break;
      case ScriptCommand::screenshot:
        if (!host.screenshot(c.args[0])) return fail(c, "screenshot '" + c.args[0] + "' failed");
        break;
      case ScriptCommand::dump:
        if (!host.dump(c.args[0])) return fail(c, "dump '" + c.args[0] + "' failed");
        break;
      case ScriptCommand::expectLevel: {
        std::string shown = host.level();
        if (shown != c.args[0]) return fail(c, "expected level '" + c.args[0] + "' but '" + shown + "' is shown");
        break;
      }
      case ScriptCommand::expectVisible:
        if (!host.visible(c.args[0])) return fail(c, "expected '" + c.args[0] + "' to be shown");
        break;
      case ScriptCommand::expectHidden:
        if (host.visible(c.args[0])) return fail(c, "expected '" + c.args[0] + "' to be hidden");
        break;
      case ScriptCommand::expectCount:
      case ScriptCommand::expectSetting: {
        bool count = c.kind == ScriptCommand::expectCount;
        std::optional<int> v = count ? host.count(c.args[0]) : host.setting(c.args[0]);
        // An empty optional differs from every number, so an unknown object or key fails too and
        // is reported as none.
        if (v != c.frames)
          return fail(c, std::string("expected ") + (count ? "" : "setting ") + "'" + c.args[0] + "' " +
                             (count ? "shown " : "= ") + std::to_string(c.frames) +
                             (count ? " times but found " : " but found ") + (v ? std::to_string(*v) : "none"));
        break;
      }
      case ScriptCommand::expectFile:
        if (!host.fileExists(c.args[0])) return fail(c, "expected the file '" + c.args[0] + "' in the data folder");
        break;
      case ScriptCommand::log:
        // The text goes in as an argument, so a '%' in it is printed as it is.
        logInfo("script:%s", c.args[0].c_str());
        break;
      case ScriptCommand::press: {
        if (held_) return fail(c, "a finger is already pressed");
        auto p = host.screenPoint(c.args[0]);
        if (!p) return fail(c, "no shown object '" + c.args[0] + "' to press");
        host.touch(TouchPhase::began, *p);
        // These two fields are what move, hold and release rely on; a raw 'touch began' does not
        // set them.
        held_ = true;
        heldAt_ = *p;
        touched = true;
        break;
      }
      case ScriptCommand::move: {
        if (!held_) return fail(c, "no pressed finger to move");
        auto b = host.screenPoint(c.args[0], c.point);
        if (!b) return fail(c, "no shown object '" + c.args[0] + "' to move to");
        // The path starts at the old heldAt_, so the points must be queued before it is
        // overwritten. Storing the target at once is fine, because no other command runs until the
        // queue is empty.
        for (int i = 1; i <= c.frames; ++i)
          pending_.push_back({frame_ + i, TouchPhase::moved, heldAt_ + (*b - heldAt_) * (float(i) / float(c.frames))});
        heldAt_ = *b;
        break;
      }
      case ScriptCommand::hold:
        if (!held_) return fail(c, "no pressed finger to hold");
        // Works like a plain wait and sends no touches of its own.
        waitUntil_ = frame_ + c.frames;
        break;
      case ScriptCommand::release:
        if (!held_) return fail(c, "no pressed finger to release");
        host.touch(TouchPhase::ended, heldAt_);
        held_ = false;
        touched = true;
        break;
      case ScriptCommand::goLevel:
        // Only asks: the following command may run in this same frame, so a script that needs the
        // level shown has to use 'wait level' next.
        if (!host.goLevel(c.args[0])) return fail(c, "no level '" + c.args[0] + "'");
        break;
      case ScriptCommand::quit:
        quit_ = true;
        // Skips the commands that are left and ends the loop.
        pc_ = commands_.size();
        break;
    }
  }
  return true;
}

}  // namespace eng
