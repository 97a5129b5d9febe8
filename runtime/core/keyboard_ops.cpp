// INKEY$ and INPUT: the keyboard buffer as the program reads it.
#include "basic/runtime.h"
#include "runtime/call_record.h"
#include "runtime/errors.h"
#include "runtime/line_editor.h"
#include "runtime/session.h"
#include "runtime/string_stack.h"

using namespace kamvo::runtime;

namespace {

// A program that finds no key waiting usually asks again at once, in a
// loop of statement checks. Waiting this long for a key before answering
// "none" costs the program nothing it can notice and lets the process
// sleep instead of spinning.
constexpr int kIdleWaitMs = 10;

const char kInputMark[] = "? ";

unsigned char TakeKey(Session& s) {
  unsigned char k = s.keys.front();
  s.keys.pop_front();
  return k;
}

void ShowField(kamvo::screen::Screen& screen, int column, int row,
               const LineEditor& editor, size_t* shown) {
  size_t width = static_cast<size_t>(kamvo::screen::Screen::kColumns - column);
  // One column stays free for the cursor.
  std::string_view visible = editor.VisibleTail(width > 1 ? width - 1 : 0);
  std::string text(visible);
  if (text.size() < *shown) text.append(*shown - text.size(), ' ');
  *shown = visible.size();
  screen.locate(column, row);
  screen.print(text);
  screen.locate(column + static_cast<int>(visible.size()), row);
}

}  // namespace

extern "C" {

void $PfINKEY24(int32_t unit) {
  KAMVO_RECORD("$PfINKEY24", "%d", unit);
  Session& s = CurrentSession();
  if (s.keys.empty() && !PollInput(kIdleWaitMs)) {
    // Nothing typed, and if nothing ever can be, a scripted run is over.
    EndIfNoKeyCanCome();
    PushBorrowed(0, 0);
    return;
  }
  char key = static_cast<char>(TakeKey(s));
  PushCopy(std::string_view(&key, 1));
}

void $PsINPUTs(int32_t unit, int32_t prompt) {
  KAMVO_RECORD("$PsINPUTs", "%d,%d", unit, prompt);
}

void $PsINPUT(const BasInputList* list) {
  KAMVO_RECORD("$PsINPUT", "%u,cell,0x%x", list->dwCount, list->dwType);
  if (list->dwCount != 1 || list->dwType != kBasTypeString)
    RaiseError(BasError::kIllegalFunctionCall);
  Session& s = CurrentSession();
  auto& screen = s.screen;
  screen.print(kInputMark);
  const int column = screen.column();
  const int row = screen.row();
  // The program can end while it waits here (no more keys, a signal, the
  // window closed): END drops this frame without unwinding it, so the
  // editor and its text live outside it.
  static LineEditor editor;
  editor = LineEditor();
  size_t shown = 0;
  screen.show_cursor(true);
  PresentIfChanged();
  while (true) {
    WaitForKey();
    if (editor.Feed(TakeKey(s))) break;
    ShowField(screen, column, row, editor, &shown);
    PresentIfChanged();
  }
  screen.show_cursor(false);
  screen.locate(column + static_cast<int>(shown), row);
  screen.new_line();
  PushCopy(editor.text());
  StoreTopInto(reinterpret_cast<BasStringDesc*>(
      static_cast<uintptr_t>(list->dwCell)));
}

}  // extern "C"
