// The random numbers behind RND and RANDOMIZE.
#pragma once
#include <cstdint>

namespace kamvo::numbers {

// xoshiro128** (Blackman and Vigna), seeded through SplitMix32 so that every
// 32-bit seed, 0 too, gives a well-mixed non-zero state. Before any seed()
// the generator is in the state of seed(0): a program that never runs
// RANDOMIZE draws the same numbers every run, as classic BASIC does.
class RandomNumbers {
 public:
  RandomNumbers() { seed(0); }

  // RANDOMIZE: the same seed always starts the same sequence.
  void seed(int32_t value);

  // RND: a uniformly distributed multiple of 2^-24 in [0, 1). Every such
  // value is exact in single precision, so storing it can never give 1.
  float next();

 private:
  uint32_t next_bits();
  uint32_t state_[4];
};

}  // namespace kamvo::numbers
