// SYMBOL: enlarged 12-dot text drawn onto the picture and wiped off again.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "picture_checks.h"
#include "shift_jis_text.h"

namespace kamvo::screen {
namespace {

using test::filled;
using test::pixel;
using test::sjis;

// Starts from a picture cleared to colour 0, so a pixel that differs from 0 was set by the test.
// expected_ink works out the drawing from the font alone, without calling symbol, and serves as
// the reference the drawing tests compare with.
class SymbolScreen : public testing::Test {
 protected:
  void SetUp() override {
    test::SetUpAsTheDrill(s);
    s.cls(0);
  }
  // What drawing text at picture (left, top) with the sizes must set: the
  // 12-dot glyphs side by side, each pixel a size_x by size_y block.
  std::vector<bool> expected_ink(std::string_view text, int left, int top, int size_x, int size_y) {
    std::vector<bool> ink(640 * 400, false);
    int pen = left;
    for (std::size_t pos = 0; pos < text.size();) {
      // The decoder reports how many bytes it took, so one-byte and two-byte characters can be
      // mixed in a text.
      const font::Decoded next = font::decode(text, pos);
      pos += next.length;
      const font::Bitmap glyph = font::glyph12(next.code);
      for (int y = 0; y < 12 * size_y; ++y)
        for (int x = 0; x < glyph.width * size_x; ++x) {
          // Glyph pixels outside the picture are dropped one by one, so a text at left = -30 still
          // shows the part of it that reaches x = 0 and beyond.
          const int px = pen + x, py = top + y;
          if (px >= 0 && px < 640 && py >= 0 && py < 400 && glyph.pixel(x / size_x, y / size_y))
            ink[py * 640 + px] = true;
        }
      // The pen moves by the enlarged width even when the glyph was clipped, which keeps later
      // glyphs in place.
      pen += glyph.width * size_x;
    }
    return ink;
  }
  Screen s;
};

struct Drawing {
  const char* name;
  const char* utf8;
  float x, y;
  int size_x, size_y;
};
void PrintTo(const Drawing& value, std::ostream* out) { *out << value.name; }


class SymbolDrawing : public SymbolScreen, public testing::WithParamInterface<Drawing> {};

// Compares the whole picture, so a stray pixel away from the text fails as well as a missing one.
TEST_P(SymbolDrawing, SetsExactlyTheEnlargedGlyphPixels) {
  const Drawing& d = GetParam();
  const std::string text = sjis(d.utf8);
  s.symbol(d.x, d.y, text, d.size_x, d.size_y, 11, -1);
  // The drill's window maps one world unit to one pixel, so the rounded position is directly the
  // top-left pixel of the first glyph.
  const auto ink = expected_ink(text, std::lround(d.x), std::lround(d.y), d.size_x, d.size_y);
  for (int i = 0; i < 640 * 400; ++i)
    ASSERT_EQ(s.pixels()[i], ink[i] ? 11 : 0) << "pixel (" << i % 640 << "," << i / 640 << ")";
}

// Wiping paints the glyph's ink pixels in the back colour, here 0; it does not bring back what the
// text covered. Pixels between the strokes must keep the picture underneath.
TEST_P(SymbolDrawing, WipeClearsExactlyWhatTheDrawingSet) {
  const Drawing& d = GetParam();
  const std::string text = sjis(d.utf8);
  s.color(7, 0, 7, 0);
  for (int row = 0; row < 25; ++row) {  // a picture under the text
    s.locate(0, row);
    s.print(sjis("■？■？■？■？■？■？■？■？■？■？■？■？■？■？■？■？■？■？■？■？"));
  }
  // A copy is needed because both symbol calls below change the buffer that pixels() points to.
  const std::vector<uint8_t> before(s.pixels(), s.pixels() + 640 * 400);
  s.symbol(d.x, d.y, text, d.size_x, d.size_y, 11, -1);
  s.symbol(d.x, d.y, text, d.size_x, d.size_y, 11, 1);
  const auto ink = expected_ink(text, std::lround(d.x), std::lround(d.y), d.size_x, d.size_y);
  for (int i = 0; i < 640 * 400; ++i)
    ASSERT_EQ(s.pixels()[i], ink[i] ? 0 : before[i]) << "pixel (" << i % 640 << "," << i / 640 << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Symbol, SymbolDrawing,
    testing::Values(Drawing{"falling_value", "-999", 200, 40, 8, 5},
                    Drawing{"result_fraction", " 14/333", 230, 170, 6, 5},
                    Drawing{"no_result", " ×", 230, 294, 6, 5},
                    Drawing{"katakana_and_kanji", "ｱ下①", 10, 10, 3, 2},
                    Drawing{"clipped_right_and_bottom", "88", 600, 370, 8, 5},
                    Drawing{"clipped_left_and_top", "88", -30, -20, 8, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Twelve dots at size_y 5 make 60 rows, so a text placed at y = 40 must stay within rows 40 to 99,
// whichever characters it holds.
TEST_F(SymbolScreen, DrillTextIsSixtyUnitsHigh) {
  for (const char* text : {" 6", "-999", " 2/3", " ×"}) {
    s.cls(0);
    s.symbol(200, 40, sjis(text), 8, 5, 11, -1);
    int top = 400, bottom = -1;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 640; ++x)
        if (pixel(s, x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
    EXPECT_GE(top, 40) << text;
    EXPECT_LT(bottom, 100) << text;
  }
}

// With the last argument 1 the ink takes the current back colour, 1, and the colour argument 11
// has no effect. The screen was cleared to the same colour, so the whole picture is uniform again.
TEST_F(SymbolScreen, WipeRestoresTheCurrentBackColour) {
  s.color(7, 1, 0, 0);
  s.cls(0);
  s.symbol(50, 50, "5", 4, 4, 11, -1);
  s.symbol(50, 50, "5", 4, 4, 11, 1);
  EXPECT_TRUE(filled(s, 0, 0, 640, 400, 1));
}

TEST_F(SymbolScreen, ColourIsTakenModulo16) {
  // 25 modulo 16 is 9. The solid square at size 1 covers 12 by 12 pixels, which makes its colour
  // easy to check.
  s.symbol(0, 0, sjis("■"), 1, 1, 16 + 9, -1);
  EXPECT_TRUE(filled(s, 0, 0, 12, 12, 9));
}

TEST_F(SymbolScreen, WorldCoordinatesFollowTheWindow) {
  s.window(0, 0, 1278, 798);  // two world units per pixel
  // World (400, 200) is halved to pixel (200, 100). The sizes are not scaled by the window: 12
  // dots times 2 and 3 give a block of 24 by 36 pixels, ending before x = 224 and y = 136.
  s.symbol(400, 200, sjis("■"), 2, 3, 11, -1);
  EXPECT_TRUE(filled(s, 200, 100, 224, 136, 11));
  EXPECT_EQ(pixel(s, 199, 100), 0);
  EXPECT_EQ(pixel(s, 224, 100), 0);
  EXPECT_EQ(pixel(s, 200, 136), 0);

  // Both x limits are 5, so the window has no width to divide by. With the earlier window still in
  // force, (400, 300) lands on pixel (200, 150).
  s.window(5, 5, 5, 100);  // degenerate: the previous window stays
  s.symbol(400, 300, sjis("■"), 1, 1, 12, -1);
  EXPECT_TRUE(filled(s, 200, 150, 212, 162, 12));
}

TEST_F(SymbolScreen, OffPictureAndOddArgumentsDrawNothingAndStaySafe) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  s.symbol(700, 10, "8", 8, 5, 11, -1);
  s.symbol(10, -100, "8", 8, 5, 11, -1);
  s.symbol(10, 10, "8", 0, 5, 11, -1);
  s.symbol(10, 10, "8", 8, -5, 11, -1);
  // Converting nan, an infinity or 1e30 to int is undefined in C++, so a position has to be tested
  // while it is still a float.
  s.symbol(nan, 10, "8", 8, 5, 11, -1);
  s.symbol(-inf, inf, "8", 8, 5, 11, -1);
  s.symbol(1e30f, -1e30f, "8", 8, 5, 11, -1);
  s.symbol(10, 10, "", 8, 5, 11, -1);
  // Twelve dots times 2^30 is far beyond the range of int, so the extent of such a glyph cannot be
  // computed in that type.
  s.symbol(0, 0, "\x81", 1 << 30, 1 << 30, 11, -1);  // its top-left pixel covers the picture
  EXPECT_TRUE(filled(s, 0, 0, 640, 400, 11)) << "only the huge replacement glyph is drawn";
}

}  // namespace
}  // namespace kamvo::screen
