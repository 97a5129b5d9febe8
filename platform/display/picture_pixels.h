// Turns the runtime's picture (palette indices) into true-colour pixels,
// for the window's texture and for saved pictures alike.
#pragma once
#include <cstddef>
#include <cstdint>

namespace kamvo::platform::display {

constexpr int kPaletteSize = 16;

// One row after another into `out` (pitch in bytes, 0xAARRGGBB, opaque).
void PictureToArgb(const uint8_t* pixels, const uint32_t* palette, void* out,
                   size_t pitch);

// Tightly packed R, G, B bytes, 640 * 400 * 3 of them.
void PictureToRgb(const uint8_t* pixels, const uint32_t* palette, uint8_t* out);

}  // namespace kamvo::platform::display
