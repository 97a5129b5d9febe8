// Tables written at build time by kamvo_fontgen (font_data.cpp in the build
// tree). Read them through font.h.
#pragma once
#include <cstdint>

#include "font/shift_jis.h"

namespace kamvo::font::data {

inline constexpr int kNarrow16Bytes = 16;  // 16 rows of 1 byte
inline constexpr int kNarrow12Bytes = 12;  // 12 rows of 1 byte
inline constexpr int kWide16Bytes = 32;    // 16 rows of 2 bytes
inline constexpr int kWide12Bytes = 24;    // 12 rows of 2 bytes

// Indexed by byte value; bytes without a glyph hold the replacement.
extern const uint8_t narrow16[256][kNarrow16Bytes];
extern const uint8_t narrow12[256][kNarrow12Bytes];
extern const uint16_t narrow_unicode[256];  // 0xFFFD: no glyph

// Indexed by grid slot: which of the stored glyphs, 0 being the
// replacement. Identical bitmaps are stored once.
extern const uint16_t wide_glyph[kGridSlots];
extern const uint16_t wide_unicode[kGridSlots];  // 0xFFFD: no glyph
extern const uint8_t wide16[][kWide16Bytes];
extern const uint8_t wide12[][kWide12Bytes];

}  // namespace kamvo::font::data
