// The device clock: local time from the C library, or a fixed time set by tests and tools.
#include "platform/clock.h"

#include <ctime>

namespace {
// std::chrono::current_zone is missing from this standard library, so local time comes from
// localtime_r, which follows TZ and the system zone like every other program on the device.
LocalTime RealLocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  local_days date{year(local.tm_year + 1900) / month(local.tm_mon + 1) / day(local.tm_mday)};
  return date + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
}
}  // namespace

LocalTime Clock::Now() const { return fake_ ? *fake_ : RealLocalNow(); }

void Clock::SetFake(LocalTime t) { fake_ = t; }

void Clock::Advance(std::chrono::seconds s) { fake_ = Now() + s; }

bool Clock::IsFake() const { return fake_.has_value(); }

void Clock::ClearFake() { fake_.reset(); }
