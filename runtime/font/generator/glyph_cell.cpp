/*
 * Pixel operations on glyph cells, each returning a new object and leaving its argument as it was.
 */
#include "glyph_cell.h"

namespace kamvo::fontgen {

// The stride must cover the width; a 12-pixel row in 2 bytes leaves the low four bits zero.
std::vector<uint8_t> pack_rows(const GlyphCell& cell, int stride) {
  std::vector<uint8_t> bytes(cell.height * stride, 0);
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < cell.width; ++x)
      if (cell.at(x, y)) bytes[y * stride + x / 8] |= 0x80 >> (x % 8);
  return bytes;
}

GlyphCell centre_in(const GlyphCell& narrow, int width) {
  GlyphCell wide(width, narrow.height);
  // An 8-pixel glyph in 16 columns starts at column 4.
  const int offset = (width - narrow.width) / 2;
  for (int y = 0; y < narrow.height; ++y)
    for (int x = 0; x < narrow.width; ++x) wide.at(x + offset, y) = narrow.at(x, y);
  return wide;
}

GlyphCell shrink_16_to_12(const GlyphCell& cell) {
  GlyphCell small(cell.width * 3 / 4, cell.height * 3 / 4);
  // Columns 0, 1, 2, 3 land on 0, 0, 1, 2. Only ink is written, so a blank neighbour cannot erase
  // it.
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < cell.width; ++x)
      if (cell.at(x, y)) small.at(x * 3 / 4, y * 3 / 4) = 1;
  return small;
}

GlyphCell inverted(const GlyphCell& cell) {
  GlyphCell flipped = cell;
  for (auto& pixel : flipped.ink) pixel ^= 1;
  return flipped;
}

GlyphCell solid(int width, int height) {
  GlyphCell cell(width, height);
  for (auto& pixel : cell.ink) pixel = 1;
  return cell;
}

}  // namespace kamvo::fontgen
