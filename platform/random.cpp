// Uniform integers from a 64-bit Mersenne Twister with a bounded draw of our own, so that a
// seed gives the same numbers with every standard library.
#include "platform/random.h"

#include <limits>

namespace {
uint64_t OsSeed() {
  std::random_device device;
  return (uint64_t{device()} << 32) ^ device();
}
}  // namespace

Random::Random(std::optional<uint64_t> seed) { Seed(seed.value_or(OsSeed())); }

void Random::Seed(uint64_t seed) {
  engine_.seed(seed);
  seed_ = seed;
  draws_ = 0;
}

void Random::Restore(const State& s) {
  if (s == state()) return;
  Seed(s.seed);
  engine_.discard(s.draws);
  draws_ = s.draws;
}

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  uint64_t span = static_cast<uint64_t>(int64_t{hi} - int64_t{lo});
  return static_cast<int>(int64_t{lo} + static_cast<int64_t>(Below(span)));
}

uint64_t Random::Below(uint64_t bound) {
  // Draws below `threshold` would make the lowest values more likely (2^64 is not a multiple
  // of bound), so they are drawn again; at most half of all draws are ever refused.
  uint64_t threshold = (std::numeric_limits<uint64_t>::max() - bound + 1) % bound;
  for (;;) {
    uint64_t draw = engine_();
    ++draws_;
    if (draw >= threshold) return draw % bound;
  }
}
