// Graphics: world coordinates and SYMBOL.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "font/font.h"
#include "screen/screen.h"

namespace kamvo::screen {
namespace {

// A world position as a whole picture coordinate; far-off or non-finite
// values are held where they are simply off the picture.
int64_t to_pixel(double value) {
  // The negated test also catches NaN. Both limits keep the cast below within int64_t's range,
  // outside which it would be undefined.
  if (!(value > -1e9)) return -1000000000;
  if (value > 1e9) return 1000000000;
  return static_cast<int64_t>(std::floor(value + 0.5));
}

}  // namespace

void Screen::window(float x1, float y1, float x2, float y2) {
  // NaN compares unequal to everything, so it passes the first test and needs the isfinite checks.
  if (!(x1 != x2 && y1 != y2) || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) ||
      !std::isfinite(y2))
    return;
  window_x1_ = x1;
  window_y1_ = y1;
  // The corners are pixel centres, hence 639 and not 640: with x from 0 to 319, world 319 lands on
  // pixel 639. A reversed window gives a negative scale, which flips positions but not the glyphs.
  scale_x_ = (kWidth - 1) / (double(x2) - x1);
  scale_y_ = (kHeight - 1) / (double(y2) - y1);
}

void Screen::symbol(float x, float y, std::string_view sjis, int size_x, int size_y, int colour,
                    int mode) {
  if (size_x <= 0 || size_y <= 0) return;
  const uint8_t ink = mode == 1 ? back_ : static_cast<uint8_t>(colour & (kColours - 1));
  int64_t pen_x = to_pixel((double(x) - window_x1_) * scale_x_);
  const int64_t top = to_pixel((double(y) - window_y1_) * scale_y_);

  for (std::size_t pos = 0; pos < sjis.size() && pen_x < kWidth;) {
    const font::Decoded next = font::decode(sjis, pos);
    pos += next.length;
    const font::Bitmap glyph = font::glyph12(next.code);
    for (int gy = 0; gy < glyph.height; ++gy) {
      // Clips the enlarged dot to rows [y0, y1): with top -5 and size_y 4, dot row 1 spans -1 to 3
      // and paints rows 0 to 2.
      const int64_t y0 = std::max<int64_t>(top + int64_t(gy) * size_y, 0);
      const int64_t y1 = std::min<int64_t>(top + int64_t(gy + 1) * size_y, kHeight);
      if (y0 >= y1) continue;
      for (int gx = 0; gx < glyph.width; ++gx) {
        if (!glyph.pixel(gx, gy)) continue;
        const int64_t x0 = std::max<int64_t>(pen_x + int64_t(gx) * size_x, 0);
        const int64_t x1 = std::min<int64_t>(pen_x + int64_t(gx + 1) * size_x, kWidth);
        if (x0 >= x1) continue;
        for (int64_t row = y0; row < y1; ++row)
          std::memset(&pixels_[row * kWidth + x0], ink, x1 - x0);
      }
    }
    pen_x += int64_t(glyph.width) * size_x;
  }
  changed();
}

}  // namespace kamvo::screen
