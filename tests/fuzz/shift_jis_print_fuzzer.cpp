// Arbitrary bytes printed at arbitrary places on a Screen, between the
// other text operations: the decoder never reads past a text and always
// moves on, the cursor and every cell stay on the screen, every pixel is a
// palette index, and the text rows read back as valid UTF-8.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "font/shift_jis.h"
#include "fuzz_check.h"
#include "screen/screen.h"

namespace {

using kamvo::screen::Screen;

// The property walks: their branches tell the fuzzer nothing and, traced,
// would slow it several times over.
__attribute__((noinline, no_sanitize("coverage"))) void CheckDecoding(const std::string& text) {
  size_t pos = 0;
  while (pos < text.size()) {
    const kamvo::font::Decoded d = kamvo::font::decode(text, pos);
    FUZZ_CHECK(d.length == 1 || d.length == 2);
    FUZZ_CHECK(pos + d.length <= text.size());
    const auto lead = static_cast<uint8_t>(text[pos]);
    if (d.length == 2) {
      FUZZ_CHECK(kamvo::font::is_lead_byte(lead));
      FUZZ_CHECK(kamvo::font::is_trail_byte(static_cast<uint8_t>(text[pos + 1])));
      FUZZ_CHECK(d.code == (lead << 8 | static_cast<uint8_t>(text[pos + 1])));
      FUZZ_CHECK(kamvo::font::is_wide(d.code));
    } else {
      FUZZ_CHECK(d.code == (kamvo::font::is_lead_byte(lead) ? kamvo::font::kBrokenLead : lead));
    }
    pos += d.length;
  }
  FUZZ_CHECK(pos == text.size());
}

__attribute__((noinline, no_sanitize("coverage"))) bool IsValidUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<uint8_t>(s[i]);
    const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<uint8_t>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  // A fresh screen for every input, copied into storage that stays, so
  // that no input depends on the one before and no time goes to mapping
  // new pages.
  static const Screen pristine;
  static Screen reused;
  reused = pristine;
  Screen* screen = &reused;
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange<int>(0, 5)) {
      case 0: {
        // Places beyond the screen on purpose: locate brings them back.
        screen->locate(in.ConsumeIntegralInRange<int>(-3, 84),
                       in.ConsumeIntegralInRange<int>(-3, 28));
        break;
      }
      case 1:
      case 2: {
        const std::string text = in.ConsumeRandomLengthString(300);
        CheckDecoding(text);
        screen->print(text);
        break;
      }
      case 3:
        screen->new_line();
        break;
      case 4:
        screen->erase_cell(in.ConsumeIntegralInRange<int>(-2, 81),
                           in.ConsumeIntegralInRange<int>(-2, 26));
        break;
      case 5: {
        const int first = in.ConsumeIntegralInRange<int>(-2, 26);
        screen->console(first, in.ConsumeIntegralInRange<int>(-2, 27));
        screen->color(in.ConsumeIntegral<uint8_t>(), in.ConsumeIntegral<uint8_t>(), 0, 0);
        break;
      }
    }
    FUZZ_CHECK(screen->column() >= 0 && screen->column() <= Screen::kColumns);
    FUZZ_CHECK(screen->row() >= 0 && screen->row() < Screen::kRows);
  }
  FUZZ_CHECK(AllBytesBelow(screen->pixels(), Screen::kWidth * Screen::kHeight, Screen::kColours));
  for (int row = 0; row < Screen::kRows; ++row) {
    const std::string utf8 = screen->row_utf8(row);
    FUZZ_CHECK(IsValidUtf8(utf8));
  }
  return 0;
}
