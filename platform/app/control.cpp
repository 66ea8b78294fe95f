/*
 * Runs queued command lines one at a time against a ScriptHost and sends a JSON answer for each
 * one it completes. receive() merely queues; begin() takes lines off the queue, answers those that
 * need no frame, and stops at the first that does. running_ then carries that command across
 * frames until end() sees it finished and answers. Both calls must come in pairs around a frame,
 * since end() counts frames and collects results.
 */
#include "platform/app/control.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/control_channel.h"

namespace eng {
namespace {

constexpr const char* kOverlong = "\x01overlong";  // never a line's text: lines are split at '\n' only

std::vector<std::string> wordsOf(const std::string& line) {
  // A '#' cuts the line even inside a word: "tap A#b" gives "tap" and "A".
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> w;
  for (std::string t; in >> t;) w.push_back(t);
  return w;
}

// Script errors start with the line they stopped at, which means nothing to a client.
std::string withoutLine(const std::string& error) {
  size_t colon = error.find(": ");
  if (error.rfind("script line ", 0) == 0 && colon != std::string::npos) return error.substr(colon + 2);
  return error;
}

}  // namespace

ControlSession::ControlSession(Send send) : send_(std::move(send)) {}

void ControlSession::receive(std::string line) { queue_.push_back(std::move(line)); }
void ControlSession::receiveOverlong() { queue_.push_back(kOverlong); }

void ControlSession::answer(uint64_t frame, bool ok, const std::string& detail, const std::string& stateJson) {
  nlohmann::json j;
  j["ok"] = ok;
  j["command"] = command_;
  j["frame"] = frame;
  if (!ok) j["error"] = detail;
  if (!stateJson.empty()) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which turns the answer
    // into a failure instead of ending the run.
    auto state = nlohmann::json::parse(stateJson, nullptr, false);
    if (state.is_discarded()) {
      j["ok"] = false;
      j["error"] = "the game's state is not JSON";
    } else {
      j["state"] = std::move(state);
    }
  }
  // Text from the client may be any bytes; it is echoed as valid UTF-8.
  send_(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool ControlSession::begin(ScriptHost& host, uint64_t frame) {
  stepped_ = false;
  for (;;) {
    // A script command gets one step per call, because this branch returns straight after it.
    if (running_ == Running::script) {
      if (!stepped_) script_.step(host);
      stepped_ = true;
      return true;
    }
    if (running_ != Running::none) return true;
    // Lines queued behind a quit stay in the queue and get no answer.
    if (queue_.empty() || quit_) return false;
    std::string line = std::move(queue_.front());
    queue_.pop_front();
    if (line == kOverlong) {
      command_.clear();
      answer(frame, false, "line longer than " + std::to_string(ControlChannel::kMaxLine) + " bytes");
      continue;
    }
    std::vector<std::string> w = wordsOf(line);
    command_ = w.empty() ? "" : w[0];
    if (command_ == "state") {
      if (w.size() != 1) {
        answer(frame, false, "expected 'state'");
        continue;
      }
      answer(frame, true, {}, host.dumpJson());
    } else if (command_ == "frames") {
      char* end = nullptr;
      errno = 0;
      // With a wrong word count strtol is skipped and end stays null, so the check below must test
      // w.size() before it reads *end.
      long n = w.size() == 2 ? std::strtol(w[1].c_str(), &end, 10) : -1;
      if (w.size() != 2 || *end || errno || n < 0 || n > 10000000) {
        answer(frame, false, "expected 'frames N' with N from 0 to 10000000");
        continue;
      }
      if (n == 0) {
        answer(frame, true, {});
        continue;
      }
      // The current frame counts: "frames 3" is answered by the third end() call, this frame's
      // included, as the counter goes 3, 2, 1, 0.
      framesLeft_ = n;
      running_ = Running::frames;
      return true;
    } else if (command_ == "screenshot") {
      if (w.size() != 2) {
        answer(frame, false, "expected 'screenshot PATH'");
        continue;
      }
      // This only places the request; the file is written from end(), after the frame has been
      // drawn.
      if (!host.screenshot(w[1])) {
        answer(frame, false, "screenshots need the display");
        continue;
      }
      running_ = Running::screenshot;
      return true;
    } else if (command_ == "quit") {
      answer(frame, true, {});
      quit_ = true;
      return false;
    } else {
      std::string error;
      if (!script_.append(line, error)) {
        answer(frame, false, error);
        continue;
      }
      if (script_.finished()) {  // a comment
        answer(frame, true, {});
        continue;
      }
      running_ = Running::script;
      // The next pass steps it.
    }
  }
}

void ControlSession::end(ScriptHost& host, uint64_t frame) {
  switch (running_) {
    case Running::none:
      return;
    case Running::script:
      // A script that has neither failed nor finished stays under way, and the next begin() steps
      // it again. On failure the error is read before clearFailure(), and running_ goes back to
      // none so that the queue moves on.
      if (script_.failed()) {
        std::string error = withoutLine(script_.error());
        script_.clearFailure();
        running_ = Running::none;
        answer(frame, false, error);
      } else if (script_.finished()) {
        running_ = Running::none;
        answer(frame, true, {});
      }
      return;
    case Running::frames:
      if (--framesLeft_ > 0) return;
      running_ = Running::none;
      answer(frame, true, {});
      return;
    case Running::screenshot:
      running_ = Running::none;
      if (host.writePendingShots())
        answer(frame, true, {});
      else
        answer(frame, false, "the screenshot could not be written");
      return;
  }
}

}  // namespace eng
