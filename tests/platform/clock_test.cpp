// The device clock: a fake time holds still until moved; moving a real clock starts from now.
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using namespace std::chrono;

// Drives a Clock in its faked and real modes and compares its readings with calendar arithmetic or
// the system clock. SetFake leaves it faked until ClearFake, and Advance on a real clock fakes it
// too. InZone swaps the process-wide TZ variable so that a local fake time can be checked against
// a known UTC instant.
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

// The device's zone for one test, the one before it given back.
class InZone {
 public:
  explicit InZone(const char* zone) {
    // Copied into a string, since the setenv below may invalidate the pointer getenv returned.
    if (const char* before = std::getenv("TZ")) before_ = before;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~InZone() {
    if (before_) {
      setenv("TZ", before_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  InZone(const InZone&) = delete;
  InZone& operator=(const InZone&) = delete;

 private:
  std::optional<std::string> before_;
};

TEST(ClockTest, AFakeLocalTimeIsTheInstantItNamesInTheDevicesZone) {
  // POSIX zones count westward, so KST-9 is nine hours ahead of UTC: 08:00 on 2 March is 23:00 UTC
  // on 1 March.
  InZone seoul("KST-9");
  Clock clock;
  clock.SetFake(local_days(year(2026) / 3 / 2) + hours(8));
  EXPECT_EQ(clock.NowUtc(), sys_days(year(2026) / 3 / 1) + hours(23));
  clock.Advance(hours(20));
  EXPECT_EQ(clock.NowUtc(), sys_days(year(2026) / 3 / 2) + hours(19));
}

TEST(ClockTest, TheRealUtcTimeIsTheSystemsTime) {
  Clock clock;
  // Floored to whole seconds so that a reading without the fraction does not look earlier than
  // this one.
  const auto before = floor<seconds>(system_clock::now());
  EXPECT_GE(clock.NowUtc(), before);
  EXPECT_LE(clock.NowUtc(), before + minutes(1));
}

}  // namespace
