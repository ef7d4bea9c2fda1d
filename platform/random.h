// Uniform random integers from a seedable source: a seed gives the same sequence on every
// machine and library version.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

class Random {
 public:
  // With no seed, the seed comes from the operating system.
  explicit Random(std::optional<uint64_t> seed = std::nullopt);
  // Uniform in [lo, hi); lo when hi <= lo.
  int Range(int lo, int hi);
  void Seed(uint64_t seed);

 private:
  // Uniform in [0, bound) without modulo bias; bound > 0.
  uint64_t Below(uint64_t bound);

  std::mt19937_64 engine_;
};
