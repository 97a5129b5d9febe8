// GNU Unifont's .hex format: one "CODE:BITS" line per character, 16 rows of
// 8 or 16 pixels.
#pragma once
#include <string>
#include <unordered_map>

#include "glyph_cell.h"

namespace kamvo::fontgen {

std::unordered_map<char32_t, GlyphCell> read_unifont_hex(const std::string& path);

}  // namespace kamvo::fontgen
