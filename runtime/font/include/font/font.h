// The screen's bitmap fonts, compiled into the program: 8x16 and 16x16 for
// text cells, 6x12 and 12x12 for SYMBOL. Each bitmap row is stride bytes,
// the leftmost pixel in the most significant bit.
#pragma once
#include <cstdint>

#include "font/shift_jis.h"

namespace kamvo::font {

struct Bitmap {
  const uint8_t* rows;
  int width;
  int height;
  int stride;  // bytes per row

  bool pixel(int x, int y) const {
    return (rows[y * stride + (x >> 3)] >> (7 - (x & 7))) & 1;
  }
};

// Glyphs of a code. A code that code page 932 leaves undefined, a control
// code and kBrokenLead get a visible replacement glyph: an inverted "?" in
// a half-width cell, "〓" in a full-width cell. Half-width glyphs are 8 (6)
// wide, full-width glyphs 16 (12); is_wide(code) tells which.
Bitmap glyph16(Code code);  // 8x16 or 16x16
Bitmap glyph12(Code code);  // 6x12 or 12x12

// False where glyph16/glyph12 give the replacement.
bool has_glyph(Code code);

// The character as Unicode (for screen dumps); U+FFFD where the glyph is
// the replacement.
char32_t to_unicode(Code code);

}  // namespace kamvo::font
