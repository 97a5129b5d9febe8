// The command-line tail as the runtime reads it.
#include <gtest/gtest.h>

#include "runtime/options.h"

namespace {

using kamvo::runtime::Options;
using kamvo::runtime::ParseOptions;

TEST(Options, DefaultsWithoutArguments) {
  auto p = ParseOptions("");
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.video, Options::Video::kDefault);
  EXPECT_EQ(p.options.checks_per_second, kamvo::runtime::kDefaultChecksPerSecond);
  // `keys` can be absent, which is different from given but empty, so test it before reading it
  // through `*`, as the next test does.
  EXPECT_FALSE(p.options.keys);
}

TEST(Options, ReadsEveryOption) {
  auto p = ParseOptions(
      "--video=none \"--keys=2 6\\r\" --screen-dump=a.txt --screenshot=b.png "
      "--trace=c --summary=d --time=-5 --speed=max --fullscreen --scale=3 --mute");
  ASSERT_EQ(p.error, "");
  const Options& o = p.options;
  EXPECT_EQ(o.video, Options::Video::kNone);
  // The quotes around the whole argument keep its blank and are dropped. The backslash and the r
  // are still two characters here: ParseOptions leaves escapes as typed, and DecodeKeyText turns
  // them into keys.
  EXPECT_EQ(*o.keys, "2 6\\r");
  EXPECT_EQ(o.screen_dump, "a.txt");
  EXPECT_EQ(o.screenshot, "b.png");
  EXPECT_EQ(o.trace, "c");
  EXPECT_EQ(o.summary, "d");
  EXPECT_EQ(*o.fixed_time, -5);
  // "max" is stored as rate 0, the value with which a Pacer never sleeps.
  EXPECT_EQ(o.checks_per_second, 0);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_EQ(o.scale, 3);
  EXPECT_TRUE(o.mute);
}

TEST(Options, QuotesAndBackslashesFollowTheWindowsRules) {
  // A backslash is literal unless it stands before a quote.
  auto p = ParseOptions(R"(--trace="C:\dir with space\t.txt" --screen-dump=a\"b)");
  ASSERT_EQ(p.error, "");
  // `\d` and `\t` keep their backslashes, and the quotes may open in the middle of an argument. In
  // the second option `\"` gives a plain quote and opens nothing.
  EXPECT_EQ(p.options.trace, R"(C:\dir with space\t.txt)");
  EXPECT_EQ(p.options.screen_dump, "a\"b");
}

// `says` is only a part of the expected error, so the wording around it may change.
struct Bad {
  const char* tail;
  const char* says;
};

class BadOptions : public ::testing::TestWithParam<Bad> {};

TEST_P(BadOptions, AreRefusedWithAReason) {
  auto p = ParseOptions(GetParam().tail);
  EXPECT_NE(p.error.find(GetParam().says), std::string::npos) << p.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    ::testing::Values(Bad{"-x", "unknown option"}, Bad{"--video", "--video must be"},
                      Bad{"--speed=-1", "--speed needs"}, Bad{"--speed=12x", "--speed needs"},
                      Bad{"--time=99999999999", "--time needs"}, Bad{"--scale=17", "--scale needs"},
                      Bad{"--keys", "--keys needs"}, Bad{"--keys=ab\\", "lone backslash"},
                      Bad{"--trace=", "needs a file name"}, Bad{"--help=1", "takes no value"}));

TEST(KeyText, EscapesBecomeKeys) {
  std::string keys, error;
  // After C++ has read the literal, the last escapes are `\\`, which gives one backslash, and
  // `\n`, which gives the same carriage return as `\r`.
  ASSERT_TRUE(kamvo::runtime::DecodeKeyText("a\\r\\b\\e\\t\\\\\\n", &keys, &error));
  EXPECT_EQ(keys, "a\r\b\x1b\t\\\r");
}

}  // namespace
