/*
 * Builds one line of Shift-JIS text from single key bytes. Feed adds, removes or clears whole
 * characters in text_ and notes the byte count of each in lengths_, which lets Backspace and
 * VisibleTail work without cutting a two-byte character in half. The two must change together.
 */
#include "runtime/line_editor.h"

namespace kamvo::runtime {

bool IsShiftJisLead(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

static bool IsShiftJisTrail(unsigned char b) {
  return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

bool LineEditor::Feed(unsigned char key) {
  if (refused_lead_) {
    // The trail byte of a character the full line refused goes with it.
    refused_lead_ = false;
    if (IsShiftJisTrail(key)) return false;
  }
  if (lead_ != 0) {
    unsigned char lead = lead_;
    lead_ = 0;
    if (IsShiftJisTrail(key)) {
      text_ += static_cast<char>(lead);
      text_ += static_cast<char>(key);
      lengths_ += '\2';
      return false;
    }
    // Not a trail byte: the lead is dropped and the key stands alone.
  }
  switch (key) {
    case kEnter:
      return true;
    case kBackspace:
      if (!lengths_.empty()) {
        text_.resize(text_.size() - static_cast<size_t>(lengths_.back()));
        lengths_.pop_back();
      }
      return false;
    case kEscape:
      text_.clear();
      lengths_.clear();
      return false;
    default:
      break;
  }
  if (key < 0x20 || key == 0x7F) return false;  // other control keys
  if (IsShiftJisLead(key)) {
    // Room for both bytes is checked at the lead, so the trail can be added above without a check.
    if (text_.size() + 2 <= kMaxBytes)
      lead_ = key;
    else
      refused_lead_ = true;
    return false;
  }
  if (text_.size() + 1 <= kMaxBytes) {
    text_ += static_cast<char>(key);
    lengths_ += '\1';
  }
  return false;
}

std::string_view LineEditor::VisibleTail(size_t columns) const {
  size_t bytes = 0;
  // With columns 3 and two double-byte characters at the end, the loop takes one, since 2 + 2
  // exceeds 3.
  for (size_t i = lengths_.size(); i-- > 0;) {
    size_t n = static_cast<size_t>(lengths_[i]);
    if (bytes + n > columns) break;
    bytes += n;
  }
  return std::string_view(text_).substr(text_.size() - bytes);
}

}  // namespace kamvo::runtime
