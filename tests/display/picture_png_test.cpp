/*
 * Writes pictures with WritePicturePng and checks them by decoding the file again, then provokes a
 * failure on opening and one on writing. Each test works in its own temporary directory, which
 * TearDown removes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "png_reader.h"
#include "test_picture.h"
#include "win/display.h"

namespace kamvo::platform {
namespace {

class PicturePng : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this has to be a writable array.
    char tmpl[] = "/tmp/kamvo-png-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string dir_;
};

TEST_F(PicturePng, ReadsBackWithExactlyThePaletteColours) {
  auto pixels = test::PatternPicture();
  pixels[5] = 0xF3;  // stray high bits select colour 3, not memory past the palette
  const auto palette = test::DistinctPalette();
  const std::string path = dir_ + "/picture.png";
  ASSERT_TRUE(WritePicturePng(path, pixels.data(), palette.data()));

  test::RgbImage image;
  ASSERT_TRUE(test::ReadPng(path, &image));
  EXPECT_EQ(image.width, kPictureWidth);
  EXPECT_EQ(image.height, kPictureHeight);
  EXPECT_EQ(image.channels, 3);
  EXPECT_EQ(test::PixelsDifferingFrom(image, pixels, palette.data()), 0);
  // 0xF3 is 243, and 243 % 16 is 3. PixelsDifferingFrom reduces indexes the same way, so this line
  // checks the colour on its own.
  EXPECT_EQ(image.pixels[5], palette[3]);
}

TEST_F(PicturePng, ReportsFailuresWithErrno) {
  const auto pixels = test::PatternPicture();
  const auto palette = test::DistinctPalette();

  // Cleared first so that a leftover value cannot pass for the expected error.
  errno = 0;
  EXPECT_FALSE(WritePicturePng(dir_ + "/missing/picture.png", pixels.data(), palette.data()));
  EXPECT_EQ(errno, ENOENT);

  // A full disk shows only when the data is written, after a good open.
  errno = 0;
  EXPECT_FALSE(WritePicturePng("/dev/full", pixels.data(), palette.data()));
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_EQ(access("/dev/full", F_OK), 0) << "a device is never removed";
}

}  // namespace
}  // namespace kamvo::platform
