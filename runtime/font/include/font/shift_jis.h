// Shift-JIS (code page 932) byte structure and its arithmetic mapping onto
// JIS rows and cells. Shared by the font generator, which walks the JIS
// grid at build time, and the run-time decoder.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kamvo::font {

// A character as the screen handles it: a single byte keeps its value
// (0x00-0xFF); a lead and trail byte pair is lead << 8 | trail.
using Code = uint16_t;

// A lead byte that is not followed by a trail byte (bad trail, or the lead
// is the last byte of the text). Shown as one half-width replacement cell.
inline constexpr Code kBrokenLead = 0xFFFF;

// The double-byte grid: JIS rows 1-94 are JIS X 0208 (lead 0x81-0x9F,
// 0xE0-0xEF); rows 95-120 continue the same arithmetic through lead 0xFC
// (user-defined area and the IBM extensions).
inline constexpr int kGridRows = 120;
inline constexpr int kGridCells = 94;
inline constexpr int kGridSlots = kGridRows * kGridCells;

constexpr bool is_lead_byte(uint8_t b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
constexpr bool is_trail_byte(uint8_t b) {
  return b >= 0x40 && b <= 0xFC && b != 0x7F;
}
constexpr bool is_wide(Code code) { return code > 0xFF && code != kBrokenLead; }

// Grid slot (0-based: (row - 1) * 94 + (cell - 1)) of a double-byte code.
constexpr int grid_slot(Code code) {
  const int lead = code >> 8, trail = code & 0xFF;
  int row = (lead <= 0x9F ? lead - 0x81 : lead - 0xC1) * 2 + 1;
  int cell;
  if (trail >= 0x9F) {
    ++row;
    cell = trail - 0x9E;
  } else {
    cell = trail < 0x7F ? trail - 0x3F : trail - 0x40;
  }
  return (row - 1) * kGridCells + (cell - 1);
}

// The double-byte code of a grid slot; inverse of grid_slot.
constexpr Code code_of_slot(int slot) {
  const int row = slot / kGridCells + 1, cell = slot % kGridCells + 1;
  const int pair = (row + 1) / 2;  // 1-based lead index
  const int lead = pair <= 31 ? 0x80 + pair : 0xC0 + pair;
  int trail;
  if (row % 2 == 0) {
    trail = cell + 0x9E;
  } else {
    trail = cell + 0x3F;
    if (trail >= 0x7F) ++trail;
  }
  return static_cast<Code>(lead << 8 | trail);
}

struct Decoded {
  Code code;
  uint8_t length;  // bytes taken from the text: 1 or 2
};

// The character at text[pos] (pos < text.size()). Never reads past the end:
// a lead byte without a valid trail byte is kBrokenLead and takes one byte,
// so the byte after it starts a character of its own.
constexpr Decoded decode(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<uint8_t>(text[pos]);
  if (!is_lead_byte(lead)) return {lead, 1};
  if (pos + 1 >= text.size()) return {kBrokenLead, 1};
  const auto trail = static_cast<uint8_t>(text[pos + 1]);
  if (!is_trail_byte(trail)) return {kBrokenLead, 1};
  return {static_cast<Code>(lead << 8 | trail), 2};
}

}  // namespace kamvo::font
