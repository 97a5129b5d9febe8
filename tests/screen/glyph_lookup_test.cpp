// Which glyph and which character each Shift-JIS code gets.
#include <gtest/gtest.h>

#include "font/font.h"
#include "shift_jis_text.h"

namespace kamvo::font {
namespace {

// Counts the set pixels in columns x0 up to but not including x1, over the full height, so 0, 8
// and 8, 16 split a wide glyph into halves without overlap.
int ink(const Bitmap& glyph, int x0, int x1) {
  int count = 0;
  for (int y = 0; y < glyph.height; ++y)
    for (int x = x0; x < x1; ++x) count += glyph.pixel(x, y);
  return count;
}
int ink(const Bitmap& glyph) { return ink(glyph, 0, glyph.width); }

// Sizes are compared first, so the loops never ask `b` for a pixel outside it. Glyphs of different
// width are therefore never the same.
bool same(const Bitmap& a, const Bitmap& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

struct Known {
  const char* name;
  Code code;
  char32_t character;
  bool wide;
};
// GoogleTest finds this through the namespace of the type and prints the case's name instead of
// its raw bytes. It has to stay in the same namespace as the struct.
void PrintTo(const Known& value, std::ostream* out) { *out << value.name; }


class KnownCharacter : public testing::TestWithParam<Known> {};

TEST_P(KnownCharacter, HasItsOwnGlyphInBothSizes) {
  const Known& k = GetParam();
  EXPECT_EQ(is_wide(k.code), k.wide);
  EXPECT_TRUE(has_glyph(k.code));
  EXPECT_EQ(to_unicode(k.code), k.character);
  const Bitmap big = glyph16(k.code), small = glyph12(k.code);
  EXPECT_EQ(big.width, k.wide ? 16 : 8);
  EXPECT_EQ(big.height, 16);
  EXPECT_EQ(small.width, k.wide ? 12 : 6);
  EXPECT_EQ(small.height, 12);
  EXPECT_GT(ink(big), 0);
  EXPECT_GT(ink(small), 0);
  EXPECT_FALSE(same(big, glyph16(0x7F))) << "replacement glyph";
}

// The yen case keeps two things apart: code 0x5C is drawn as a yen sign but still maps to the
// backslash character. 0xFC4B is the last code with a glyph; its neighbour 0xFC4C is among the
// undefined codes below.
INSTANTIATE_TEST_SUITE_P(
    Glyphs, KnownCharacter,
    testing::Values(Known{"ascii_A", 0x41, U'A', false}, Known{"digit_9", 0x39, U'9', false},
                    Known{"tilde", 0x7E, U'~', false},
                    Known{"backslash_shown_as_yen", 0x5C, U'\\', false},
                    Known{"katakana_a", 0xB1, U'ｱ', false}, Known{"black_square", 0x81A1, U'■', true},
                    Known{"question_mark", 0x8148, U'？', true}, Known{"times", 0x817E, U'×', true},
                    Known{"kanji_ka", 0x89BA, U'下', true},
                    Known{"nec_circled_one", 0x8740, U'①', true},
                    Known{"nec_roman_one", 0x8754, U'Ⅰ', true},
                    Known{"nec_selected_ibm", 0xED40, U'纊', true},
                    Known{"ibm_small_roman_one", 0xFA40, U'ⅰ', true},
                    Known{"ibm_last", 0xFC4B, U'黑', true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlyphShapes, BlackSquareFillsItsWholeArea) {
  // All 256 pixels are set, and all 144 in the small size, so the glyph leaves no margin at any
  // edge.
  EXPECT_EQ(ink(glyph16(0x81A1)), 16 * 16);
  EXPECT_EQ(ink(glyph12(0x81A1)), 12 * 12);
}

TEST(GlyphShapes, TimesSignIsDrawnAcrossBothHalves) {
  const Bitmap times = glyph16(0x817E);
  EXPECT_GT(ink(times, 0, 8), 0);
  EXPECT_GT(ink(times, 8, 16), 0);
}

TEST(GlyphShapes, BackslashCodeShowsYenSign) {
  const Bitmap yen = glyph16(0x5C);
  // "¥" has a horizontal bar; "\" never has two neighbouring pixels in a row.
  bool bar = false;
  // Looks for three set pixels side by side. x stops at 5, so that x + 2 is at most 7, the last
  // column of a narrow glyph.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x + 2 < 8; ++x) bar |= yen.pixel(x, y) && yen.pixel(x + 1, y) && yen.pixel(x + 2, y);
  EXPECT_TRUE(bar);
}

TEST(GlyphShapes, ReplacementsAreVisibleAndDistinct) {
  const Bitmap narrow = glyph16(kBrokenLead), space = glyph16(0x20);
  EXPECT_GT(ink(narrow), 0);
  EXPECT_EQ(ink(space), 0);
  // 0x85A0 is a well-formed pair with no character, so it takes the wide replacement, the glyph of
  // 0x81AC. A broken lead takes a narrow one, because it fills only one byte.
  EXPECT_TRUE(same(glyph16(0x85A0), glyph16(0x81AC))) << "unassigned pair shows 〓";
  EXPECT_TRUE(same(glyph12(0x85A0), glyph12(0x81AC)));
  EXPECT_GT(ink(glyph12(kBrokenLead)), 0);
}

struct Undefined {
  const char* name;
  Code code;
};
void PrintTo(const Undefined& value, std::ostream* out) { *out << value.name; }


class UndefinedCode : public testing::TestWithParam<Undefined> {};

TEST_P(UndefinedCode, GetsTheReplacement) {
  const Code code = GetParam().code;
  EXPECT_FALSE(has_glyph(code));
  // The character is U+FFFD even where the glyph is that of 0x81AC, so a dump still tells an
  // undefined code from a real 〓.
  EXPECT_EQ(to_unicode(code), U'\uFFFD');
  const Code replacement = is_wide(code) ? 0x81AC : 0x7F;
  EXPECT_TRUE(same(glyph16(code), is_wide(code) ? glyph16(replacement) : glyph16(kBrokenLead)));
}

INSTANTIATE_TEST_SUITE_P(
    Glyphs, UndefinedCode,
    testing::Values(Undefined{"broken_lead", kBrokenLead}, Undefined{"control", 0x07},
                    Undefined{"delete", 0x7F}, Undefined{"byte_80", 0x80}, Undefined{"byte_a0", 0xA0},
                    Undefined{"byte_fd", 0xFD}, Undefined{"unassigned_row_9", 0x8540},
                    Undefined{"user_defined", 0xF040}, Undefined{"after_ibm", 0xFC4C},
                    Undefined{"not_on_grid", 0x8000}),
    [](const auto& info) { return std::string(info.param.name); });

// Every character of code page 932 (as glibc defines it) is on the screen
// with a glyph of its own and is dumped as itself; the user-defined
// (private use) area and every undefined pair show the replacement.
TEST(GlyphCoverage, EveryCodePage932CharacterHasItsGlyph) {
  int characters = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    // The range also runs over the single-byte katakana, which are no lead bytes and are skipped
    // here. Lead 0x81 with trail 0xA1 makes code 0x81A1.
    if (!is_lead_byte(lead)) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (!is_trail_byte(trail)) continue;
      const Code code = static_cast<Code>(lead << 8 | trail);
      const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
      auto character = screen::test::cp932_character({bytes, 2});
      // The converter may give private use characters for the user-defined area. Dropping them
      // makes those codes count as undefined, as 0xF040 does in the table above.
      if (character && *character >= 0xE000 && *character <= 0xF8FF) character.reset();
      // ASSERT stops at the first wrong pair, so a shifted table gives one message and not
      // thousands.
      ASSERT_EQ(has_glyph(code), character.has_value()) << std::hex << code;
      ASSERT_EQ(to_unicode(code), character.value_or(0xFFFD)) << std::hex << code;
      characters += character.has_value();
    }
  }
  // Without this floor the loops would also pass if the font and the converter both knew no
  // characters at all.
  EXPECT_GT(characters, 7700);  // JIS X 0208 and the NEC and IBM extensions
  for (int byte = 0x20; byte <= 0xFF; ++byte) {  // printable single bytes
    // 0x7F is left out because the font treats it as undefined, and a lead byte alone is no
    // character. Bytes such as 0x80, 0xA0 and 0xFD are still compared.
    if (byte == 0x7F || is_lead_byte(byte)) continue;
    const char bytes[] = {static_cast<char>(byte)};
    const auto character = screen::test::cp932_character({bytes, 1});
    EXPECT_EQ(has_glyph(byte), character.has_value()) << std::hex << byte;
    EXPECT_EQ(to_unicode(byte), character.value_or(0xFFFD)) << std::hex << byte;
  }
}

struct Sequence {
  const char* name;
  // Made from a literal, the view ends at the first NUL, so a sequence with a NUL byte would need
  // an explicit length.
  std::string_view bytes;
  std::vector<Decoded> expected;
};
void PrintTo(const Sequence& value, std::ostream* out) { *out << value.name; }


class Decoding : public testing::TestWithParam<Sequence> {};

TEST_P(Decoding, TakesLeadAndTrailBytesAndNeverReadsPastTheText) {
  const Sequence& s = GetParam();
  std::vector<Decoded> got;
  // Each step moves on by the length decode returned, so a length of 0 would keep the loop from
  // ending. For "A\x81" the steps are 1 and 1, which end exactly at the size.
  for (std::size_t pos = 0; pos < s.bytes.size();) {
    got.push_back(decode(s.bytes, pos));
    pos += got.back().length;
  }
  // Must be an ASSERT, since the loop below indexes `expected` by the positions of `got`.
  ASSERT_EQ(got.size(), s.expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].code, s.expected[i].code) << i;
    EXPECT_EQ(got[i].length, s.expected[i].length) << i;
  }
}

// A lead byte without a valid trail uses up one byte, and the next byte is decoded afresh: 81 20
// 41 gives a broken lead, a blank and "A". A second lead byte can be a valid trail, so 81 81 A1 is
// the pair 0x8181 and then a single katakana.
INSTANTIATE_TEST_SUITE_P(
    Glyphs, Decoding,
    testing::Values(
        Sequence{"ascii", "A1", {{0x41, 1}, {0x31, 1}}},
        Sequence{"pair", "\x81\xA1", {{0x81A1, 2}}},
        Sequence{"katakana_is_single", "\xB1\xDF", {{0xB1, 1}, {0xDF, 1}}},
        Sequence{"truncated_lead", "A\x81", {{0x41, 1}, {kBrokenLead, 1}}},
        Sequence{"lead_before_blank", "\x81 A", {{kBrokenLead, 1}, {0x20, 1}, {0x41, 1}}},
        Sequence{"lead_before_7f", "\xE0\x7F", {{kBrokenLead, 1}, {0x7F, 1}}},
        Sequence{"lead_before_lead", "\x81\x81\xA1", {{0x8181, 2}, {0xA1, 1}}},
        Sequence{"lead_before_fd", "\xFC\xFD", {{kBrokenLead, 1}, {0xFD, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridArithmetic, SlotsAndCodesAreInverse) {
  EXPECT_EQ(grid_slot(0x8140), 0);                      // row 1 cell 1
  EXPECT_EQ(grid_slot(0x829F), 3 * kGridCells);         // row 4 cell 1 (hiragana)
  EXPECT_EQ(grid_slot(0xFCFC), kGridSlots - 1);         // row 120 cell 94
  // Going from slot to code and back for every slot also proves that no two slots share a code.
  // Rows and cells count from 1 but slots from 0, so row 4 cell 1 comes after three full rows.
  for (int slot = 0; slot < kGridSlots; ++slot) ASSERT_EQ(grid_slot(code_of_slot(slot)), slot);
}

}  // namespace
}  // namespace kamvo::font
