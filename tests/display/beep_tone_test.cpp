/*
 * Scans the samples MakeBeepTone returns at two rates for length, peak and sign changes.
 */
#include "beep_tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace kamvo::platform::display {
namespace {

TEST(BeepTone, IsAShortSoftTwoKilohertzToneWithoutClicks) {
  for (int rate : {44100, 48000}) {
    const auto tone = MakeBeepTone(rate);
    ASSERT_EQ(tone.size(), size_t(rate / 10)) << "100 ms";
    EXPECT_EQ(tone.front(), 0);
    EXPECT_LE(std::abs(tone.back()), 200) << "fades out";
    int loudest = 0, crossings = 0;
    for (size_t i = 0; i < tone.size(); ++i) {
      loudest = std::max(loudest, std::abs(int(tone[i])));
      // Zero counts as positive here. At 2000 Hz, 100 ms hold 200 periods with two sign changes
      // each, hence about 400.
      if (i > 0 && (tone[i - 1] < 0) != (tone[i] < 0)) ++crossings;
    }
    EXPECT_GT(loudest, 32767 / 8);
    EXPECT_LE(loudest, 32767 / 4 + 1) << "a quarter of full scale at most";
    EXPECT_NEAR(crossings, 2 * 200, 4) << "200 periods in 100 ms";
  }
}

}  // namespace
}  // namespace kamvo::platform::display
