// Stored end times and countdown texts.
#include "schedule/timer_ends.h"

#include <fmt/format.h>

#include "platform/formats.h"
#include "platform/log.h"

namespace schedule {

// Turns end times into stored text and back, replacing an unusable end with the present so that a
// damaged store cannot hold a wait open, and formats the time left.
std::string EndText(UtcTime end) { return FormatUtcTimestamp(end); }

UtcTime ReadEnd(std::string_view text, UtcTime now, std::chrono::seconds longest,
                std::string_view what) {
  if (text.empty()) return now;  // never stored: no wait
  std::optional<UtcTime> end = ParseUtcTimestamp(text);
  if (!end) {
    Log::Warnf("{}의 끝 \"{}\"을 읽을 수 없어 지금으로 봅니다", what, text);
    return now;
  }
  // An end exactly `longest` ahead is still accepted, and one already past is returned unchanged.
  if (*end > now + longest) {
    Log::Warnf("{}의 끝 {}이 지금보다 너무 멀어 지금으로 봅니다", what, text);
    return now;
  }
  return *end;
}

std::string SkipCountdownText(std::chrono::seconds left) {
  using namespace std::chrono;
  // A wait already over counts as zero rather than showing negative digits.
  const auto total = std::max<int64_t>(left.count(), 0);
  return fmt::format("{:02}:{:02}", (total / 60) % 60, total % 60);
}

std::string ResumeCountdownText(std::chrono::seconds left) {
  const auto total = std::max<int64_t>(left.count(), 0);
  // Adding 59 rounds up: 61 s gives 120 / 60 = 2 minutes, while 0 stays 0.
  const int64_t minutes = (total + 59) / 60;
  return fmt::format("{:02} : {:02}", (minutes / 60) % 24, minutes % 60);
}

}  // namespace schedule
