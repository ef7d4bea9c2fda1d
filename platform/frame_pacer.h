// Paces a window's frames at the display's refresh rate, so an idle screen costs almost nothing.
// Headless runs do not pace: they run on virtual time.
#pragma once

class FramePacer {
 public:
  // Frames per second of the display; 0 or less (unknown) paces at 60.
  explicit FramePacer(int refreshRate);
  // Called when a frame is done, with a monotonic clock in seconds: how long to sleep before the
  // next frame starts. Frames start at fixed steps of one period; a frame that ends after its
  // step is followed at once, and the steps start again from then instead of rushing to catch up.
  double SleepAfterFrame(double now);
  double period() const { return period_; }

 private:
  double period_;
  double due_ = -1;  // when the next frame is due; -1 before the first frame
};
