// Locale-independent number and date texts, written and parsed strictly.
#include "platform/formats.h"

#include <charconv>

#include <fmt/format.h>

namespace {
constexpr int kTimestampDigits = 14;
constexpr int kDayStampDigits = 8;

std::string GroupDigits(std::string digits) {
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, 1, ',');
  return digits;
}

bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The number written in text[at, at + width); the caller has checked the digits.
int Field(std::string_view text, size_t at, size_t width) {
  int value = 0;
  for (char c : text.substr(at, width)) value = value * 10 + (c - '0');
  return value;
}

// A valid calendar date in years 1 to 9999 (the years "yyyy" can write), else nullopt.
std::optional<std::chrono::local_days> Date(int y, int m, int d) {
  using namespace std::chrono;
  year_month_day date{year(y) / month(static_cast<unsigned>(m)) / day(static_cast<unsigned>(d))};
  if (y < 1 || !date.ok()) return std::nullopt;
  return local_days(date);
}
}  // namespace

std::string FormatGrouped(int64_t v) {
  // The magnitude as unsigned, so that INT64_MIN has one too.
  uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  std::string grouped = GroupDigits(std::to_string(magnitude));
  return v < 0 ? "-" + grouped : grouped;
}

std::string FormatN0Width3(int64_t v) { return fmt::format("{:>3}", FormatGrouped(v)); }

std::string FormatTimestamp(LocalTime t) {
  using namespace std::chrono;
  local_days midnight = floor<days>(t);
  year_month_day date{midnight};
  hh_mm_ss time{t - midnight};
  const int year = static_cast<int>(date.year());
  if (year < 0 || year > 9999) {
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", year, static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
  }
  // Written digit by digit: the saved run writes two of these at every step.
  std::string text(kTimestampDigits, '0');
  const auto put = [&text](size_t at, size_t digits, long value) {
    for (size_t i = at + digits; i-- > at; value /= 10)
      text[i] = static_cast<char>('0' + value % 10);
  };
  put(0, 4, year);
  put(4, 2, static_cast<unsigned>(date.month()));
  put(6, 2, static_cast<unsigned>(date.day()));
  put(8, 2, time.hours().count());
  put(10, 2, time.minutes().count());
  put(12, 2, time.seconds().count());
  return text;
}

std::string FormatDayStamp(LocalTime t) { return FormatTimestamp(t).substr(0, kDayStampDigits); }

std::optional<LocalTime> ParseDayStamp(std::string_view text) {
  if (text.size() != kDayStampDigits || !AllDigits(text)) return std::nullopt;
  auto date = Date(Field(text, 0, 4), Field(text, 4, 2), Field(text, 6, 2));
  if (!date) return std::nullopt;
  return LocalTime(*date);
}

std::optional<LocalTime> ParseTimestamp(std::string_view text) {
  if (text.size() != kTimestampDigits || !AllDigits(text)) return std::nullopt;
  auto midnight = ParseDayStamp(text.substr(0, kDayStampDigits));
  int h = Field(text, 8, 2), m = Field(text, 10, 2), s = Field(text, 12, 2);
  if (!midnight || h > 23 || m > 59 || s > 59) return std::nullopt;
  return *midnight + std::chrono::hours(h) + std::chrono::minutes(m) + std::chrono::seconds(s);
}

// A calendar date and time reads the same whichever clock it is on: UTC fields are written and
// read as the local ones are.
std::string FormatUtcTimestamp(UtcTime t) {
  return FormatTimestamp(LocalTime(t.time_since_epoch()));
}

std::optional<UtcTime> ParseUtcTimestamp(std::string_view text) {
  auto fields = ParseTimestamp(text);
  if (!fields) return std::nullopt;
  return UtcTime(fields->time_since_epoch());
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n";
  const size_t begin = text.find_first_not_of(kSpaces);
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(kSpaces) - begin + 1);
}

int CharacterCount(std::string_view utf8) {
  int count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

std::optional<int> ParseInt(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}
