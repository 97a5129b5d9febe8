#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "numbers/number_text.h"

namespace kamvo::numbers {
namespace {

struct ValCase {
  std::string text;
  double value;
};

// Each text is copied into a heap block of exactly its size, without a
// terminator, so that a read past the range shows under AddressSanitizer.
double val_of_exact_block(const std::string& text) {
  auto block = std::make_unique<char[]>(text.size());
  std::memcpy(block.get(), text.data(), text.size());
  return val_text(std::string_view(block.get(), text.size()));
}

class ValText : public testing::TestWithParam<ValCase> {};

TEST_P(ValText, ReadsValue) {
  const double v = val_of_exact_block(GetParam().text);
  EXPECT_EQ(v, GetParam().value) << '"' << GetParam().text << '"';
  if (v == 0) {
    EXPECT_FALSE(std::signbit(v)) << "VAL gives no -0";
  }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Decimal, ValText,
    testing::Values(
        ValCase{" 12", 12}, ValCase{"-2.5", -2.5}, ValCase{"+7", 7},
        ValCase{"999.5", 999.5}, ValCase{".5", 0.5}, ValCase{"5.", 5},
        ValCase{"9999", 9999}, ValCase{"0.1", 0.1}, ValCase{"-0", 0},
        ValCase{"1e3", 1000}, ValCase{"1E+3", 1000}, ValCase{"1.5e-3", 0.0015},
        ValCase{"1D2", 100}, ValCase{"1d2", 100},
        ValCase{"000000000000000000000000000001", 1},
        ValCase{"0.00000000000000000000000000001e29", 1},
        ValCase{"123456789012345678901234567890", 123456789012345678901234567890.0}));

INSTANTIATE_TEST_SUITE_P(
    BlanksAndStops, ValText,
    testing::Values(
        ValCase{"\t\n -3", -3}, ValCase{" - 3", -3}, ValCase{"1 2", 12},
        ValCase{"1 . 5 E 2", 150}, ValCase{"\r5", 0},
        ValCase{"12abc", 12}, ValCase{"1.2.3", 1.2}, ValCase{"--5", 0},
        ValCase{"1E", 1}, ValCase{"1E-", 1}, ValCase{"1Ex", 1},
        ValCase{"abc", 0}, ValCase{"", 0}, ValCase{"-", 0}, ValCase{".", 0},
        ValCase{"E5", 0}));

INSTANTIATE_TEST_SUITE_P(
    Radix, ValText,
    testing::Values(
        ValCase{"&H1F", 31}, ValCase{"&h1f", 31}, ValCase{"&O17", 15},
        ValCase{"&o17", 15}, ValCase{"&17", 15}, ValCase{"&18", 1},
        ValCase{"&H", 0}, ValCase{"&", 0}, ValCase{"&HG", 0},
        ValCase{"-&H10", -16}, ValCase{"&H7FFF", 32767},
        ValCase{"&HFFFF", -1}, ValCase{"&H8000", -32768},
        ValCase{"&H10000", 65536}, ValCase{"&HFFFFFFFF", -1},
        ValCase{"&H0000000000FF", 255}, ValCase{"&H100000000", kInf}));

INSTANTIATE_TEST_SUITE_P(
    OutOfRange, ValText,
    testing::Values(
        ValCase{"1e400", kInf}, ValCase{"-1e400", -kInf}, ValCase{"1e-400", 0},
        ValCase{"1e99999999999999999999", kInf},
        ValCase{"1e-99999999999999999999", 0}));

// Shift-JIS: a lead byte ends the number, so its trail byte (which may be
// an ASCII letter such as 'E') is never taken as part of it.
INSTANTIATE_TEST_SUITE_P(
    ShiftJis, ValText,
    testing::Values(
        ValCase{"12\x89\x7e"s, 12},          // 12 and the yen sign's kanji
        ValCase{"\x82\x50"s, 0},             // full-width digit one
        ValCase{"1\x83\x45" "5"s, 1},        // katakana U: trail byte 'E'
        ValCase{"-3\x81\x40" "4"s, -3}));    // ideographic space

TEST(ValTextRange, StopsAtTheEndOfTheRange) {
  const char digits[] = "123456e7";
  EXPECT_EQ(val_text(std::string_view(digits, 3)), 123);
  EXPECT_EQ(val_text(std::string_view(digits, 0)), 0);
  EXPECT_EQ(val_text(std::string_view(digits, 7)), 123456);
}

}  // namespace
}  // namespace kamvo::numbers
