// 32-bit game numbers computed without overflow: sums and products saturate at the int range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The int nearest to v.
inline int Saturate(int64_t v) {
  return static_cast<int>(
      std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// a + b, saturated.
inline int SaturatingAdd(int a, int64_t b) { return Saturate(int64_t{a} + b); }

// a + b, saturated, and never below 0 (status values, fatigue, item counts).
inline int AddAtLeastZero(int a, int64_t b) { return std::max(0, SaturatingAdd(a, b)); }
