#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "numbers/number_text.h"

namespace kamvo::numbers {
namespace {

struct StrCase {
  float value;
  const char* text;
};

class StrSingle : public testing::TestWithParam<StrCase> {};

TEST_P(StrSingle, PrintsClassicText) {
  EXPECT_EQ(str_single(GetParam().value), GetParam().text);
}

constexpr float kInf = std::numeric_limits<float>::infinity();

const StrCase kCases[] = {
    // sign position and whole numbers
    StrCase{3, " 3"}, StrCase{-3, "-3"}, StrCase{0, " 0"},
    StrCase{-0.0f, " 0"}, StrCase{-24, "-24"}, StrCase{-999, "-999"},
    StrCase{9999, " 9999"}, StrCase{100, " 100"},
    StrCase{1234567, " 1234567"}, StrCase{9999999, " 9999999"},
    // fractions: no 0 before the point, no trailing zeros
    StrCase{0.5f, " .5"}, StrCase{-0.25f, "-.25"}, StrCase{0.1f, " .1"},
    StrCase{2.0f / 3, " .6666667"}, StrCase{1234.567f, " 1234.567"},
    StrCase{999.5f, " 999.5"}, StrCase{0.01f, " .01"},
    StrCase{1e-7f, " .0000001"},
    // rounding to 7 digits: carry into a new digit, exact ties to even
    StrCase{std::nextafter(1e-16f, 0.0f), " 1E-16"},
    StrCase{123456.75f, " 123456.8"},
    StrCase{123456.25f, " 123456.2"},
    // more than 7 digit places: exponent form
    StrCase{1e7f, " 1E+07"}, StrCase{-1e7f, "-1E+07"},
    StrCase{12345678, " 1.234568E+07"}, StrCase{16777216, " 1.677722E+07"},
    StrCase{1e-8f, " 1E-08"}, StrCase{-1e-8f, "-1E-08"},
    StrCase{1.5e-7f, " 1.5E-07"}, StrCase{1.0f / 30, " 3.333334E-02"},
    StrCase{1e38f, " 1E+38"},
    StrCase{std::numeric_limits<float>::max(), " 3.402823E+38"},
    StrCase{std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
    // kept out by the runtime's checks, but defined
    StrCase{kInf, " INF"}, StrCase{-kInf, "-INF"},
    StrCase{std::nanf(""), " NAN"}};

INSTANTIATE_TEST_SUITE_P(Cases, StrSingle, testing::ValuesIn(kCases));

// Another part of the program may leave the processor in another rounding
// mode; the printed digits must not follow it.
TEST(StrSingleRounding, IgnoresTheProcessorRoundingMode) {
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    for (const StrCase& c : kCases) EXPECT_EQ(str_single(c.value), c.text);
    std::fesetround(FE_TONEAREST);
  }
}

}  // namespace
}  // namespace kamvo::numbers
