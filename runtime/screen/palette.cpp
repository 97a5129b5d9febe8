// The 16 colours and the picture as front ends show it.
#include <algorithm>

#include "screen/screen.h"

namespace kamvo::screen {
namespace {

// The classic 16-colour set: 0 black, 7 light grey (the drill's text), 11
// light cyan (the drill's SYMBOL colour), 15 white.
constexpr uint32_t kPalette[Screen::kColours] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The cursor is an underline on the last two pixel rows of its cell.
constexpr int kCursorRows = 2;

}  // namespace

const uint32_t* Screen::palette() const { return kPalette; }

void compose(const Screen& screen, uint8_t* out) {
  const uint8_t* pixels = screen.pixels();
  std::copy(pixels, pixels + Screen::kWidth * Screen::kHeight, out);
  if (!screen.cursor_visible() || screen.column() >= Screen::kColumns) return;
  const uint8_t colour = static_cast<uint8_t>(screen.fore());
  const int left = screen.column() * Screen::kCellWidth;
  for (int y = Screen::kCellHeight - kCursorRows; y < Screen::kCellHeight; ++y) {
    uint8_t* line = out + (screen.row() * Screen::kCellHeight + y) * Screen::kWidth + left;
    std::fill(line, line + Screen::kCellWidth, colour);
  }
}

void to_argb(const Screen& screen, uint32_t* out) {
  static uint8_t composed[Screen::kWidth * Screen::kHeight];
  compose(screen, composed);
  for (int i = 0; i < Screen::kWidth * Screen::kHeight; ++i) out[i] = 0xFF000000 | kPalette[composed[i]];
}

}  // namespace kamvo::screen
