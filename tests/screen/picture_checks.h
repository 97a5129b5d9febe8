// Pixel checks shared by the screen tests.
#pragma once
#include <gtest/gtest.h>

#include "font/font.h"
#include "screen/screen.h"

namespace kamvo::screen::test {

// The screen as the drill sets it up: CONSOLE 0, 23; WINDOW 0-639, 0-399;
// COLOR 7, 0, 7, 0.
inline void SetUpAsTheDrill(Screen& s) {
  s.console(0, 23);
  s.window(0, 0, 639, 399);
  s.color(7, 0, 7, 0);
}

inline uint8_t pixel(const Screen& s, int x, int y) { return s.pixels()[y * Screen::kWidth + x]; }

// The cell at (column, row) shows exactly the 16-dot glyph of code in fore on
// back, over its whole area (two cells for a full-width code).
inline testing::AssertionResult shows(const Screen& s, int column, int row, font::Code code, int fore,
                                      int back) {
  const font::Bitmap glyph = font::glyph16(code);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < glyph.width; ++x) {
      const int want = glyph.pixel(x, y) ? fore : back;
      const int got = pixel(s, column * 8 + x, row * 16 + y);
      if (got != want)
        return testing::AssertionFailure()
               << "cell (" << column << "," << row << ") pixel (" << x << "," << y << ") is " << got
               << ", not " << want;
    }
  return testing::AssertionSuccess();
}

// Every pixel of the rectangle [x0, x1) x [y0, y1) has the colour.
inline testing::AssertionResult filled(const Screen& s, int x0, int y0, int x1, int y1, int colour) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (pixel(s, x, y) != colour)
        return testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << int(pixel(s, x, y));
  return testing::AssertionSuccess();
}

}  // namespace kamvo::screen::test
