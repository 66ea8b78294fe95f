#pragma once
// UTC date and time in whole seconds since 1970, with a text form that parses back exactly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class DateTime {
 public:
  DateTime() = default;
  static DateTime fromUnix(int64_t seconds) { return DateTime(seconds); }
  static DateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime now();

  int64_t unix() const { return s_; }
  int year() const;
  int month() const;  // 1-12
  int day() const;    // 1-31
  int hour() const { return int(((s_ % 86400) + 86400) % 86400 / 3600); }
  int minute() const { return int(((s_ % 3600) + 3600) % 3600 / 60); }
  int second() const { return int(((s_ % 60) + 60) % 60); }
  // Whole days since 1970-01-01 (floor).
  int64_t dayNumber() const;

  // "2026-12-30T01:54:33Z"
  std::string text() const;
  // Accepts the form above; also without the 'Z' and with a space for 'T'.
  static std::optional<DateTime> parse(std::string_view text);

  DateTime addSeconds(int64_t s) const { return DateTime(s_ + s); }
  DateTime addDays(int64_t d) const { return DateTime(s_ + d * 86400); }
  int64_t operator-(const DateTime& o) const { return s_ - o.s_; }
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(int64_t s) : s_(s) {}
  int64_t s_ = 0;
};

}  // namespace eng
