#include "letterbox.h"

#include <algorithm>

#include "win/display.h"

namespace kamvo::platform::display {

PictureRect FitPicture(int out_w, int out_h) {
  out_w = std::max(out_w, 0);
  out_h = std::max(out_h, 0);
  int multiple = std::min(out_w / kPictureWidth, out_h / kPictureHeight);
  int w, h;
  if (multiple >= 1) {
    w = kPictureWidth * multiple;
    h = kPictureHeight * multiple;
  } else if (out_w * kPictureHeight <= out_h * kPictureWidth) {
    w = out_w;  // width is the tighter side
    h = out_w * kPictureHeight / kPictureWidth;
  } else {
    h = out_h;
    w = out_h * kPictureWidth / kPictureHeight;
  }
  return {(out_w - w) / 2, (out_h - h) / 2, w, h};
}

int FirstScale(int requested, int usable_w, int usable_h) {
  if (requested > 0) return requested;
  // 90% leaves room for the window frame and a little of the desktop.
  int by_width = usable_w * 9 / (10 * kPictureWidth);
  int by_height = usable_h * 9 / (10 * kPictureHeight);
  return std::max(1, std::min(by_width, by_height));
}

}  // namespace kamvo::platform::display
