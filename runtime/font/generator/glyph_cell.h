// A glyph while the generator works on it: one byte per pixel, 0 or 1.
#pragma once
#include <cstdint>
#include <vector>

namespace kamvo::fontgen {

struct GlyphCell {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> ink;  // width * height, row-major

  GlyphCell() = default;
  GlyphCell(int w, int h) : width(w), height(h), ink(w * h, 0) {}
  uint8_t& at(int x, int y) { return ink[y * width + x]; }
  uint8_t at(int x, int y) const { return ink[y * width + x]; }
  bool operator==(const GlyphCell&) const = default;
};

// Rows padded to whole bytes, leftmost pixel in the high bit.
std::vector<uint8_t> pack_rows(const GlyphCell& cell, int stride);

// A half-width glyph centred in a full-width cell of the same height.
GlyphCell centre_in(const GlyphCell& narrow, int width);

// 16x16 to 12x12. Every source pixel lands on the target pixel that covers
// it, so no stroke is lost; where four source lines fold into three, two
// neighbours may merge.
GlyphCell shrink_16_to_12(const GlyphCell& cell);

// The same cell with every pixel flipped (the half-width replacement).
GlyphCell inverted(const GlyphCell& cell);

GlyphCell solid(int width, int height);

}  // namespace kamvo::fontgen
