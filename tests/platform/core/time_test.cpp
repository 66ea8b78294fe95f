/*
 * Checks the conversions between Unix seconds, calendar parts and text, including dates before
 * 1970, leap days and text that must be refused.
 */
#include <gtest/gtest.h>

#include "platform/core/datetime.h"

using namespace eng;

TEST(DateTime, TextParsesBackToTheSameSecond) {
  // The list includes both sides of 1970: -86401 is 1969-12-30T23:59:59Z, one second before a day
  // boundary.
  for (int64_t s : {int64_t(0), int64_t(951782400) /* 2000-02-29 */, int64_t(1798675200), int64_t(4102444799),
                    int64_t(-86401), int64_t(1234567890)}) {
    DateTime t = DateTime::fromUnix(s);
    auto back = DateTime::parse(t.text());
    ASSERT_TRUE(back) << t.text();
    EXPECT_EQ(back->unix(), s) << t.text();
  }
  EXPECT_EQ(DateTime::fromUnix(951782400).text(), "2000-02-29T00:00:00Z");
  DateTime now = DateTime::now();
  EXPECT_EQ(DateTime::parse(now.text())->unix(), now.unix());
}

TEST(DateTime, BadTextIsRefused) {
  for (const char* bad : {"", "2026-13-01T00:00:00Z", "2026-02-29T00:00:00Z", "2026-01-01T24:00:00Z",
                          "2026-01-01T00:00:00Zjunk", "2026-01-01X00:00:00Z", "yesterday", "2026-1-1T0:0:0Z"})
    EXPECT_FALSE(DateTime::parse(bad).has_value()) << bad;
  // A space in place of T and a missing Z are accepted, but text() writes the full form.
  EXPECT_EQ(DateTime::parse("2024-02-29 12:30:05")->text(), "2024-02-29T12:30:05Z");
}

TEST(DateTime, PartsDaysAndDifferences) {
  DateTime a = DateTime::fromParts(2026, 12, 31, 23, 59, 59);
  DateTime b = a.addSeconds(1);
  EXPECT_EQ(b.year(), 2027);
  EXPECT_EQ(b.month(), 1);
  EXPECT_EQ(b.day(), 1);
  EXPECT_EQ(b - a, 1);
  EXPECT_EQ(b.dayNumber() - a.dayNumber(), 1);
  EXPECT_EQ(a.addDays(7) - a, 7 * 86400);
  // One second before 1970 belongs to day -1, so the division by 86400 has to round down; cutting
  // toward zero would give day 0.
  EXPECT_EQ(DateTime::fromUnix(-1).dayNumber(), -1);
}
