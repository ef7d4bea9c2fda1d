// The device clock: a fake time holds still until moved; moving a real clock starts from now.
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(ClockTest, AFakeTimeHoldsUntilMoved) {
  Clock clock;
  const LocalTime t = local_days(year(2026) / 3 / 1) + hours(23) + minutes(59);
  clock.SetFake(t);
  EXPECT_TRUE(clock.IsFake());
  EXPECT_EQ(clock.Now(), t);
  clock.Advance(minutes(5));
  EXPECT_EQ(clock.Now(), local_days(year(2026) / 3 / 2) + hours(0) + minutes(4));
  clock.ClearFake();
  EXPECT_FALSE(clock.IsFake());
}

TEST(ClockTest, AdvancingTheRealClockStartsFromTheRealTime) {
  Clock clock;
  const LocalTime before = clock.Now();
  clock.Advance(hours(4));
  EXPECT_TRUE(clock.IsFake());
  EXPECT_GE(clock.Now(), before + hours(4));
  EXPECT_LE(clock.Now(), before + hours(4) + minutes(1));
}

}  // namespace
