// STR$ and VAL of each other, as the drill uses them: a value typed as
// text, stored into a single-precision cell, printed again.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "numbers/conversions.h"
#include "numbers/number_text.h"

namespace kamvo::numbers {
namespace {

// Seven digits are within half a unit of the seventh digit, and the cell
// gets the single-precision value nearest to the text (the C library's
// strtof, an independent reading, as reference).
void expect_close_round_trip(float f) {
  const std::string text = str_single(f);
  const double back = val_text(text);
  EXPECT_LE(std::fabs(back - f), 5e-7 * std::fabs(f)) << f << " -> " << text;
  EXPECT_EQ(to_single(back), std::strtof(text.c_str(), nullptr)) << text;
}

TEST(StrValRoundTrip, RandomFiniteFloats) {
  std::mt19937 bits(20240601);
  for (int i = 0; i < 200000; ++i) {
    const float f = std::bit_cast<float>(static_cast<uint32_t>(bits()));
    if (std::isfinite(f)) expect_close_round_trip(f);
  }
}

TEST(StrValRoundTrip, AroundEveryPowerOfTen) {
  const float up = std::numeric_limits<float>::infinity();
  for (int e = -45; e <= 38; ++e) {
    const float p = std::pow(10.0f, static_cast<float>(e));
    if (p == 0 || !std::isfinite(p)) continue;
    for (float f : {std::nextafter(p, 0.0f), p, std::nextafter(p, up)}) {
      expect_close_round_trip(f);
      expect_close_round_trip(-f);
    }
  }
}

// A typed value of up to six significant digits survives the cell and the
// seventh printed digit: its first six digits print back as typed.
std::string six_digits(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.5e", v);
  return text;
}

TEST(StrValRoundTrip, SixDigitTextsPrintBackAsTyped) {
  std::mt19937 pick(7);
  std::uniform_int_distribution<int> mantissa(-999999, 999999);
  std::uniform_int_distribution<int> exponent(-37, 32);
  for (int i = 0; i < 100000; ++i) {
    const std::string typed =
        std::to_string(mantissa(pick)) + "E" + std::to_string(exponent(pick));
    const double value = val_text(typed);
    const std::string printed = str_single(to_single(value));
    ASSERT_EQ(six_digits(val_text(printed)), six_digits(value))
        << typed << " -> " << printed;
  }
}

TEST(StrValRoundTrip, WholeNumbersComeBackExactly) {
  for (int n = -100000; n <= 100000; ++n) {
    ASSERT_EQ(val_text(str_single(static_cast<float>(n))), n);
  }
  for (float f : {9999999.0f, -9999999.0f}) {
    EXPECT_EQ(val_text(str_single(f)), f);
  }
}

}  // namespace
}  // namespace kamvo::numbers
