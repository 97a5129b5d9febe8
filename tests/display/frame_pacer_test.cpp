#include "frame_pacer.h"

#include <gtest/gtest.h>

namespace kamvo::platform::display {
namespace {

constexpr int64_t kFrame = 16'667;

// A pacer that drew its last frame at time 1'000'000.
FramePacer JustDrawn() {
  FramePacer pacer(kFrame);
  pacer.Drawn(1'000'000);
  return pacer;
}

TEST(FramePacer, DrawsTheFirstPictureAtOnce) {
  FramePacer pacer(kFrame);
  EXPECT_EQ(pacer.UsUntilDue(0), -1);
  pacer.PictureChanged();
  EXPECT_TRUE(pacer.DrawDue(0));
}

TEST(FramePacer, HoldsAFurtherPictureUntilTheNextFrame) {
  FramePacer pacer = JustDrawn();
  pacer.PictureChanged();
  pacer.PictureChanged();  // many pictures in one frame: still one draw
  EXPECT_FALSE(pacer.DrawDue(1'010'000));
  EXPECT_EQ(pacer.UsUntilDue(1'010'000), kFrame - 10'000);
  EXPECT_TRUE(pacer.DrawDue(1'000'000 + kFrame));
  pacer.Drawn(1'000'000 + kFrame);
  EXPECT_EQ(pacer.UsUntilDue(1'000'000 + kFrame), -1);
}

TEST(FramePacer, DrawsThePictureAnsweringAKeystrokeAtOnce) {
  FramePacer pacer = JustDrawn();
  pacer.InputDelivered();
  EXPECT_EQ(pacer.UsUntilDue(1'001'000), -1) << "nothing to show yet";
  pacer.PictureChanged();
  EXPECT_TRUE(pacer.DrawDue(1'001'000));
  pacer.Drawn(1'001'000);
  pacer.PictureChanged();  // the next one waits its frame again
  EXPECT_FALSE(pacer.DrawDue(1'002'000));
}

TEST(FramePacer, APictureMadeBeforeTheKeystrokeKeepsItsOrdinaryTurn) {
  FramePacer pacer = JustDrawn();
  pacer.PictureChanged();
  pacer.InputDelivered();
  EXPECT_FALSE(pacer.DrawDue(1'002'000));
  pacer.PictureChanged();  // the echo of the key
  EXPECT_TRUE(pacer.DrawDue(1'002'000));
}

TEST(FramePacer, RedrawsALostWindowAtOnceWithoutANewPicture) {
  FramePacer pacer = JustDrawn();
  pacer.RedrawNeeded();
  EXPECT_TRUE(pacer.DrawDue(1'000'001));
}

}  // namespace
}  // namespace kamvo::platform::display
