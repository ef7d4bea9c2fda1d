// The device clock (local wall-clock time), which tests and tools can fix and move.
#pragma once

#include <chrono>
#include <optional>

// Local wall-clock time in whole seconds, as the player's device shows it.
using LocalTime = std::chrono::local_seconds;
// The same instant as the world counts it (UTC), which a change of time zone or of summer time
// does not move: what real-time waits are measured and stored in.
using UtcTime = std::chrono::sys_seconds;

class Clock {
 public:
  // The real local time, or the fake time when one is set.
  LocalTime Now() const;
  // Now in UTC: the real instant, or the fake local time taken in the device's time zone.
  UtcTime NowUtc() const;
  // Fixes the clock at t (tests and tools).
  void SetFake(LocalTime t);
  // Moves the clock forward by s. A real clock becomes fake first, starting from the real time,
  // so a tool can step ahead of "now" without knowing it.
  void Advance(std::chrono::seconds s);
  bool IsFake() const;
  // Back to the real device time.
  void ClearFake();

 private:
  std::optional<LocalTime> fake_;
};
