#pragma once
// For tests that render whole scenes: an offscreen GL display of a given size, and the error lines
// logged while a test runs.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/app/options.h"
#include "platform/core/log.h"
#include "platform/render/display.h"

namespace testsupport {

struct HeadlessScreen {
  eng::Options options;
  eng::GlDisplay display;
  std::string error;

  HeadlessScreen(int width, int height) {
    options.headless = true;
    options.width = width;
    options.height = height;
  }
  bool open() { return display.open(options, error); }
};

// Collects error lines (those starting with prefix, when given) until destroyed.
struct ErrorLines {
  std::vector<std::string> lines;
  explicit ErrorLines(std::string prefix = {}) : prefix_(std::move(prefix)) {
    eng::setLogSink([this](eng::LogLevel l, const std::string& s) {
      if (l == eng::LogLevel::error && s.rfind(prefix_, 0) == 0) lines.push_back(s);
    });
  }
  ~ErrorLines() { eng::setLogSink({}); }
  // Each collected line as a test failure.
  void fail() const {
    for (const auto& l : lines) ADD_FAILURE() << l;
  }

 private:
  std::string prefix_;
};

}  // namespace testsupport
