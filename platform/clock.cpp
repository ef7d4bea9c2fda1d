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
// A local time as the instant it names in the device's zone (mktime follows TZ like localtime_r).
UtcTime ToUtc(LocalTime t) {
  using namespace std::chrono;
  const local_days midnight = floor<days>(t);
  const year_month_day date{midnight};
  const hh_mm_ss time{t - midnight};
  std::tm local{};
  local.tm_year = static_cast<int>(date.year()) - 1900;
  local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  local.tm_hour = static_cast<int>(time.hours().count());
  local.tm_min = static_cast<int>(time.minutes().count());
  local.tm_sec = static_cast<int>(time.seconds().count());
  local.tm_isdst = -1;
  return UtcTime(seconds(std::mktime(&local)));
}
}  // namespace

LocalTime Clock::Now() const { return fake_ ? *fake_ : RealLocalNow(); }

UtcTime Clock::NowUtc() const {
  using namespace std::chrono;
  return fake_ ? ToUtc(*fake_) : floor<seconds>(system_clock::now());
}

void Clock::SetFake(LocalTime t) { fake_ = t; }

void Clock::Advance(std::chrono::seconds s) { fake_ = Now() + s; }

bool Clock::IsFake() const { return fake_.has_value(); }

void Clock::ClearFake() { fake_.reset(); }
