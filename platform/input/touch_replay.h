#pragma once
// Recorded touches, one per line:   frame finger phase x y
//   frame   the world's frame number (1 is the first frame), never decreasing from line to line
//   finger  finger id, 0 or more
//   phase   began, moved, stationary, ended or cancelled
//   x y     screen pixels, (0,0) at the top left
// Blank lines and everything after '#' are ignored. A finger must begin before it moves, stationary,
// ends or is cancelled, may not begin again while down, and appears at most once per frame.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/touch.h"

namespace eng {

struct TouchRecord {
  uint64_t frame = 0;
  int finger = 0;
  TouchPhase phase = TouchPhase::began;
  Vec2 position;
};

class TouchReplay {
 public:
  // On a bad line returns nothing and sets error to "<name>:<line>: <reason>".
  static std::optional<TouchReplay> parse(std::string_view text, const std::string& name, std::string& error);
  static std::optional<TouchReplay> load(const std::string& path, std::string& error);

  // The records of one frame, in file order.
  std::span<const TouchRecord> frame(uint64_t frame) const;
  const std::vector<TouchRecord>& records() const { return records_; }
  uint64_t lastFrame() const { return records_.empty() ? 0 : records_.back().frame; }

 private:
  std::vector<TouchRecord> records_;
};

// One line of the format, without the line ending; positions are written so they read back exactly.
std::string formatTouchRecord(const TouchRecord& r);

}  // namespace eng
