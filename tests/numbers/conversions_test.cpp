/*
 * Checks the conversions from double to 16-bit and 32-bit integers and to single precision, along
 * with int_floor and sign. The integer cases sit in two tables that are run once in the default
 * rounding mode and again under three other modes, with expect_round judging each result. The
 * remaining tests compare values directly and treat NaN apart, because it never equals itself.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "numbers/conversions.h"

namespace kamvo::numbers {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

struct RoundCase {
  double value;
  bool in_range;
  int32_t rounded;  // meaningful when in_range
};

// For an out-of-range case only the flag is compared; the value returned with it is left open.
void expect_round(RoundResult got, const RoundCase& c) {
  EXPECT_EQ(got.in_range, c.in_range) << c.value;
  if (c.in_range) {
    EXPECT_EQ(got.value, c.rounded) << c.value;
  }
}

// The limits show why range is judged after rounding: 32767.5 is a tie that goes to the even 32768
// and falls out, while -32768.5 goes to the even -32768 and still fits.
const RoundCase kInt16Cases[] = {
    {0.5, true, 0},          {1.5, true, 2},          {2.5, true, 2},
    {3.5, true, 4},          {-0.5, true, 0},         {-1.5, true, -2},
    {-2.5, true, -2},        {2.4999999, true, 2},    {2.5000001, true, 3},
    {-7.6, true, -8},        {32767.4, true, 32767},  {32767.5, false, 0},
    {-32768.5, true, -32768}, {-32768.6, false, 0},   {40000, false, 0},
    {kInf, false, 0},        {-kInf, false, 0},       {kNaN, false, 0},
};

const RoundCase kInt32Cases[] = {
    {2.5, true, 2},
    {-3.5, true, -4},
    {40000, true, 40000},
    {2147483647.4, true, 2147483647},
    {2147483647.5, false, 0},
    {-2147483648.5, true, -2147483647 - 1},
    {-2147483649.0, false, 0},
    {1e10, false, 0},
    {kNaN, false, 0},
};

TEST(ToInt16, RoundsHalfToEvenAndJudgesRangeAfterRounding) {
  for (const auto& c : kInt16Cases) expect_round(to_int16(c.value), c);
}

TEST(ToInt32, RoundsHalfToEvenAndJudgesRangeAfterRounding) {
  for (const auto& c : kInt32Cases) expect_round(to_int32(c.value), c);
}

// Another part of the program may leave the processor in another rounding
// mode; the integer stores must round the same way regardless.
TEST(ToInt, IgnoresTheProcessorRoundingMode) {
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    for (const auto& c : kInt16Cases) expect_round(to_int16(c.value), c);
    for (const auto& c : kInt32Cases) expect_round(to_int32(c.value), c);
    // The EXPECT checks don't leave the function, so this line runs even after a failed case and
    // later tests don't inherit the mode.
    std::fesetround(FE_TONEAREST);
  }
}

TEST(ToSingle, RoundsToNearestAndOverflowsToInfinity) {
  // Above 2^24 singles are 2 apart, so both values are ties. 16777217 goes down to 16777216 and
  // 16777219 up to 16777220, the neighbours with an even significand.
  EXPECT_EQ(to_single(16777217.0), 16777216.0f);  // tie to even
  EXPECT_EQ(to_single(16777219.0), 16777220.0f);
  EXPECT_EQ(to_single(0.1), 0.1f);
  const double max = std::numeric_limits<float>::max();
  EXPECT_EQ(to_single(max), std::numeric_limits<float>::max());
  // Twice the largest single is still finite as a double, so the infinity comes from the
  // conversion itself.
  EXPECT_TRUE(std::isinf(to_single(max * 2)));
  EXPECT_TRUE(std::isinf(to_single(-1e39)));
}

TEST(IntFloor, RoundsDown) {
  // Negative fractions tell flooring from truncation: -0.5 must give -1, not 0.
  const double cases[][2] = {{2.5, 2},   {-2.5, -3}, {-0.5, -1}, {3, 3},
                             {-3, -3},   {0.999, 0}, {-1e-300, -1},
                             {kInf, kInf}, {-kInf, -kInf}};
  for (const auto& c : cases) EXPECT_EQ(int_floor(c[0]), c[1]) << c[0];
  EXPECT_TRUE(std::isnan(int_floor(kNaN)));
}

TEST(Sign, IsMinusOneZeroOrOne) {
  const double cases[][2] = {{-3, -1}, {-1e-300, -1}, {0, 0},    {-0.0, 0},
                             {1e-300, 1}, {42, 1},    {kInf, 1}, {-kInf, -1}};
  for (const auto& c : cases) EXPECT_EQ(sign(c[0]), c[1]) << c[0];
  EXPECT_TRUE(std::isnan(sign(kNaN)));
}

}  // namespace
}  // namespace kamvo::numbers
