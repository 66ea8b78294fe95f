/*
 * Turns text lines of recorded touches into checked records, looks them up by frame, and writes a
 * record back as a line of the same format. load hands a file's text to parse, which splits each
 * line into fields, converts them and tracks for each finger whether it is down. The first bad
 * line ends the parse with no replay at all, so a parsed replay is sorted by frame, and the binary
 * searches in frame depend on that.
 */
#include "platform/input/touch_replay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "platform/io/files.h"

namespace eng {
namespace {

std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The whole field must be used up: from_chars stops at the first character it cannot read, so
// "12a" converts to 12 but end falls short and the field is refused. An overflow, or a minus sign
// on the unsigned frame, fails too.
template <class T>
bool number(std::string_view s, T& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::optional<TouchReplay> TouchReplay::parse(std::string_view text, const std::string& name, std::string& error) {
  TouchReplay out;
  std::map<int, bool> down;  // finger -> currently down
  std::map<int, uint64_t> seenIn;  // finger -> last frame it appeared in
  size_t lineNo = 0;
  auto fail = [&](const std::string& why) {
    error = name + ":" + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (!text.empty()) {
    ++lineNo;
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto f = fields(line);
    if (f.empty()) continue;
    if (f.size() != 5) return fail("expected 'frame finger phase x y', got " + std::to_string(f.size()) + " fields");
    TouchRecord r;
    if (!number(f[0], r.frame) || r.frame == 0) return fail("frame '" + std::string(f[0]) + "' is not a frame number (1 or more)");
    if (!number(f[1], r.finger) || r.finger < 0) return fail("finger '" + std::string(f[1]) + "' is not a finger id (0 or more)");
    auto phase = touchPhaseFromName(std::string(f[2]));
    if (!phase) return fail("unknown phase '" + std::string(f[2]) + "' (began, moved, stationary, ended, cancelled)");
    r.phase = *phase;
    // from_chars also accepts "nan" and "inf", so the finite test is what keeps them out of the
    // positions.
    if (!number(f[3], r.position.x) || !number(f[4], r.position.y) || !std::isfinite(r.position.x) ||
        !std::isfinite(r.position.y))
      return fail("position '" + std::string(f[3]) + " " + std::string(f[4]) + "' is not two numbers");
    if (!out.records_.empty() && r.frame < out.records_.back().frame)
      return fail("frame " + std::to_string(r.frame) + " comes after frame " + std::to_string(out.records_.back().frame));
    std::string finger = "finger " + std::to_string(r.finger);
    // Checked before the phase, so a finger that ends and begins again within one frame is
    // refused; the new touch has to start in a later frame.
    if (auto it = seenIn.find(r.finger); it != seenIn.end() && it->second == r.frame)
      return fail(finger + " appears twice in frame " + std::to_string(r.frame));
    // Creates a false entry for a finger not seen yet, so its first record has to be began.
    bool& isDown = down[r.finger];
    if (r.phase == TouchPhase::began) {
      if (isDown) return fail(finger + " began again while down");
      isDown = true;
    } else {
      if (!isDown) return fail(finger + " is " + touchPhaseName(r.phase) + " before it began");
      if (r.phase == TouchPhase::ended || r.phase == TouchPhase::cancelled) isDown = false;
    }
    seenIn[r.finger] = r.frame;
    out.records_.push_back(r);
  }
  return out;
}

std::optional<TouchReplay> TouchReplay::load(const std::string& path, std::string& error) {
  auto text = readFile(path);
  if (!text) {
    error = path + ": cannot read the file";
    return std::nullopt;
  }
  return parse(*text, path, error);
}

// With records of frames 3, 3 and 5, asking for 3 gives the first two and asking for 4 gives an
// empty span. The span points into records_, so it must not outlive this replay.
std::span<const TouchRecord> TouchReplay::frame(uint64_t f) const {
  auto lo = std::lower_bound(records_.begin(), records_.end(), f,
                             [](const TouchRecord& r, uint64_t v) { return r.frame < v; });
  auto hi = std::upper_bound(lo, records_.end(), f, [](uint64_t v, const TouchRecord& r) { return v < r.frame; });
  return {lo, hi};
}

std::string formatTouchRecord(const TouchRecord& r) {
  char x[32], y[32];
  // Without a precision, to_chars writes the shortest text that from_chars turns back into the
  // same value.
  auto ex = std::to_chars(x, x + sizeof x, r.position.x).ptr;
  auto ey = std::to_chars(y, y + sizeof y, r.position.y).ptr;
  return std::to_string(r.frame) + " " + std::to_string(r.finger) + " " + touchPhaseName(r.phase) + " " +
         std::string(x, ex) + " " + std::string(y, ey);
}

}  // namespace eng
