/*
 * Converts between seconds since 1970 and UTC calendar dates by way of a day count. Building a
 * date turns it into days and adds the time of day; reading one floors the seconds to a day number
 * and converts back. Parsing checks shape and ranges before it builds anything.
 */
#include "platform/core/datetime.h"

#include <chrono>
#include <cstdio>

namespace eng {
namespace {

// Days from civil date, proleptic Gregorian (H. Hinnant's algorithm).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146097 days. For 1970-01-01 era is 4 and doe is 135080, so 584388 +
  // 135080 - 719468 gives day 0.
  return era * 146097 + int64_t(doe) - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  // Division truncates towards zero, so negative values are shifted first to round down and keep
  // doe within 0 to 146096.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = int64_t(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(yy + (m <= 2));
}

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysIn(int y, int m) {
  static const int k[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leap(y) ? 29 : k[m - 1];
}

}  // namespace

DateTime DateTime::fromParts(int y, int mo, int d, int h, int mi, int s) {
  return DateTime(daysFromCivil(y, unsigned(mo), unsigned(d)) * 86400 + h * 3600 + mi * 60 + s);
}

DateTime DateTime::now() {
  using namespace std::chrono;
  return DateTime(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

// Rounds down before 1970 too: -1 second gives day -1, where plain division would give 0.
int64_t DateTime::dayNumber() const { return s_ >= 0 ? s_ / 86400 : -((-s_ + 86399) / 86400); }

int DateTime::year() const {
  int y, m, d;
  civilFromDays(dayNumber(), y, m, d);
  return y;
}
int DateTime::month() const {
  int y, m, d;
  civilFromDays(dayNumber(), y, m, d);
  return m;
}
int DateTime::day() const {
  int y, m, d;
  civilFromDays(dayNumber(), y, m, d);
  return d;
}

std::string DateTime::text() const {
  int y, m, d;
  civilFromDays(dayNumber(), y, m, d);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", y, m, d, hour(), minute(), second());
  return buf;
}

std::optional<DateTime> DateTime::parse(std::string_view t) {
  int y, mo, d, h, mi, s;
  char sep;
  char tail[4] = {0};
  std::string str(t);
  int n = std::sscanf(str.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%3s", &y, &mo, &d, &sep, &h, &mi, &s, tail);
  if (n < 7) return std::nullopt;
  if (sep != 'T' && sep != ' ') return std::nullopt;
  if (n == 8 && std::string_view(tail) != "Z") return std::nullopt;
  // sscanf also accepts a one-digit month, so the total length is checked as well: 19 characters,
  // or 20 with the Z.
  if (str.size() != (n == 8 ? 20u : 19u)) return std::nullopt;
  // The month is tested before daysIn() runs, because daysIn() uses it as a table index.
  if (mo < 1 || mo > 12 || d < 1 || d > daysIn(y, mo) || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
    return std::nullopt;
  return fromParts(y, mo, d, h, mi, s);
}

}  // namespace eng
