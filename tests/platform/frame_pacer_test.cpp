// The window's frame pacing, on a clock given by the test.
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacer, FramesStartAtStepsOfTheDisplaysPeriod) {
  FramePacer pacer(60);
  EXPECT_DOUBLE_EQ(pacer.period(), 1.0 / 60);
  EXPECT_DOUBLE_EQ(pacer.SleepAfterFrame(10.0), 0) << "the first frame sets the steps";
  // A frame that took 4 ms sleeps out the rest of its step.
  EXPECT_NEAR(pacer.SleepAfterFrame(10.0 + 0.004), 1.0 / 60 - 0.004, 1e-9);
  // The next frame starts at the step; an oversleep there is made up by a shorter sleep.
  const double second = 10.0 + 1.0 / 60;
  EXPECT_NEAR(pacer.SleepAfterFrame(second + 0.006), 1.0 / 60 - 0.006, 1e-9);
}

TEST(FramePacer, ALateFrameIsFollowedAtOnceAndTheStepsStartAgain) {
  FramePacer pacer(60);
  pacer.SleepAfterFrame(0);
  EXPECT_DOUBLE_EQ(pacer.SleepAfterFrame(0.5), 0);
  EXPECT_NEAR(pacer.SleepAfterFrame(0.501), 1.0 / 60 - 0.001, 1e-9);
}

TEST(FramePacer, AnUnknownRefreshRatePacesAtSixty) {
  const struct {
    int refresh;
    double period;
  } kCases[] = {{144, 1.0 / 144}, {60, 1.0 / 60}, {0, 1.0 / 60}, {-1, 1.0 / 60}};
  for (const auto& c : kCases) EXPECT_DOUBLE_EQ(FramePacer(c.refresh).period(), c.period);
}

}  // namespace
