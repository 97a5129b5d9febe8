// Video::kNone and BEEP counting, which need no display.
#include <gtest/gtest.h>

#include "fake_input.h"
#include "test_picture.h"
#include "win/display.h"

namespace kamvo::platform {
namespace {

// Fields not set here keep their defaults.
DisplaySettings Headless(bool mute) {
  DisplaySettings settings;
  settings.video = Video::kNone;
  settings.mute = mute;
  settings.title = "kamvo";
  return settings;
}

TEST(HeadlessDisplay, TakesPicturesAndDeliversNothing) {
  std::string error;
  ASSERT_TRUE(OpenDisplay(Headless(false), &error)) << error;
  test::ClearDelivered();
  const auto pixels = test::PatternPicture();
  const auto palette = test::DistinctPalette();
  for (uint64_t generation = 1; generation <= 3; ++generation)
    PresentPicture(reinterpret_cast<HWND>(0x10), pixels.data(), palette.data(), generation);
  PumpDisplayEvents();
  // Zero, positive and negative timeouts all have to return false, because no event can arrive
  // without a window.
  EXPECT_FALSE(WaitForDisplayEvents(0));
  EXPECT_FALSE(WaitForDisplayEvents(5));
  EXPECT_FALSE(WaitForDisplayEvents(-1)) << "an unlimited wait must still come back";
  EXPECT_TRUE(test::DeliveredKeys().empty());
  EXPECT_TRUE(test::DeliveredCloses().empty());
  CloseDisplay();
}

TEST(Beep, CountsEveryCallMutedOrNotOpenOrNot) {
  // The count belongs to the process, so the test measures a difference instead of expecting a
  // start at zero.
  const uint64_t before = BeepCount();
  PlayBeep();  // before any display is open
  std::string error;
  ASSERT_TRUE(OpenDisplay(Headless(true), &error));
  PlayBeep();
  PlayBeep();
  // Opens a second time without closing first, and the count has to carry on across it.
  ASSERT_TRUE(OpenDisplay(Headless(false), &error));
  PlayBeep();
  CloseDisplay();
  // One beep before opening, two muted and one unmuted make 4.
  EXPECT_EQ(BeepCount() - before, 4u);
}

}  // namespace
}  // namespace kamvo::platform
