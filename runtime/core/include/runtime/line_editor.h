// The line editor behind INPUT: pure state, fed one key byte at a time.
//
// It holds at most 255 bytes of Shift-JIS text. A lead byte and its trail
// byte are one character: Backspace removes both, and a line that is full
// takes no lead byte it could not complete.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kamvo::runtime {

class LineEditor {
 public:
  static constexpr size_t kMaxBytes = 255;
  static constexpr unsigned char kEnter = 0x0D;
  static constexpr unsigned char kBackspace = 0x08;
  static constexpr unsigned char kEscape = 0x1B;  // clears the line

  // Returns true when the key ended the line (Enter).
  bool Feed(unsigned char key);

  const std::string& text() const { return text_; }
  bool pending_lead() const { return lead_ != 0; }

  // The tail of the text that fits in `columns` columns (each byte one
  // column; a character is never cut in half).
  std::string_view VisibleTail(size_t columns) const;

 private:
  std::string text_;
  std::string lengths_;  // length in bytes of each character, in order
  unsigned char lead_ = 0;
  bool refused_lead_ = false;
};

bool IsShiftJisLead(unsigned char b);

}  // namespace kamvo::runtime
