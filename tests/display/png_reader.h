// Reads a PNG back for the tests, through stb_image.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kamvo::test {

struct RgbImage {
  int width = 0, height = 0, channels = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top to bottom
};

// False when the file is missing or no PNG.
bool ReadPng(const std::string& path, RgbImage* image);

// How many pixels differ from the picture shown through the palette.
int PixelsDifferingFrom(const RgbImage& image, const std::vector<uint8_t>& pixels,
                        const uint32_t* palette);

}  // namespace kamvo::test
