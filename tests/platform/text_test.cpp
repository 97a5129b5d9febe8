// Text functions and wsprintfA.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "win/text.h"

namespace {

TEST(Text, CompareByBytesAndFoldAsciiCase) {
  EXPECT_EQ(lstrcmpiA("ComboBox", "COMBOBOX"), 0);
  // After case folding the shorter text is a prefix of the longer and sorts first. The result is
  // exactly -1, not just some negative number.
  EXPECT_EQ(lstrcmpiA("Button", "BUTTONS"), -1);
  EXPECT_EQ(lstrcmpA("Edit", "EDIT"), 1);
  EXPECT_EQ(lstrcmpA("a", "a"), 0);
  // Bytes compare as unsigned: 0x82 is above 0x61, but as a signed char it would be negative and
  // sort below.
  EXPECT_EQ(lstrcmpA("\x82\xA0", "a"), 1);  // Shift-JIS lead bytes sort high
  EXPECT_EQ(lstrlenA(nullptr), 0);
  char buf[16] = "K4R7";
  EXPECT_EQ(lstrcatA(buf, "WC"), buf);
  EXPECT_STREQ(buf, "K4R7WC");
}

struct FormatCase {
  const char* format;
  const char* expected;
};

class Wsprintf : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Wsprintf, Formats) {
  char out[1024];
  // Every case gets the same four arguments in this order. A format may use fewer, but its
  // conversions must match them from the left.
  int n = wsprintfA(out, GetParam().format, "kamvo.bas", 57u, -42, 0xBEEFu);
  EXPECT_STREQ(out, GetParam().expected);
  EXPECT_EQ(n, static_cast<int>(std::strlen(GetParam().expected)));
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, Wsprintf,
    ::testing::Values(FormatCase{"%s [%u] %d %x", "kamvo.bas [57] -42 beef"},
                      FormatCase{"%.5s|%-4u|%05d|%#X", "kamvo|57  |-0042|0XBEEF"},
                      FormatCase{"%12s|%lu|%i|%8lx", "   kamvo.bas|57|-42|    beef"},
                      FormatCase{"100%% %s", "100% kamvo.bas"}));

TEST(Wsprintf, UnsignedShowsTheWholeRangeAndShortsAreCut) {
  char out[64];
  // %hd keeps the low 16 bits: 0x18000 becomes 0x8000, which is -32768 as a signed short.
  wsprintfA(out, "%u %u %hd", 65535u, 4294967295u, 0x18000);
  EXPECT_STREQ(out, "65535 4294967295 -32768");
}

TEST(Wsprintf, StopsAt1024BytesWithTheTerminator) {
  std::string big(2000, 'x');
  char out[1100];
  // The filler shows whether anything is written past byte 1023.
  std::memset(out, '#', sizeof out);
  EXPECT_EQ(wsprintfA(out, "%s%s", big.c_str(), "tail"), 1023);
  EXPECT_EQ(out[1023], '\0');
  EXPECT_EQ(out[1024], '#');
}

}  // namespace
