/*
 * Parses a Unifont .hex file into a map from character to 16-row cell, skipping lines without a
 * colon.
 */
#include "unifont_hex.h"

#include <fstream>
#include <stdexcept>

namespace kamvo::fontgen {

std::unordered_map<char32_t, GlyphCell> read_unifont_hex(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::unordered_map<char32_t, GlyphCell> glyphs;
  std::string line;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string bits = line.substr(colon + 1);
    // 16 rows of 2 hex digits make 32, of 4 digits 64; the length alone tells the width.
    if (bits.size() != 32 && bits.size() != 64)
      throw std::runtime_error("bad unifont line: " + line);
    const int width = bits.size() == 32 ? 8 : 16;
    const int digits = width / 4;
    GlyphCell cell(width, 16);
    for (int y = 0; y < 16; ++y) {
      // In an 8-pixel glyph, row 3 is digits 6 and 7.
      const unsigned row = std::stoul(bits.substr(y * digits, digits), nullptr, 16);
      for (int x = 0; x < width; ++x) cell.at(x, y) = (row >> (width - 1 - x)) & 1;
    }
    // If a code occurs twice, the first line wins.
    glyphs.emplace(static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16)),
                   std::move(cell));
  }
  return glyphs;
}

}  // namespace kamvo::fontgen
