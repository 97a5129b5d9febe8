// The runtime's screen: one 640x400 picture of palette indices that text
// and graphics share. Text lies in 80x25 cells of 8x16 pixels (a full-width
// character takes two cells); SYMBOL draws text as enlarged graphics on the
// same pixels. Nothing here knows about windows: front ends show pixels()
// through the palette whenever generation() has moved on.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "font/shift_jis.h"

namespace kamvo::screen {

class Screen {
 public:
  static constexpr int kWidth = 640, kHeight = 400, kColumns = 80, kRows = 25;
  static constexpr int kCellWidth = 8, kCellHeight = 16;
  static constexpr int kColours = 16;

  Screen();

  // Scroll region: text rows [first_row, first_row + row_count). Ranges
  // that do not fit in 0..24 are cut to the screen; an empty one is ignored.
  void console(int first_row, int row_count);
  // World coordinates: (x1, y1) is the top-left picture pixel, (x2, y2) the
  // bottom-right one. A window with x1 == x2 or y1 == y2 is ignored.
  void window(float x1, float y1, float x2, float y2);
  // Palette indices (taken modulo 16). fore and back apply to the following
  // prints and CLS; border and graph are kept for front ends and callers.
  void color(int fore, int back, int border, int graph);
  // Clears text and graphics to the back colour and puts the cursor at the
  // start of the scroll region. Every mode clears both: they share one
  // picture.
  void cls(int mode);

  // Column 0..79, row 0..24; values outside are brought to the nearest edge.
  void locate(int column, int row);
  // The text cursor. column() is 80 right after a character filled the
  // last column: the next character goes to the start of the next row.
  int column() const { return column_; }
  int row() const { return row_; }

  // Shift-JIS text at the cursor. Each character repaints its whole cell
  // area (back colour, then the glyph in the fore colour); a full-width
  // character that would start in column 79 goes to the next row first.
  void print(std::string_view sjis);
  // Cursor to column 0 of the next row. From the last row of the scroll
  // region the region scrolls up one row; below the region the cursor goes
  // down to row 24 and stays there.
  void new_line();

  // Draws (mode -1) or wipes (mode 1) text as graphics with the 12-dot font,
  // top-left at world (x, y), each glyph pixel size_x by size_y picture
  // pixels. Drawing sets glyph pixels to colour; wiping sets exactly the
  // pixels that the same drawing set to the back colour. Any other mode
  // draws. Clipped to the picture.
  void symbol(float x, float y, std::string_view sjis, int size_x, int size_y, int colour, int mode);

  // For the line editor: repaints one cell (both halves of a full-width
  // character) as a blank in the back colour. The cursor does not move.
  void erase_cell(int column, int row);
  // A text cursor that front ends draw over the picture at the cursor cell
  // (to_argb does); pixels() never contains it.
  void show_cursor(bool visible);
  bool cursor_visible() const { return cursor_visible_; }

  const uint8_t* pixels() const { return pixels_.data(); }  // 640*400, row-major
  const uint32_t* palette() const;                           // 16 entries 0x00RRGGBB
  uint64_t generation() const { return generation_; }

  int fore() const { return fore_; }
  int back() const { return back_; }
  int border() const { return border_; }
  int graph() const { return graph_; }
  int console_first() const { return console_first_; }
  int console_count() const { return console_count_; }

  // The characters of a text row as UTF-8, trailing blanks removed.
  std::string row_utf8(int row) const;

 private:
  enum class Half : uint8_t { kNarrow, kWideLeft, kWideRight };
  struct Cell {
    font::Code code = 0x20;
    Half half = Half::kNarrow;
  };

  void put(font::Code code);
  void paint_cell(int column, int row, font::Code code);
  void blank_cell(int column, int row);
  void split_wide_at(int column, int row);
  void scroll_region();
  void fill_rows(int first_pixel_row, int pixel_rows, uint8_t colour);
  Cell& cell(int column, int row) { return cells_[row * kColumns + column]; }
  const Cell& cell(int column, int row) const { return cells_[row * kColumns + column]; }
  void changed() { ++generation_; }

  std::vector<uint8_t> pixels_;
  std::vector<Cell> cells_;
  int column_ = 0, row_ = 0;
  int console_first_ = 0, console_count_ = kRows;
  double window_x1_ = 0, window_y1_ = 0;
  double scale_x_ = 1, scale_y_ = 1;  // picture pixels per world unit
  uint8_t fore_ = 7, back_ = 0, border_ = 0, graph_ = 7;
  bool cursor_visible_ = false;
  uint64_t generation_ = 0;
};

// The picture as 0xFFRRGGBB, 640*400 pixels, with the text cursor drawn
// when it is shown.
// The picture as it is shown: pixels() with the text cursor, if visible,
// drawn in (640*400 palette indices).
void compose(const Screen& screen, uint8_t* out);

void to_argb(const Screen& screen, uint32_t* out);

}  // namespace kamvo::screen
