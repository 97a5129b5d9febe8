// The INPUT line editor fed arbitrary keys. After every key: at most 255
// bytes; only printable single bytes and complete Shift-JIS pairs; a trail
// byte never stands alone; Enter
// ends the line and nothing else does; VisibleTail is the longest run of
// whole characters at the end of the text that fits the columns.
#include <cstdint>
#include <string>
#include <string_view>

#include "font/shift_jis.h"
#include "fuzz_check.h"
#include "runtime/line_editor.h"

using kamvo::runtime::LineEditor;

namespace {

// The checks below walk the whole text after every key; their own branches
// tell the fuzzer nothing about the editor and, traced, would slow it
// several times over.
#define KAMVO_UNTRACED __attribute__((noinline, no_sanitize("coverage")))

// Offsets where the characters of a well-formed text start, and whether
// the text is well formed.
KAMVO_UNTRACED bool CharacterStarts(const std::string& text, std::string* starts) {
  for (size_t i = 0; i < text.size();) {
    starts->push_back(static_cast<char>(i));  // text is at most 255 bytes
    const auto b = static_cast<uint8_t>(text[i]);
    if (kamvo::font::is_lead_byte(b)) {
      if (i + 1 >= text.size()) return false;
      if (!kamvo::font::is_trail_byte(static_cast<uint8_t>(text[i + 1]))) return false;
      i += 2;
    } else {
      if (b < 0x20 || b == 0x7F) return false;
      i += 1;
    }
  }
  return true;
}

KAMVO_UNTRACED void CheckTail(const std::string& text, const std::string& starts, size_t columns,
               std::string_view tail) {
  FUZZ_CHECK(tail.size() <= columns);
  FUZZ_CHECK(tail.size() <= text.size());
  FUZZ_CHECK(text.compare(text.size() - tail.size(), tail.size(), tail) == 0);
  const size_t begin = text.size() - tail.size();
  if (begin == text.size()) {
    // Empty: no last character, or the last one is wider than the columns.
    FUZZ_CHECK(text.empty() || text.size() - static_cast<uint8_t>(starts.back()) > columns);
    return;
  }
  // It starts on a character, and the character before it would not fit.
  size_t k = 0;
  while (k < starts.size() && static_cast<uint8_t>(starts[k]) < begin) ++k;
  FUZZ_CHECK(k < starts.size() && static_cast<uint8_t>(starts[k]) == begin);
  if (k > 0) FUZZ_CHECK(text.size() - static_cast<uint8_t>(starts[k - 1]) > columns);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LineEditor editor;
  // Whether this key is the second byte of a two-byte character: the byte
  // before it began one (and did not itself end one).
  bool after_lead = false;
  for (size_t i = 0; i < size; ++i) {
    const bool trail = after_lead && kamvo::font::is_trail_byte(data[i]);
    after_lead = !trail && kamvo::font::is_lead_byte(data[i]);
    const std::string before = editor.text();
    const bool ended = editor.Feed(data[i]);
    FUZZ_CHECK(ended == (data[i] == LineEditor::kEnter));
    const std::string& text = editor.text();
    FUZZ_CHECK(text.size() <= LineEditor::kMaxBytes);
    std::string starts;
    FUZZ_CHECK(CharacterStarts(text, &starts));
    // One key changes the text by at most one character.
    const size_t change = text.size() > before.size() ? text.size() - before.size()
                                                      : before.size() - text.size();
    FUZZ_CHECK(change <= 2 || data[i] == LineEditor::kEscape);
    if (ended) FUZZ_CHECK(text == before);
    // A trail byte comes in with its lead or not at all, never as a
    // character of its own (also when a full line refused the lead).
    if (trail) FUZZ_CHECK(text.size() != before.size() + 1);
    for (size_t columns : {size_t{0}, size_t{1}, size_t{20}, size_t{300}})
      CheckTail(text, starts, columns, editor.VisibleTail(columns));
  }
  return 0;
}
