/*
 * Checks the random number generator through its output alone: range and grid, even spread, and
 * how the seed determines the sequence. Sequences are compared exactly, value by value.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "numbers/random_numbers.h"

namespace kamvo::numbers {
namespace {

// Takes the generator by reference, so a later call continues where this one stopped.
std::vector<float> draw(RandomNumbers& rnd, int count) {
  std::vector<float> values(count);
  for (float& v : values) v = rnd.next();
  return values;
}

TEST(RandomNumbers, StaysInZeroToOneOnTheSinglePrecisionGrid) {
  RandomNumbers rnd;
  for (float v : draw(rnd, 1'000'000)) {
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    // A multiple of 2^-24: stored into a single-precision cell unchanged.
    const float scaled = v * 16777216.0f;
    // Scaling by 2^24 only changes the exponent, so no rounding can hide a value off the grid.
    ASSERT_EQ(scaled, std::floor(scaled));
  }
}

TEST(RandomNumbers, FillsTheIntervalEvenly) {
  RandomNumbers rnd;
  rnd.seed(12345);
  constexpr int kDraws = 1'000'000, kBuckets = 20;
  std::array<int, kBuckets> counts{};
  // The largest grid value, 1 - 2^-24, times 20 still rounds to just below 20, so the index stays
  // at 19 or less.
  for (float v : draw(rnd, kDraws)) ++counts[static_cast<int>(v * kBuckets)];
  // Chi-square with 19 degrees of freedom; 43.8 is its 0.1 % point.
  double chi2 = 0;
  const double expected = double(kDraws) / kBuckets;
  for (int c : counts) chi2 += (c - expected) * (c - expected) / expected;
  EXPECT_LT(chi2, 43.8);
}

TEST(RandomNumbers, ReseedingRepeatsTheSequence) {
  RandomNumbers a, b;
  a.seed(-7);
  const auto first = draw(a, 1000);
  // Moves b off its starting state, so that seeding has to replace the state rather than add to
  // it.
  draw(b, 500);  // wherever b stood before
  b.seed(-7);
  EXPECT_EQ(draw(b, 1000), first);
  a.seed(-7);
  EXPECT_EQ(draw(a, 1000), first);
}

TEST(RandomNumbers, UnseededIsSeedZero) {
  RandomNumbers fresh, seeded;
  seeded.seed(0);
  EXPECT_EQ(draw(fresh, 100), draw(seeded, 100));
}

TEST(RandomNumbers, DifferentSeedsGiveDifferentSequences) {
  const int32_t seeds[] = {INT32_MIN, -1, 0, 1, 2, 65536, INT32_MAX};
  std::vector<std::vector<float>> sequences;
  for (int32_t s : seeds) {
    RandomNumbers rnd;
    rnd.seed(s);
    sequences.push_back(draw(rnd, 16));
  }
  // Compares each pair once: seven seeds give 21 comparisons.
  for (size_t i = 0; i < sequences.size(); ++i)
    for (size_t j = i + 1; j < sequences.size(); ++j)
      EXPECT_NE(sequences[i], sequences[j]) << seeds[i] << " " << seeds[j];
}

}  // namespace
}  // namespace kamvo::numbers
