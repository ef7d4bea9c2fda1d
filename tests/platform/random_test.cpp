// The random source: a seed fixes the sequence, draws stay in [lo, hi), empty ranges give lo.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

std::vector<int> Draws(Random& random, int count, int lo, int hi) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(random.Range(lo, hi));
  return out;
}

TEST(RandomTest, ASeedFixesTheSequence) {
  Random a(7), b(7), c(8);
  std::vector<int> first = Draws(a, 50, 0, 100);
  EXPECT_EQ(first, Draws(b, 50, 0, 100));
  EXPECT_NE(first, Draws(c, 50, 0, 100));
  a.Seed(7);
  EXPECT_EQ(Draws(a, 50, 0, 100), first);
}

// The same seed must give the same numbers on every machine and standard library: --seed and
// the bot's runs depend on it. These are the first draws of seed 2026 (the standard engine's
// outputs modulo 100, which is what an unbiased draw below 100 gives almost always).
TEST(RandomTest, TheSequenceOfASeedIsPinned) {
  Random random(2026);
  EXPECT_EQ(Draws(random, 10, 0, 100), (std::vector<int>{1, 20, 41, 6, 74, 61, 84, 57, 40, 24}));
}

TEST(RandomTest, DrawsStayInRangeAndReachEveryValue) {
  Random random(1);
  std::set<int> seen;
  for (int draw : Draws(random, 5000, 0, 100)) {
    ASSERT_GE(draw, 0);
    ASSERT_LT(draw, 100);
    seen.insert(draw);
  }
  EXPECT_EQ(seen.size(), 100u);
  for (int draw : Draws(random, 1000, 1, 100)) ASSERT_TRUE(draw >= 1 && draw < 100);
  for (int draw : Draws(random, 1000, -3, 2)) ASSERT_TRUE(draw >= -3 && draw < 2);
  for (int draw : Draws(random, 1000, INT_MIN, INT_MAX)) ASSERT_LT(draw, INT_MAX);
}

TEST(RandomTest, AnEmptyRangeGivesItsLowerBound) {
  Random random(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 3), 5);
  EXPECT_EQ(random.Range(-2, -1), -2);
}

}  // namespace
