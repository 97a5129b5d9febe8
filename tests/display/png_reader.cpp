/*
 * Decodes a PNG through stb_image into packed 0x00RRGGBB pixels and counts where they differ from
 * a palette picture. The decoder is compiled privately into this source, for PNG only.
 */
#include "png_reader.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace kamvo::test {

bool ReadPng(const std::string& path, RgbImage* image) {
  // The last argument forces three bytes per pixel in the buffer, while channels still receives
  // the number stored in the file.
  unsigned char* rgb = stbi_load(path.c_str(), &image->width, &image->height,
                                 &image->channels, 3);
  if (!rgb) return false;
  size_t count = size_t(image->width) * size_t(image->height);
  image->pixels.resize(count);
  for (size_t i = 0; i < count; ++i)
    image->pixels[i] = uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
  stbi_image_free(rgb);
  return true;
}

int PixelsDifferingFrom(const RgbImage& image, const std::vector<uint8_t>& pixels,
                        const uint32_t* palette) {
  // A size mismatch counts every expected pixel as wrong and avoids indexing past the shorter
  // vector.
  if (image.pixels.size() != pixels.size()) return int(pixels.size());
  int wrong = 0;
  for (size_t i = 0; i < pixels.size(); ++i)
    wrong += image.pixels[i] != (palette[pixels[i] % 16] & 0xFFFFFF);
  return wrong;
}

}  // namespace kamvo::test
