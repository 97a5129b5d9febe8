#include "letterbox.h"

#include <gtest/gtest.h>

namespace kamvo::platform::display {

void PrintTo(const PictureRect& r, std::ostream* os) {
  *os << r.w << "x" << r.h << " at " << r.x << "," << r.y;
}

namespace {

struct FitCase {
  int out_w, out_h;
  PictureRect expected;
};

TEST(FitPicture, UsesTheLargestWholeMultipleCentredInBlack) {
  const FitCase cases[] = {
      {640, 400, {0, 0, 640, 400}},
      {1280, 800, {0, 0, 1280, 800}},
      {1279, 800, {319, 200, 640, 400}},      // one pixel short of 2x: back to 1x
      {1920, 1080, {320, 140, 1280, 800}},    // full HD: 2x, bars on every side
      {2560, 1600, {0, 0, 2560, 1600}},       // high-density 1280x800 window: 4x
      {3000, 800, {860, 0, 1280, 800}},       // very wide: bars left and right
      {700, 2000, {30, 800, 640, 400}},       // very tall: bars above and below
  };
  for (const FitCase& c : cases)
    EXPECT_EQ(FitPicture(c.out_w, c.out_h), c.expected) << c.out_w << "x" << c.out_h;
}

TEST(FitPicture, ShrinksProportionallyWhenTheWindowIsSmallerThanThePicture) {
  const FitCase cases[] = {
      {320, 400, {0, 100, 320, 200}},
      {640, 200, {160, 0, 320, 200}},
      {639, 400, {0, 0, 639, 399}},
      {0, 0, {0, 0, 0, 0}},
  };
  for (const FitCase& c : cases)
    EXPECT_EQ(FitPicture(c.out_w, c.out_h), c.expected) << c.out_w << "x" << c.out_h;
}

TEST(FirstScale, TakesTheUsersChoiceElseWhatFitsNinetyPercentOfTheDesktop) {
  struct Case {
    int requested, usable_w, usable_h, expected;
  } const cases[] = {
      {3, 800, 600, 3},      // the user's choice stands
      {0, 1920, 1040, 2},    // 90%: 1728x936 holds 2x
      {0, 1422, 1040, 1},    // 90% of the width is 1279.8: 2x does not fit
      {0, 1423, 1040, 2},
      {0, 1280, 1024, 1},
      {0, 3840, 2100, 4},    // the height decides: 1890 / 400
      {0, 640, 400, 1},      // never below 1
      {0, 0, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstScale(c.requested, c.usable_w, c.usable_h), c.expected)
        << c.requested << " " << c.usable_w << "x" << c.usable_h;
}

}  // namespace
}  // namespace kamvo::platform::display
