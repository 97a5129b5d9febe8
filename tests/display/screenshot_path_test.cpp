/*
 * Checks how the picture folder is chosen from an explicit path, a config directory and a home
 * directory, and how a new screenshot gets its name. The fixture builds a fresh home under /tmp
 * for each test; WriteUserDirs puts settings in it and Env hands its paths over directly, so the
 * real user's settings play no part.
 */
#include "screenshot_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace kamvo::platform::display {
namespace {

// A home directory of its own with a .config and two picture folders.
class PicturesDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kamvo-home-XXXXXX";
    // mkdtemp fills in the Xs in place, so the array must be writable and home_ is copied from it
    // afterwards.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    home_ = tmpl;
    for (const char* sub : {"/.config", "/Bilder", "/elsewhere"})
      ASSERT_EQ(mkdir((home_ + sub).c_str(), 0700), 0);
  }
  void TearDown() override { std::system(("rm -rf '" + home_ + "'").c_str()); }

  void WriteUserDirs(const std::string& config_dir, const std::string& text) {
    std::ofstream(config_dir + "/user-dirs.dirs") << text;
  }
  // The result points into home_ without owning it, so it must not outlive the fixture.
  PicturesEnvironment Env(const char* pictures = nullptr, const char* config = nullptr) {
    return {pictures, config, home_.c_str()};
  }

  std::string home_;
};

TEST_F(PicturesDirectoryTest, FollowsUserDirsRelativeToHomeOrAbsolute) {
  WriteUserDirs(home_ + "/.config",
                "# written by xdg-user-dirs-update\n"
                "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(PicturesDirectory(Env()), home_ + "/Bilder");

  // Opening the stream truncates the file, so the earlier relative entry is gone.
  WriteUserDirs(home_ + "/.config", "XDG_PICTURES_DIR=\"" + home_ + "/elsewhere\"\n");
  EXPECT_EQ(PicturesDirectory(Env()), home_ + "/elsewhere");
}

TEST_F(PicturesDirectoryTest, PrefersTheEnvironmentThenXdgConfigHome) {
  WriteUserDirs(home_ + "/.config", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  const std::string elsewhere = home_ + "/elsewhere";
  EXPECT_EQ(PicturesDirectory(Env(elsewhere.c_str())), elsewhere);
  // A given folder that does not exist is passed over, not returned.
  EXPECT_EQ(PicturesDirectory(Env("/no/such/dir")), home_ + "/Bilder");

  // The file in .config still names Bilder, so this answer can come only from the config directory
  // passed in.
  WriteUserDirs(elsewhere, "XDG_PICTURES_DIR=\"$HOME/elsewhere\"\n");
  EXPECT_EQ(PicturesDirectory(Env(nullptr, elsewhere.c_str())), elsewhere);
}

TEST_F(PicturesDirectoryTest, FallsBackToTheCurrentDirectory) {
  EXPECT_EQ(PicturesDirectory(Env()), ".") << "no user-dirs.dirs";
  WriteUserDirs(home_ + "/.config", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n");
  EXPECT_EQ(PicturesDirectory(Env()), ".") << "configured but not there";
  WriteUserDirs(home_ + "/.config", "XDG_PICTURES_DIR=\"Bilder\"\n");
  EXPECT_EQ(PicturesDirectory(Env()), ".") << "neither $HOME-relative nor absolute";
  EXPECT_EQ(PicturesDirectory({nullptr, nullptr, nullptr}), ".");
}

TEST_F(PicturesDirectoryTest, NamesPicturesByLocalTimeWithoutReplacingOne) {
  std::tm t{};
  // tm counts years from 1900 and months from 0: 124 and 2 stand for March 2024, hence 202403 in
  // the name.
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 8;
  t.tm_sec = 9;
  const std::string first = home_ + "/kamvo-20240305-070809.png";
  EXPECT_EQ(NewScreenshotPath(home_, t), first);
  // The temporary stream closes at the end of this statement, so the name is taken before the next
  // call.
  std::ofstream(first) << "x";
  EXPECT_EQ(NewScreenshotPath(home_, t), home_ + "/kamvo-20240305-070809-2.png");
}

}  // namespace
}  // namespace kamvo::platform::display
