// The frame pacer of the window loop.
#include "platform/frame_pacer.h"

namespace {
constexpr int kDefaultRefreshRate = 60;
}  // namespace

FramePacer::FramePacer(int refreshRate)
    : period_(1.0 / (refreshRate > 0 ? refreshRate : kDefaultRefreshRate)) {}

double FramePacer::SleepAfterFrame(double now) {
  if (due_ < 0 || now >= due_) {
    due_ = now + period_;
    return 0;
  }
  const double sleep = due_ - now;
  // Advances from the old due time, not from now, so steps stay even: ended at 0.990, due at
  // 1.000, next due at 1.017.
  due_ += period_;
  return sleep;
}
