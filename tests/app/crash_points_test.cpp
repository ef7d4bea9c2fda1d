// The kill-anywhere promise, with real kills: the game in a child process killed by SIGKILL on
// entering a write (every 37th of five weeks of play with a sick week, a rent week and story
// events at the first flower shop, for the suite's time; build/tools/crash-sweep --every 1 kills
// at every one), continued, and found back on the uninterrupted run's path at the interrupted
// slot for two more weeks.
#include <gtest/gtest.h>

#include "tests/support/crash_sweep.h"

namespace {

TEST(CrashPoints, EveryKilledRunContinuesOnTheReferencePath) {
  crash::SweepOptions options;
  options.every = 37;
  options.jobs = 4;
  const crash::SweepResult result = crash::Sweep(options);
  EXPECT_GT(result.points, 400) << "five weeks of play write that often";
  EXPECT_GT(result.kills, 10);
  EXPECT_GT(result.events, 0) << "an event plays inside the swept weeks";
  for (const std::string& failure : result.failures) ADD_FAILURE() << failure;
}

}  // namespace
