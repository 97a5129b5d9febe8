// Text on the shared picture: cells, cursor, scroll region, CLS.
#include <algorithm>
#include <cstring>

#include "font/font.h"
#include "screen/screen.h"

namespace kamvo::screen {

// Keeps two records of the text in step: pixels_, the picture SYMBOL also draws into, and cells_,
// the character held by each text cell. print decodes Shift-JIS and hands each code to put, which
// wraps if needed, blanks the rest of any full-width character it cuts, paints the glyph and
// records the cell. new_line scrolls both records together inside the rows set by console.
// row_utf8 reads only cells_, so SYMBOL text never appears in it.
Screen::Screen() : pixels_(kWidth * kHeight, 0), cells_(kColumns * kRows) {}

void Screen::console(int first_row, int row_count) {
  // console(20, 10) gives first 20 and count min(10, 5) = 5. The cursor stays where it is, even if
  // that is now outside the region.
  const int first = std::clamp(first_row, 0, kRows - 1);
  const int count = std::min(row_count, kRows - first);
  if (count <= 0) return;
  console_first_ = first;
  console_count_ = count;
}

void Screen::color(int fore, int back, int border, int graph) {
  // The mask wraps negative numbers too: -1 becomes 15. Nothing already painted changes colour.
  fore_ = fore & (kColours - 1);
  back_ = back & (kColours - 1);
  border_ = border & (kColours - 1);
  graph_ = graph & (kColours - 1);
}

void Screen::cls(int /*mode*/) {
  std::fill(pixels_.begin(), pixels_.end(), back_);
  std::fill(cells_.begin(), cells_.end(), Cell{});
  column_ = 0;
  row_ = console_first_;
  changed();
}

void Screen::locate(int column, int row) {
  column_ = std::clamp(column, 0, kColumns - 1);
  row_ = std::clamp(row, 0, kRows - 1);
  // Moving a hidden cursor alters nothing on show, so only a visible one counts as a change.
  if (cursor_visible_) changed();
}

void Screen::print(std::string_view sjis) {
  for (std::size_t pos = 0; pos < sjis.size();) {
    const font::Decoded next = font::decode(sjis, pos);
    pos += next.length;
    put(next.code);
  }
  changed();
}

void Screen::new_line() {
  column_ = 0;
  if (row_ == console_first_ + console_count_ - 1)
    scroll_region();
  else if (row_ < kRows - 1)
    ++row_;
  changed();
}

void Screen::put(font::Code code) {
  const bool wide = font::is_wide(code);
  // Wrapping waits until a character needs the room: one in column 79 leaves column_ at 80, so
  // filling the last row does not scroll until the next character comes.
  if (column_ + (wide ? 2 : 1) > kColumns) new_line();
  // Must come before the cells are overwritten: their old halves tell which neighbour to blank.
  split_wide_at(column_, row_);
  if (wide) split_wide_at(column_ + 1, row_);
  paint_cell(column_, row_, code);
  cell(column_, row_) = {code, wide ? Half::kWideLeft : Half::kNarrow};
  if (wide) cell(column_ + 1, row_) = {code, Half::kWideRight};
  column_ += wide ? 2 : 1;
}

// Overwriting one half of a full-width character blanks the other half, so
// that no half glyph is left on the picture or in the text.
void Screen::split_wide_at(int column, int row) {
  if (column >= kColumns) return;
  switch (cell(column, row).half) {
    case Half::kWideLeft: blank_cell(column + 1, row); break;
    case Half::kWideRight: blank_cell(column - 1, row); break;
    case Half::kNarrow: break;
  }
}

void Screen::paint_cell(int column, int row, font::Code code) {
  const font::Bitmap glyph = font::glyph16(code);
  uint8_t* line = &pixels_[row * kCellHeight * kWidth + column * kCellWidth];
  for (int y = 0; y < glyph.height; ++y, line += kWidth)
    for (int x = 0; x < glyph.width; ++x) line[x] = glyph.pixel(x, y) ? fore_ : back_;
}

void Screen::blank_cell(int column, int row) {
  uint8_t* line = &pixels_[row * kCellHeight * kWidth + column * kCellWidth];
  for (int y = 0; y < kCellHeight; ++y, line += kWidth) std::memset(line, back_, kCellWidth);
  cell(column, row) = Cell{};
}

void Screen::erase_cell(int column, int row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return;
  split_wide_at(column, row);
  blank_cell(column, row);
  changed();
}

void Screen::scroll_region() {
  const int top = console_first_ * kCellHeight;
  const int moved = (console_count_ - 1) * kCellHeight;
  // Source and destination overlap once the region has more than two rows, hence memmove: 25 rows
  // move 384 pixel rows up by 16.
  std::memmove(&pixels_[top * kWidth], &pixels_[(top + kCellHeight) * kWidth], moved * kWidth);
  fill_rows(top + moved, kCellHeight, back_);
  auto first = cells_.begin() + console_first_ * kColumns;
  auto last = first + console_count_ * kColumns;
  std::move(first + kColumns, last, first);
  std::fill(last - kColumns, last, Cell{});
}

void Screen::fill_rows(int first_pixel_row, int pixel_rows, uint8_t colour) {
  std::memset(&pixels_[first_pixel_row * kWidth], colour, pixel_rows * kWidth);
}

void Screen::show_cursor(bool visible) {
  if (visible == cursor_visible_) return;
  cursor_visible_ = visible;
  changed();
}

namespace {

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Screen::row_utf8(int row) const {
  std::string text;
  if (row < 0 || row >= kRows) return text;
  for (int column = 0; column < kColumns; ++column) {
    const Cell& here = cell(column, row);
    if (here.half != Half::kWideRight) append_utf8(text, font::to_unicode(here.code));
  }
  // In an all-blank row the search gives npos, and npos + 1 wraps to 0, so everything is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace kamvo::screen
