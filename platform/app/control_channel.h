#pragma once
// The line channel of --control: the process's stdin and stdout, or a TCP port on the loopback address
// (127.0.0.1 only, one client at a time; when it goes the next one is taken). Lines end with "\n"
// ("\r\n" too). Nothing blocks unless asked: poll() takes what has arrived, wait() sleeps until more
// may have. Main thread only.
//
// A line longer than kMaxLine bytes is no command: it comes out once as an overlong line, as soon as
// the cap is passed, and the rest of it up to its line end is dropped.
//
// Failures: open() returns null with a one-line reason (the port is taken, ...); a client that stops
// reading or goes away is dropped with one log line, and its half-sent line with it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ControlChannel {
 public:
  static constexpr size_t kMaxLine = 4096;
  struct Line {
    std::string text;  // without its line end; empty when overlong
    bool overlong = false;
  };

  // where: "stdio", or a port number ("0": any free port, see port()).
  static std::unique_ptr<ControlChannel> open(const std::string& where, std::string& error);
  ~ControlChannel();
  ControlChannel(const ControlChannel&) = delete;
  ControlChannel& operator=(const ControlChannel&) = delete;

  // The lines completed since the last call.
  std::vector<Line> poll();
  // Sleeps until input (or a client) arrives, at most timeoutMs.
  void wait(int timeoutMs);
  // Writes one line and its "\n"; with no client connected the line is dropped.
  void send(std::string_view line);
  // stdin has ended (a port never ends: another client may come).
  bool ended() const;
  // The listening port, 0 for stdio.
  int port() const;

 private:
  struct Impl;
  explicit ControlChannel(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Splits a byte stream into lines with the channel's cap; exposed for tests.
class LineSplitter {
 public:
  explicit LineSplitter(size_t maxLine = ControlChannel::kMaxLine) : max_(maxLine) {}
  void feed(std::string_view bytes, std::vector<ControlChannel::Line>& out);
  // Forgets a half-received line (its sender went away).
  void reset() {
    partial_.clear();
    dropping_ = false;
  }

 private:
  size_t max_;
  std::string partial_;
  bool dropping_ = false;
};

}  // namespace eng
