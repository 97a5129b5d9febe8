// Where the 640x400 picture goes in a window, and how big the window
// starts. Pure arithmetic on pixel sizes, so it is tested without a display.
#pragma once

namespace kamvo::platform::display {

struct PictureRect {
  int x, y, w, h;
  bool operator==(const PictureRect&) const = default;
};

// The picture's place in an output of out_w x out_h real pixels: the
// largest whole multiple that fits, centred, the rest black. An output
// smaller than the picture itself gets the largest proportional fit
// instead, since a whole multiple below 1 would show nothing.
PictureRect FitPicture(int out_w, int out_h);

// The first window size as a multiple of the picture: `requested` when
// the user chose one, else the largest whole multiple that fits 90% of
// the usable display area, and at least 1.
int FirstScale(int requested, int usable_w, int usable_h);

}  // namespace kamvo::platform::display
