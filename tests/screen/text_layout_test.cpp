// Text on the screen: cells, cursor, wrapping, scrolling, CLS, the dump.
#include <gtest/gtest.h>

#include "picture_checks.h"
#include "shift_jis_text.h"

namespace kamvo::screen {
namespace {

using test::filled;
using test::shows;
using test::sjis;

// The screen as the drill sets it up.
class TextScreen : public testing::Test {
 protected:
  void SetUp() override {
    test::SetUpAsTheDrill(s);
    s.cls(0);
  }
  Screen s;
};

// The full-width square takes columns 11 and 12, so the half-width kana lands in column 13 and the
// cursor ends at 14. In pixels the square spans x from 11 * 8 = 88 to 13 * 8 = 104, and row 7
// begins at y = 112.
TEST_F(TextScreen, PrintPaintsEachCellAtItsPlaceAndAdvances) {
  s.locate(10, 7);
  s.print("A" + sjis("■") + "\xB1");
  EXPECT_TRUE(shows(s, 10, 7, 'A', 7, 0));
  EXPECT_TRUE(shows(s, 11, 7, 0x81A1, 7, 0));
  EXPECT_TRUE(filled(s, 88, 112, 104, 128, 7)) << "■ is solid across two cells";
  EXPECT_TRUE(shows(s, 13, 7, 0xB1, 7, 0));
  EXPECT_EQ(s.column(), 14);
  EXPECT_EQ(s.row(), 7);
  EXPECT_TRUE(filled(s, 0, 0, 640, 112, 0)) << "nothing above row 7";
  EXPECT_TRUE(filled(s, 112, 112, 640, 128, 0)) << "nothing right of the text";
}

TEST_F(TextScreen, ColourAppliesToFollowingPrints) {
  s.locate(0, 0);
  s.print("A");
  s.color(14, 1, 0, 0);
  s.print("B");
  EXPECT_TRUE(shows(s, 0, 0, 'A', 7, 0));
  EXPECT_TRUE(shows(s, 1, 0, 'B', 14, 1));
  // 18 becomes 2, and -1 becomes 15. The C++ remainder of -1 by 16 is -1, so a plain % would not
  // give this result.
  s.color(16 + 2, -1, 0, 0);  // outside 0..15: taken modulo 16
  EXPECT_EQ(s.fore(), 2);
  EXPECT_EQ(s.back(), 15);
}

TEST_F(TextScreen, PrintingRestoresTheWholeCellOverGraphics) {
  // Four squares of 12 * 8 by 12 * 5 pixels cover an area of 384 by 60, which encloses the cells
  // printed next. Those cells must lose the graphics in their background pixels too, even where a
  // space is printed.
  s.symbol(0, 0, sjis("■■■■"), 8, 5, 11, -1);
  s.locate(2, 1);
  s.print(" A" + sjis("？"));
  EXPECT_TRUE(shows(s, 2, 1, ' ', 7, 0));
  EXPECT_TRUE(shows(s, 3, 1, 'A', 7, 0));
  EXPECT_TRUE(shows(s, 4, 1, 0x8148, 7, 0));
}

TEST_F(TextScreen, WrapsAtColumn80AndWideCharactersNeverSplit) {
  // B fills column 79 and leaves the cursor at 80, a position past the last cell. The wrap happens
  // when C arrives, which then goes to column 0 of row 4.
  s.locate(78, 3);
  s.print("AB");
  EXPECT_EQ(s.column(), 80) << "the wrap waits for the next character";
  EXPECT_EQ(s.row(), 3);
  s.print("C");
  EXPECT_TRUE(shows(s, 0, 4, 'C', 7, 0));

  s.locate(79, 5);
  // Two cells do not fit in the one column left, so the whole character moves to the next row and
  // the cursor ends at column 2 there.
  s.print(sjis("■"));
  EXPECT_TRUE(filled(s, 632, 80, 640, 96, 0)) << "column 79 stays empty";
  EXPECT_TRUE(shows(s, 0, 6, 0x81A1, 7, 0));
  EXPECT_EQ(s.column(), 2);
  EXPECT_EQ(s.row(), 6);
}

// 57 + 23 = 80 leaves a wrap pending. The line end must use it up; wrapping first and then ending
// the line would reach row 4 and leave a blank row between.
TEST_F(TextScreen, FullRowThenLineEndAdvancesOneRow) {
  s.locate(57, 2);
  s.print(std::string(23, ' '));
  s.new_line();
  EXPECT_EQ(s.row(), 3);
  EXPECT_EQ(s.column(), 0);
}

// CONSOLE 0, 23 covers rows 0 to 22, so row 22 is the last that scrolls and row 23 lies below the
// region. Ending the line on row 22 drops the top row, moves the others up by one and blanks row
// 22.
TEST_F(TextScreen, LineEndScrollsOnlyTheConsoleRegion) {
  s.locate(0, 0);
  s.print("TOP");
  s.locate(0, 22);
  s.print("LAST");
  s.locate(0, 23);
  s.print("BELOW");
  // Taken before the scroll, so the pixels of row 22 can be looked for in row 21 afterwards.
  std::vector<uint8_t> last_row(s.pixels() + 22 * 16 * 640, s.pixels() + 23 * 16 * 640);
  s.locate(4, 22);
  s.new_line();
  EXPECT_EQ(s.row(), 22);
  EXPECT_EQ(s.column(), 0);
  EXPECT_EQ(s.row_utf8(0), "");
  EXPECT_EQ(s.row_utf8(21), "LAST");
  EXPECT_EQ(s.row_utf8(22), "");
  EXPECT_EQ(s.row_utf8(23), "BELOW");
  EXPECT_TRUE(std::equal(last_row.begin(), last_row.end(), s.pixels() + 21 * 16 * 640));
  EXPECT_TRUE(filled(s, 0, 22 * 16, 640, 23 * 16, 0));
  EXPECT_TRUE(shows(s, 0, 23, 'B', 7, 0));
}

// X goes into the last cell of the region without scrolling. The pending wrap is carried out for
// Y, which pushes the row with X up to 21 and leaves Y at the start of row 22.
TEST_F(TextScreen, WrapOnTheLastRegionRowScrolls) {
  s.locate(79, 22);
  s.print("XY");
  EXPECT_EQ(s.row_utf8(21), std::string(79, ' ') + "X");
  EXPECT_EQ(s.row_utf8(22), "Y");
}

TEST_F(TextScreen, LineEndBelowTheRegionStopsAtTheLastRow) {
  // Row 23 is outside the scrolling region, so line ends move down freely until row 24, the last
  // on the screen, and then stay there.
  s.locate(0, 23);
  s.new_line();
  EXPECT_EQ(s.row(), 24);
  s.print("Z");
  s.new_line();
  EXPECT_EQ(s.row(), 24);
  EXPECT_EQ(s.row_utf8(24), "Z") << "no scroll outside the region";
}

TEST_F(TextScreen, ClsClearsTextAndGraphicsToTheBackColour) {
  s.locate(5, 5);
  s.print("TEXT");
  s.symbol(100, 100, "8", 8, 5, 11, -1);
  s.color(7, 4, 0, 0);
  s.cls(0);
  EXPECT_TRUE(filled(s, 0, 0, 640, 400, 4));
  EXPECT_EQ(s.row_utf8(5), "");
  EXPECT_EQ(s.column(), 0);
  EXPECT_EQ(s.row(), 0);
}

// Positions off the screen are moved to the nearest edge. Column 200 gives 79 and not 80, since 80
// is reached by printing alone.
TEST_F(TextScreen, LocateStaysOnTheScreen) {
  s.locate(-3, 99);
  EXPECT_EQ(s.column(), 0);
  EXPECT_EQ(s.row(), 24);
  s.locate(200, -1);
  EXPECT_EQ(s.column(), 79);
  EXPECT_EQ(s.row(), 0);
}

// The squares occupy columns 10-11 and 12-13. A replaces the right half of the first and B the
// right half of the second, so columns 10 and 12 must turn blank both in the pixels and in the row
// text.
TEST_F(TextScreen, OverwritingHalfAWideCharacterBlanksItsOtherHalf) {
  s.locate(10, 4);
  s.print(sjis("■■"));
  s.locate(11, 4);
  s.print("A");
  EXPECT_TRUE(filled(s, 80, 64, 88, 80, 0));
  EXPECT_TRUE(shows(s, 11, 4, 'A', 7, 0));
  s.locate(13, 4);
  s.print("B");
  EXPECT_TRUE(filled(s, 96, 64, 104, 80, 0));
  EXPECT_EQ(s.row_utf8(4), std::string(11, ' ') + "A B");
}

TEST_F(TextScreen, EraseCellBlanksBothHalvesOfAWideCharacter) {
  s.locate(0, 2);
  s.print("x" + sjis("■") + "y");
  // Column 2 is the right half of the square in columns 1 and 2, so erasing has to reach back to
  // column 1. The cursor stays where the printing left it, at column 4.
  s.erase_cell(2, 2);
  EXPECT_TRUE(filled(s, 8, 32, 24, 48, 0));
  EXPECT_EQ(s.row_utf8(2), "x  y");
  EXPECT_EQ(s.column(), 4);
  s.erase_cell(80, 2);  // off the screen: nothing
  s.erase_cell(0, -1);
}

TEST_F(TextScreen, RowDumpIsUtf8WithoutTrailingBlanks) {
  s.locate(10, 2);
  s.print(sjis("Ｘの値を入力して下さい。(最初＝999：終了＝9999)") + "   ");
  EXPECT_EQ(s.row_utf8(2), std::string(10, ' ') + "Ｘの値を入力して下さい。(最初＝999：終了＝9999)");
  s.locate(0, 3);
  // The lone lead byte 0x81 is followed by a space, which cannot be a second byte, so it becomes
  // one replacement character. The space is then a trailing blank and is dropped.
  s.print(std::string("\\~\xB1\x81") + " ");
  EXPECT_EQ(s.row_utf8(3), "\\~ｱ\uFFFD");
  s.locate(0, 4);
  // 0x85 0x40 has the form of a two-byte code but no character in code page 932, so the pair gives
  // a single replacement character.
  s.print(" " + sjis("×") + "\x85\x40");
  EXPECT_EQ(s.row_utf8(4), " ×\uFFFD");
  EXPECT_EQ(s.row_utf8(25), "");
}

TEST_F(TextScreen, BoxRowTakes58ColumnsFromColumn10) {
  const std::string row = sjis("■■■■■■■■■■■？？？？？？？？■■■■■■■■■■");
  ASSERT_EQ(row.size(), 58u);
  s.locate(10, 8);
  s.print(row);
  EXPECT_EQ(s.column(), 68);
  s.new_line();
  EXPECT_EQ(s.row(), 9);
  EXPECT_EQ(s.row_utf8(8), std::string(10, ' ') + "■■■■■■■■■■■？？？？？？？？■■■■■■■■■■");
  // 11 squares, 8 question marks and 10 squares make 29 characters of two cells, so the question
  // marks have indexes 11 to 18.
  for (int i = 0; i < 29; ++i) {
    const bool question = i >= 11 && i <= 18;
    EXPECT_TRUE(shows(s, 10 + 2 * i, 8, question ? 0x8148 : 0x81A1, 7, 0)) << i;
  }
}

TEST_F(TextScreen, GenerationMovesWhenThePictureChanges) {
  uint64_t seen = s.generation();
  // Storing the new value on each call makes a check cover just the step since the previous check.
  auto moved = [&] {
    const bool changed = s.generation() != seen;
    seen = s.generation();
    return changed;
  };
  s.print("a");
  EXPECT_TRUE(moved());
  s.new_line();
  EXPECT_TRUE(moved());
  s.symbol(0, 0, "a", 1, 1, 3, -1);
  EXPECT_TRUE(moved());
  s.cls(0);
  EXPECT_TRUE(moved());
  s.show_cursor(true);
  EXPECT_TRUE(moved());
  s.locate(3, 3);
  EXPECT_TRUE(moved()) << "a shown cursor moved";
}

TEST_F(TextScreen, ArgbFollowsThePaletteAndShowsTheCursor) {
  s.locate(1, 0);
  s.print("A");
  std::vector<uint32_t> argb(640 * 400);
  to_argb(s, argb.data());
  // Palette entries hold no alpha, so the conversion adds 0xFF on top. The cursor is still hidden
  // here, which is why the picture and the converted image agree at all pixels.
  for (int i = 0; i < 640 * 400; ++i)
    ASSERT_EQ(argb[i], 0xFF000000 | s.palette()[s.pixels()[i]]) << i;
  EXPECT_EQ(s.palette()[0], 0x000000u);
  EXPECT_EQ(s.palette()[7], 0xAAAAAAu);
  EXPECT_EQ(s.palette()[11], 0x55FFFFu);
  s.show_cursor(true);
  to_argb(s, argb.data());
  // After A in column 1 the cursor is in column 2, whose left edge is x = 16. The cursor is drawn
  // in the fore colour on the bottom line, y = 15, and has not reached y = 13.
  EXPECT_EQ(argb[15 * 640 + 16], 0xFFAAAAAAu) << "underline in cell (2,0)";
  EXPECT_EQ(argb[13 * 640 + 16], 0xFF000000u);
  EXPECT_EQ(s.pixels()[15 * 640 + 16], 0) << "the picture itself has no cursor";
}

}  // namespace
}  // namespace kamvo::screen
