#include "font/font.h"
#include "font/font_data.h"

namespace kamvo::font {
namespace {

// Codes that decode() cannot produce (a pair with a bad lead or trail byte)
// take the replacement instead of a slot outside the grid.
bool on_grid(Code code) { return is_lead_byte(code >> 8) && is_trail_byte(code & 0xFF); }

int wide_index(Code code) { return on_grid(code) ? data::wide_glyph[grid_slot(code)] : 0; }

}  // namespace

Bitmap glyph16(Code code) {
  if (code == kBrokenLead) code = 0x7F;  // a byte without a glyph: the replacement
  if (!is_wide(code)) return {data::narrow16[code], 8, 16, 1};
  return {data::wide16[wide_index(code)], 16, 16, 2};
}

Bitmap glyph12(Code code) {
  if (code == kBrokenLead) code = 0x7F;
  if (!is_wide(code)) return {data::narrow12[code], 6, 12, 1};
  return {data::wide12[wide_index(code)], 12, 12, 2};
}

char32_t to_unicode(Code code) {
  if (code == kBrokenLead) return 0xFFFD;
  if (!is_wide(code)) return data::narrow_unicode[code];
  return on_grid(code) ? data::wide_unicode[grid_slot(code)] : 0xFFFD;
}

bool has_glyph(Code code) { return to_unicode(code) != 0xFFFD; }

}  // namespace kamvo::font
