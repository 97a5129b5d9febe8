// Module file name, the process command line and the message box text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "start/command_line.h"
#include "win/system.h"

namespace {

TEST(ModuleFileName, GivesTheExecutableAndCutsAsDocumented) {
  char path[4096];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  ASSERT_GT(n, 0u);
  // The expected name is 19 characters long, so this compares the end of the path and ignores the
  // directory.
  EXPECT_EQ(std::string(path).substr(n - 19), "kamvo_platform_test");
  EXPECT_EQ(GetModuleFileNameA(GetModuleHandleA(nullptr), path, sizeof path), n);
  char small[5];
  // A cut result returns the buffer size, not the number of characters stored: here 5, for 4
  // characters and the terminator.
  EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), 5u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::string(small), std::string(path, 4));
  // Exactly the length: no room for the terminator, so it is cut too.
  std::vector<char> exact(n);
  EXPECT_EQ(GetModuleFileNameA(nullptr, exact.data(), n), n);
  EXPECT_EQ(exact[n - 1], '\0');
}

// One argument vector with the full line it must produce and the part of that line after the
// program name.
struct LineCase {
  std::vector<const char*> argv;
  const char* line;
  const char* tail;
};

class CommandLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLine, RebuildsTheWindowsLineAndItsTail) {
  const auto& c = GetParam();
  // The vector has no null entry after the last argument, so the count alone marks its end.
  std::string line = kamvo::platform::BuildCommandLine(static_cast<int>(c.argv.size()), c.argv.data());
  EXPECT_EQ(line, c.line);
  EXPECT_STREQ(kamvo::platform::CommandLineTail(line.c_str()), c.tail);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLine,
    ::testing::Values(
        LineCase{{"kamvo"}, "kamvo", ""},
        LineCase{{"./kamvo", "--video=none"}, "./kamvo --video=none", "--video=none"},
        LineCase{{"/opt/my apps/kamvo", "a"}, "\"/opt/my apps/kamvo\" a", "a"},
        LineCase{{"kamvo", "two words", ""}, "kamvo \"two words\" \"\"", "\"two words\" \"\""},
        LineCase{{"kamvo", "say \"hi\"", "c:\\dir\\"}, "kamvo \"say \\\"hi\\\"\" c:\\dir\\",
                 "\"say \\\"hi\\\"\" c:\\dir\\"},
        LineCase{{"kamvo", "end\\ x\\"}, "kamvo \"end\\ x\\\\\"", "\"end\\ x\\\\\""}));

TEST(CommandLineTail, SkipsTheProgramNameAndTheWhiteSpaceAfterIt) {
  // Inside quotes a space does not end the name. The closing quote does, even with no space after
  // it.
  EXPECT_STREQ(kamvo::platform::CommandLineTail("\"C:\\a b\\k.exe\"x y"), "x y");
  EXPECT_STREQ(kamvo::platform::CommandLineTail("k.exe \t  x"), "x");
  EXPECT_STREQ(kamvo::platform::CommandLineTail("k.exe\x01x"), "x");  // a control ends the name
  EXPECT_STREQ(kamvo::platform::CommandLineTail("\"unclosed"), "");
}

// Each message ends in exactly one line feed: the CR LF of the first is not doubled, and the
// second, which has none, gains one. An empty caption also drops its ": ".
TEST(MessageBox, WritesCaptionAndTextAsUtf8ToStandardError) {
  ::testing::internal::CaptureStderr();
  // "行" in Shift-JIS, then CR LF.
  EXPECT_EQ(MessageBoxA(nullptr, "57\x8D\x73\r\n", "kamvo", 0x1010), IDOK);
  MessageBoxA(nullptr, "plain", "", 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "kamvo: 57行\nplain\n");
}

}  // namespace
