// RND and RANDOMIZE: xoshiro128** seeded through SplitMix32.
#include "numbers/random_numbers.h"

namespace kamvo::numbers {
namespace {

uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// SplitMix32: the MurmurHash3 finaliser over a Weyl sequence. The finaliser
// maps only 0 to 0 and at most one of four successive counters is 0, so the
// seeded state is never all zero (which would stick xoshiro at zero).
uint32_t splitmix32(uint32_t& counter) {
  uint32_t z = (counter += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

}  // namespace

void RandomNumbers::seed(int32_t value) {
  uint32_t counter = static_cast<uint32_t>(value);
  for (uint32_t& word : state_) word = splitmix32(counter);
}

uint32_t RandomNumbers::next_bits() {
  const uint32_t result = rotl(state_[1] * 5, 7) * 9;
  const uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 11);
  return result;
}

float RandomNumbers::next() {
  // The top 24 bits are the best ones of xoshiro128**; 24 bits fill a
  // single-precision significand exactly.
  return static_cast<float>(next_bits() >> 8) * 0x1p-24f;
}

}  // namespace kamvo::numbers
