// The screen statements: CONSOLE, WINDOW, COLOR, CLS, LOCATE, PRINT, SYMBOL
// and BEEP, on the session's screen.
#include "basic/runtime.h"
#include "runtime/call_record.h"
#include "runtime/errors.h"
#include "runtime/session.h"
#include "runtime/string_stack.h"
#include "win/display.h"

using namespace kamvo::runtime;

namespace {
// Another separator value leaves the cursor right after the text.
constexpr int32_t kSeparatorEndOfLine = 0;
constexpr int32_t kSeparatorComma = 1;
constexpr int32_t kPrintZoneWidth = 14;

// Bit 0 of the mask stands for the first optional argument, bit 1 for the second: with mask 2 the
// first is missing and the second given.
bool Supplied(int32_t mask, int bit) { return (mask >> bit) & 1; }
}  // namespace

extern "C" {

// A missing first row is 0, and a missing count reaches to the last row: of 25 rows, first 5 gives
// 20. f is settled first because n depends on it.
void $PsCONSOLE(int32_t unit, int32_t first, int32_t count, int32_t mask) {
  KAMVO_RECORD("$PsCONSOLE", "%d,%d,%d,%d", unit, first, count, mask);
  auto& screen = CurrentSession().screen;
  int f = Supplied(mask, 0) ? first : 0;
  int n = Supplied(mask, 1) ? count : kamvo::screen::Screen::kRows - f;
  if (f < 0 || n < 1 || f + n > kamvo::screen::Screen::kRows)
    RaiseError(BasError::kIllegalFunctionCall);
  screen.console(f, n);
}

void $PsWINDOW1(int32_t unit, int32_t a, int32_t b, int32_t x1, int32_t y1,
                float x2, float y2) {
  KAMVO_RECORD("$PsWINDOW1", "%d,%d,%d,%d,%d,%g,%g", unit, a, b, x1, y1,
               static_cast<double>(x2), static_cast<double>(y2));
  // Equal corners would give a window of no width or no height, with nothing to scale by.
  if (x2 == static_cast<float>(x1) || y2 == static_cast<float>(y1))
    RaiseError(BasError::kIllegalFunctionCall);
  CurrentSession().screen.window(static_cast<float>(x1),
                                 static_cast<float>(y1), x2, y2);
}

void $PsCOLOR(int32_t unit, int32_t fore, int32_t back, int32_t border,
              int32_t graph, int32_t mask) {
  KAMVO_RECORD("$PsCOLOR", "%d,%d,%d,%d,%d,%d", unit, fore, back, border,
               graph, mask);
  // All four are tested before the screen is touched, so a refused COLOR changes nothing.
  for (int32_t c : {fore, back, border, graph})
    if (c < 0 || c > 15) RaiseError(BasError::kIllegalFunctionCall);
  CurrentSession().screen.color(fore, back, border, graph);
}

void $PsCLS(int32_t unit, int32_t mode) {
  KAMVO_RECORD("$PsCLS", "%d,%d", unit, mode);
  CurrentSession().screen.cls(mode);
}

void $PsLOCATE(int32_t unit, int16_t column, int16_t row, int32_t cursor,
               int32_t mask) {
  KAMVO_RECORD("$PsLOCATE", "%d,%d,%d,%d,%d", unit, column, row, cursor,
               mask);
  auto& screen = CurrentSession().screen;
  // A missing coordinate keeps its current value, so LOCATE can move along one axis. Columns and
  // rows count from 0.
  int c = Supplied(mask, 0) ? column : screen.column();
  int r = Supplied(mask, 1) ? row : screen.row();
  if (c < 0 || c >= kamvo::screen::Screen::kColumns || r < 0 ||
      r >= kamvo::screen::Screen::kRows)
    RaiseError(BasError::kIllegalFunctionCall);
  screen.locate(c, r);
}

// Just records the call; the values themselves are printed one by one in $PsPRINT5.
void $PsPRINTs(int32_t unit) { KAMVO_RECORD("$PsPRINTs", "%d", unit); }

void $PsPRINT5(int32_t separator) {
  KAMVO_RECORD("$PsPRINT5", "%d", separator);
  auto& screen = CurrentSession().screen;
  StringValue v = Pop();
  // The view points into the value's text, so the value is released after printing.
  screen.print(v.view());
  Release(v);
  if (separator == kSeparatorEndOfLine) {
    screen.new_line();
  } else if (separator == kSeparatorComma) {
    // Moves to the next multiple of 14: column 5 goes to 14, and column 14 to 28, so a text ending
    // on a zone's edge skips a whole zone.
    int next = (screen.column() / kPrintZoneWidth + 1) * kPrintZoneWidth;
    if (next >= kamvo::screen::Screen::kColumns)
      screen.new_line();
    else
      screen.locate(next, screen.row());
  }
}

void $PsPRINTend() { KAMVO_RECORD("$PsPRINTend", "%s", ""); }

void $PsSYMBOL40(int32_t unit, int32_t a, float x, float y, int32_t sizeX,
                 int32_t sizeY, int32_t colour, int32_t angle, int32_t mode,
                 int32_t kind) {
  KAMVO_RECORD("$PsSYMBOL40", "%d,%d,%g,%g,%d,%d,%d,%d,%d,%d", unit, a,
               static_cast<double>(x), static_cast<double>(y), sizeX, sizeY,
               colour, angle, mode, kind);
  StringValue text = Pop();
  // The text is popped before the test, and StringValue has no destructor, so the error path has
  // to release it by hand.
  if (sizeX < 1 || sizeY < 1 || sizeX > 64 || sizeY > 64 || colour < 0 ||
      colour > 15) {
    Release(text);
    RaiseError(BasError::kIllegalFunctionCall);
  }
  CurrentSession().screen.symbol(x, y, text.view(), sizeX, sizeY, colour,
                                 mode);
  Release(text);
}

void $PsBEEP() {
  KAMVO_RECORD("$PsBEEP", "%s", "");
  kamvo::platform::PlayBeep();
}

}  // extern "C"
