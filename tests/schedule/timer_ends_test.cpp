// The countdown texts of the skip and résumé timers at their edges, and stored ends read back.
#include "schedule/timer_ends.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(TimerTexts, TheSkipTimerShowsMinutesAndSeconds) {
  const struct {
    seconds left;
    const char* text;
  } kCases[] = {{minutes(20), "20:00"},
                {minutes(19) + seconds(5), "19:05"},
                {minutes(9) + seconds(59), "09:59"},
                {seconds(1), "00:01"},
                {seconds(0), "00:00"}};
  for (const auto& c : kCases) EXPECT_EQ(schedule::SkipCountdownText(c.left), c.text);
}

// Rounded up to whole minutes with the carry: never "19 : 60".
TEST(TimerTexts, TheResumeTimerShowsHoursAndMinutesRoundedUp) {
  // The edge is the carry out of the minutes: 19 h 59 min 30 s is 1199.5 minutes, which rounds up
  // to 1200 and so reads as 20 hours and no minutes. A time that is already whole minutes, such as
  // 19 h 59 min, must not gain one.
  const struct {
    seconds left;
    const char* text;
  } kCases[] = {
      {hours(20), "20 : 00"},
      {hours(19) + minutes(59) + seconds(30), "20 : 00"},
      {hours(19) + minutes(59), "19 : 59"},
      {hours(19) + seconds(1), "19 : 01"},
      {hours(1), "01 : 00"},
      {minutes(59) + seconds(1), "01 : 00"},
      {seconds(30), "00 : 01"},
      {seconds(1), "00 : 01"},
      {seconds(0), "00 : 00"},
  };
  for (const auto& c : kCases) EXPECT_EQ(schedule::ResumeCountdownText(c.left), c.text);
}

TEST(TimerEnds, AStoredEndIsReadBackAndAnythingElseIsNow) {
  // 09:00 on 2 March plus 20 hours is 05:00 on 3 March, the fourteen digits expected below.
  const UtcTime now = sys_days(year(2026) / 3 / 2) + hours(9);
  const seconds longest = hours(20);
  EXPECT_EQ(schedule::ReadEnd(schedule::EndText(now + hours(20)), now, longest, "t"),
            now + hours(20));
  // An end already in the past comes back as stored, so a timer that ran out stays run out.
  EXPECT_EQ(schedule::ReadEnd(schedule::EndText(now - hours(3)), now, longest, "t"),
            now - hours(3));
  EXPECT_EQ(schedule::EndText(now + hours(20)), "20260303050000");
  // A trailing character, thirteen digits and a thirteenth month each fall back to now.
  for (const char* text : {"", "20260303050001x", "2026030305000", "20261303050000"}) {
    EXPECT_EQ(schedule::ReadEnd(text, now, longest, "t"), now) << text;
  }
  // The limit is inclusive: exactly 20 hours ahead was accepted above, one second more is not.
  EXPECT_EQ(schedule::ReadEnd(schedule::EndText(now + hours(20) + seconds(1)), now, longest, "t"),
            now);
}

}  // namespace
