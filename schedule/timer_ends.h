// The real-time waits of the schedule (the skip timer, the résumé's wait): their end times as
// stored (UTC, "yyyyMMddHHmmss") and read back, and the countdown texts of their buttons.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace schedule {

std::string EndText(UtcTime end);
// A stored end (empty: never stored, now): one that cannot be read, or that lies further ahead than
// the wait can last (a clock moved back, a hand-edited store), is taken as now, and logged under
// `what`.
UtcTime ReadEnd(std::string_view text, UtcTime now, std::chrono::seconds longest,
                std::string_view what);

// The skip timer's button: the minutes (0 to 59) and seconds left, "MM:SS".
std::string SkipCountdownText(std::chrono::seconds left);
// The résumé's timer buttons: the time left rounded up to whole minutes, as hours (0 to 23) and
// minutes, "HH : MM": 19 h 59 min 30 s left reads "20 : 00", 30 s "00 : 01".
std::string ResumeCountdownText(std::chrono::seconds left);

}  // namespace schedule
