// The application name from the executable's path.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_runtime.h"
#include "startup/winmain.h"

namespace {

struct NameCase {
  const char* path;
  const char* name;
};

class GetAppNameTest : public ::testing::TestWithParam<NameCase> {};

// Covers the choice of the dot: a.b.exe loses .exe and keeps a.b, while a dot at the start of the
// name or in a folder does not count as an extension.
TEST_P(GetAppNameTest, DropsOnlyTheLastExtension) {
  startup_test::Reset();
  // Has to follow Reset, which sets the path back to null.
  startup_test::script.modulePath = GetParam().path;
  char dest[264];
  // Filling with x makes a missing terminator visible, since the comparison would run on into the
  // filler.
  std::memset(dest, 'x', sizeof dest);
  GetAppName(reinterpret_cast<HINSTANCE>(0x400000), dest);
  EXPECT_STREQ(dest, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, GetAppNameTest,
    ::testing::Values(NameCase{"C:\\KAMVO\\kamvo.exe", "kamvo"},
                      NameCase{"/usr/bin/kamvo", "kamvo"},          // no dot
                      NameCase{"C:\\x\\a.b.exe", "a.b"},            // several dots
                      NameCase{"C:\\x\\.kamvo", ".kamvo"},          // only a leading dot
                      NameCase{"C:\\x\\kamvo.", "kamvo"},           // ends in a dot
                      NameCase{"C:\\x\\", ""},                      // empty name
                      NameCase{"C:\\x.y\\kamvo", "kamvo"}));        // dot in the folder

TEST(GetAppName, ReadsThePathWithALimitOf262) {
  startup_test::Reset();
  startup_test::script.modulePath = "kamvo.exe";
  char dest[264];
  GetAppName(reinterpret_cast<HINSTANCE>(0x400000), dest);
  ASSERT_FALSE(startup_test::record.calls.empty());
  // The limit is two less than the 264 bytes of the buffer. The handle must be passed on
  // unchanged.
  EXPECT_EQ(startup_test::record.calls[0],
            (startup_test::Call{"GetModuleFileNameA", {0x400000, 262}}));
}

TEST(GetAppName, TheRealExecutableGivesItsFileName) {
  // Reset leaves modulePath null, so the real path is read and the expected text is this test
  // executable's own name.
  startup_test::Reset();
  char dest[264];
  GetAppName(nullptr, dest);
  EXPECT_STREQ(dest, "kamvo_startup_tests");
}

}  // namespace
