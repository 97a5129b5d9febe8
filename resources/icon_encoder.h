// Turns a picture drawn in letters into a standard 16-colour icon image
// (the layout an icon resource holds), at compile time.
//
// Letters: '.' transparent, and one letter per colour of the standard
// 16-colour palette (see kPaletteLetters). An image is a BITMAPINFOHEADER
// with doubled height, the 16-entry palette, the XOR bitmap at 4 bits per
// pixel and the AND mask at 1 bit per pixel, both bottom row first with
// rows padded to 32 bits.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace kamvo::resources {

// Index = palette entry: black, maroon, green, olive, navy, purple, teal,
// silver, grey, red, lime, yellow, blue, fuchsia, aqua, white.
inline constexpr char kPaletteLetters[] = "kmnopqtlgrcybfaw";

inline constexpr uint32_t kPalette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
    0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
    0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

constexpr size_t IconImageSize(size_t side) {
  size_t xorStride = (side * 4 + 31) / 32 * 4;
  size_t andStride = (side + 31) / 32 * 4;
  return 40 + 16 * 4 + side * xorStride + side * andStride;
}

template <size_t Side>
constexpr std::array<uint8_t, IconImageSize(Side)> EncodeIcon(
    const char* const (&rows)[Side]) {
  std::array<uint8_t, IconImageSize(Side)> out{};
  size_t at = 0;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](uint16_t v) {
    out[at++] = static_cast<uint8_t>(v);
    out[at++] = static_cast<uint8_t>(v >> 8);
  };
  constexpr size_t xorStride = (Side * 4 + 31) / 32 * 4;
  constexpr size_t andStride = (Side + 31) / 32 * 4;
  put32(40);                                     // biSize
  put32(Side);                                   // biWidth
  put32(2 * Side);                               // biHeight: XOR + AND
  put16(1);                                      // biPlanes
  put16(4);                                      // biBitCount
  put32(0);                                      // biCompression: BI_RGB
  put32((xorStride + andStride) * Side);         // biSizeImage
  put32(0);
  put32(0);
  put32(0);                                      // biClrUsed: all 16
  put32(0);
  for (uint32_t c : kPalette) {  // RGBQUAD: blue, green, red, 0
    out[at++] = static_cast<uint8_t>(c);
    out[at++] = static_cast<uint8_t>(c >> 8);
    out[at++] = static_cast<uint8_t>(c >> 16);
    out[at++] = 0;
  }
  size_t xorAt = at;
  size_t andAt = at + xorStride * Side;
  for (size_t y = 0; y < Side; ++y) {
    const char* row = rows[Side - 1 - y];  // bottom row first
    for (size_t x = 0; x < Side; ++x) {
      char ch = row[x];
      uint8_t index = 0;
      bool transparent = ch == '.';
      if (!transparent) {
        size_t i = 0;
        while (kPaletteLetters[i] && kPaletteLetters[i] != ch) ++i;
        if (!kPaletteLetters[i]) throw "icon picture: unknown letter";
        index = static_cast<uint8_t>(i);
      }
      uint8_t& px = out[xorAt + y * xorStride + x / 2];
      px = static_cast<uint8_t>(px | (x % 2 ? index : index << 4));
      if (transparent)
        out[andAt + y * andStride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    if (row[Side] != '\0') throw "icon picture: row of the wrong width";
  }
  return out;
}

}  // namespace kamvo::resources
