#include "title_text.h"

#include <gtest/gtest.h>

namespace kamvo::platform::display {
namespace {

TEST(TitleToUtf8, ConvertsShiftJisAndKeepsWhatDoesNotConvert) {
  EXPECT_EQ(TitleToUtf8("kamvo"), "kamvo");
  EXPECT_EQ(TitleToUtf8("\x8e\x5a\x90\x94 kamvo"), "\xe7\xae\x97\xe6\x95\xb0 kamvo");  // 算数
  EXPECT_EQ(TitleToUtf8("\xb6\xd1"), "\xef\xbd\xb6\xef\xbe\x91");  // half-width ｶﾑ
  EXPECT_EQ(TitleToUtf8("bad \x81"), "bad \x81");  // a lone lead byte
  EXPECT_EQ(TitleToUtf8(""), "");
}

}  // namespace
}  // namespace kamvo::platform::display
