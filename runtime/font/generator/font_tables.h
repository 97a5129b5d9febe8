// The font tables in the generator's own terms, before they are written
// out as font_data.cpp.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "font/shift_jis.h"
#include "glyph_cell.h"

namespace kamvo::fontgen {

struct WideGlyph {
  GlyphCell cell16;  // 16x16
  GlyphCell cell12;  // 12x12
  bool operator==(const WideGlyph&) const = default;
};

struct FontTables {
  std::array<GlyphCell, 256> narrow16;  // 8x16
  std::array<GlyphCell, 256> narrow12;  // 6x12
  std::array<char32_t, 256> narrow_unicode;
  std::vector<WideGlyph> wide;  // [0] is the replacement
  std::array<uint16_t, font::kGridSlots> wide_glyph;
  std::array<char32_t, font::kGridSlots> wide_unicode;
};

FontTables build_font_tables(const std::string& shinonome_dir, const std::string& unifont_hex);

}  // namespace kamvo::fontgen
