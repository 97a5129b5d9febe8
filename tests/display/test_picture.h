// A picture whose every pixel tells where it is, for exact comparisons.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "win/display.h"

namespace kamvo::test {

inline std::vector<uint8_t> PatternPicture() {
  std::vector<uint8_t> pixels(size_t(platform::kPictureWidth) * platform::kPictureHeight);
  for (int y = 0; y < platform::kPictureHeight; ++y)
    for (int x = 0; x < platform::kPictureWidth; ++x)
      pixels[size_t(y) * platform::kPictureWidth + x] = uint8_t((x / 8 + y * 3) % 16);
  return pixels;
}

// Sixteen colours that differ in every channel.
inline std::array<uint32_t, 16> DistinctPalette() {
  std::array<uint32_t, 16> palette;
  for (uint32_t i = 0; i < 16; ++i)
    palette[i] = (i * 16 + 1) << 16 | (255 - i * 15) << 8 | (i * 7 + 3);
  return palette;
}

}  // namespace kamvo::test
