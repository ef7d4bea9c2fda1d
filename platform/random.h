// Uniform random integers from a seedable source: a seed gives the same sequence on every
// machine and library version.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

class Random {
 public:
  // Where the sequence stands: its seed and how many raw numbers have been drawn since. A run
  // keeps it with its saved state, so a run continued after a kill draws what it would have.
  struct State {
    uint64_t seed = 0;
    uint64_t draws = 0;
    bool operator==(const State&) const = default;
  };

  // With no seed, the seed comes from the operating system.
  explicit Random(std::optional<uint64_t> seed = std::nullopt);
  // Uniform in [lo, hi); lo when hi <= lo.
  int Range(int lo, int hi);
  void Seed(uint64_t seed);

  State state() const { return {seed_, draws_}; }
  // Puts the sequence where `s` says (the same seed, then its draws skipped).
  void Restore(const State& s);

 private:
  // Uniform in [0, bound) without modulo bias; bound > 0.
  uint64_t Below(uint64_t bound);

  std::mt19937_64 engine_;
  uint64_t seed_ = 0;
  uint64_t draws_ = 0;
};
