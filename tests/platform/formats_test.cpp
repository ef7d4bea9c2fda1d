// Number and date texts: tables of cases for the grouped forms and the strict stamp parsers.
#include "platform/formats.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace {

// Runs tables of values through the number and stamp formatters and their parsers. Formatted text
// must match exactly, parsed stamps must give back the time they came from, and refused text must
// give nullopt rather than a nearby value. At builds the local times for the stamp rows, with
// midnight as its default time of day.
LocalTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0) {
  using namespace std::chrono;
  return local_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min) + seconds(s);
}

TEST(FormatsTest, GroupedNumbers) {
  struct Case {
    int64_t value;
    const char* grouped;
    // Padded with spaces to three characters, the sign included, and never cut: -5 becomes " -5",
    // while -999 keeps its four.
    const char* width3;
  } cases[] = {
      {0, "0", "  0"},
      {5, "5", "  5"},
      {-5, "-5", " -5"},
      {42, "42", " 42"},
      {999, "999", "999"},
      {-999, "-999", "-999"},
      {1000, "1,000", "1,000"},
      {1234, "1,234", "1,234"},
      {-100000, "-100,000", "-100,000"},
      {1000000, "1,000,000", "1,000,000"},
      {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807",
       "9,223,372,036,854,775,807"},
      {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808",
       "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) {
    // The int64_t minimum is a case of its own: its magnitude is one more than the maximum, so
    // negating it before grouping would overflow.
    EXPECT_EQ(FormatGrouped(c.value), c.grouped);
    EXPECT_EQ(FormatN0Width3(c.value), c.width3);
  }
}

TEST(FormatsTest, StampsRoundTrip) {
  struct Case {
    LocalTime time;
    // Year, month, day, hour, minute and second, each zero-padded: 07:05:03 on 9 March 2026 is
    // 20260309070503, and year 1 is written 0001.
    const char* stamp;
  } cases[] = {
      {At(2026, 1, 1), "20260101000000"},
      {At(2026, 3, 9, 7, 5, 3), "20260309070503"},
      {At(2024, 2, 29, 23, 59, 59), "20240229235959"},
      {At(1, 1, 1), "00010101000000"},
      {At(9999, 12, 31, 23, 59, 59), "99991231235959"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatTimestamp(c.time), c.stamp);
    EXPECT_EQ(ParseTimestamp(c.stamp), c.time) << c.stamp;
    // The first eight digits are the day, so 20240229235959 gives 20240229, which must parse to
    // that day's midnight.
    std::string day = std::string(c.stamp).substr(0, 8);
    EXPECT_EQ(FormatDayStamp(c.time), day);
    EXPECT_EQ(ParseDayStamp(day), std::chrono::floor<std::chrono::days>(c.time)) << day;
  }
}

TEST(FormatsTest, UtcStampsWriteTheUtcDateAndTime) {
  using namespace std::chrono;
  // Late enough that a shift to a zone one hour east would change the date as well as the hour.
  const UtcTime t = sys_days(year(2026) / 3 / 2) + hours(23) + minutes(4) + seconds(5);
  EXPECT_EQ(FormatUtcTimestamp(t), "20260302230405");
  EXPECT_EQ(ParseUtcTimestamp("20260302230405"), t);
  // 30 February is refused, not rolled over into March.
  EXPECT_EQ(ParseUtcTimestamp("20260230120000"), std::nullopt);
}

TEST(FormatsTest, StrictStampParsingRefusesEverythingElse) {
  const char* timestamps[] = {
      "2026130101000",    // 13 digits
      "202601010000000",  // 15 digits
      "20261301010000",   // month 13
      "20260001010000",   // month 0
      "20260230120000",   // Feb 30
      "20250229120000",   // Feb 29 of a common year
      "20260100120000",   // day 0
      "00000101000000",   // year 0
      "20260101240000",   // hour 24
      "20260101126000",   // minute 60
      "20260101120060",   // second 60
      "2026010112000a",   // a letter
      "2026-01-011200",   // dashes
      " 2026010112000",   // a leading space
      "20260101 12000",   // an inner space
      "+2026010112000",   // a sign
      "",
  };
  // The rows with a letter, dash, space or sign are still 14 characters long, so checking the
  // length alone would let them through.
  for (const char* text : timestamps) EXPECT_EQ(ParseTimestamp(text), std::nullopt) << text;
  const char* days[] = {"2026010", "202601011", "20261301", "20260230", "2026011a", " 2026011", ""};
  for (const char* text : days) EXPECT_EQ(ParseDayStamp(text), std::nullopt) << text;
}

TEST(FormatsTest, StrictIntegers) {
  struct Case {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"0", 0},
      {"42", 42},
      {"-7", -7},
      {"007", 7},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"5a", std::nullopt},
      {"1.5", std::nullopt},
      {"1,000", std::nullopt},
      {"0x10", std::nullopt},
      {"--5", std::nullopt},
  };
  // The whole text has to be a number within int: "5a" and "1.5" are not read as 5 and 1, and
  // 2147483648, one past INT_MAX, is refused rather than wrapped.
  for (const Case& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
