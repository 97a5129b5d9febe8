#include "picture_pixels.h"

#include <array>

#include "win/display.h"

namespace kamvo::platform::display {
namespace {

// Indices carry 16 colours; a stray high bit must not read past the
// palette, so every byte value gets an entry.
std::array<uint32_t, 256> ArgbLookup(const uint32_t* palette) {
  std::array<uint32_t, 256> lookup;
  for (int i = 0; i < 256; ++i)
    lookup[i] = 0xFF000000u | (palette[i % kPaletteSize] & 0x00FFFFFFu);
  return lookup;
}

}  // namespace

void PictureToArgb(const uint8_t* pixels, const uint32_t* palette, void* out,
                   size_t pitch) {
  const auto lookup = ArgbLookup(palette);
  auto* row_start = static_cast<uint8_t*>(out);
  for (int y = 0; y < kPictureHeight; ++y, row_start += pitch) {
    auto* row = reinterpret_cast<uint32_t*>(row_start);
    const uint8_t* src = pixels + size_t(y) * kPictureWidth;
    for (int x = 0; x < kPictureWidth; ++x) row[x] = lookup[src[x]];
  }
}

void PictureToRgb(const uint8_t* pixels, const uint32_t* palette, uint8_t* out) {
  const auto lookup = ArgbLookup(palette);
  for (int i = 0; i < kPictureWidth * kPictureHeight; ++i) {
    uint32_t c = lookup[pixels[i]];
    *out++ = uint8_t(c >> 16);
    *out++ = uint8_t(c >> 8);
    *out++ = uint8_t(c);
  }
}

}  // namespace kamvo::platform::display
