/*
 * Converts Shift-JIS bytes to quoted UTF-8, handling ASCII directly and passing other bytes to
 * iconv one character at a time. Bytes that cannot be converted become escapes, so there is always
 * a result. If iconv offers neither CP932 nor SHIFT_JIS, every byte from 0x80 up is escaped.
 */
#include "shift_jis.h"

#include <iconv.h>

#include <cstdio>

namespace {

void s_Escape(std::string* out, unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02X", byte);
  *out += text;
}

}  // namespace

std::string QuotedShiftJis(const char* text, size_t length) {
  std::string out = "\"";
  iconv_t convert = iconv_open("UTF-8", "CP932");
  if (convert == reinterpret_cast<iconv_t>(-1))
    convert = iconv_open("UTF-8", "SHIFT_JIS");
  size_t at = 0;
  while (at < length) {
    unsigned char byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      if (byte == '"' || byte == '\\') {
        out += '\\';
        out += char(byte);
      } else if (byte < 0x20 || byte == 0x7F) {
        s_Escape(&out, byte);
      } else {
        out += char(byte);
      }
      ++at;
      continue;
    }
    // One character at a time (one or two bytes), so that a bad byte costs
    // only itself.
    bool done = false;
    // One byte is tried before two: 0x82 alone is incomplete and fails, then 0x82 0xA0 converts as
    // a pair. Taking pairs whole also keeps a second byte of 0x5C from being escaped as a
    // backslash.
    for (size_t width = 1; width <= 2 && !done && at + width <= length; ++width) {
      if (convert == reinterpret_cast<iconv_t>(-1)) break;
      char* in = const_cast<char*>(text + at);
      size_t inLeft = width;
      char buffer[16];
      char* outAt = buffer;
      size_t outLeft = sizeof buffer;
      // Resets the converter, so that a failed attempt leaves no state behind for the next one.
      iconv(convert, nullptr, nullptr, nullptr, nullptr);
      if (iconv(convert, &in, &inLeft, &outAt, &outLeft) != size_t(-1) &&
          inLeft == 0) {
        out.append(buffer, size_t(outAt - buffer));
        at += width;
        done = true;
      }
    }
    if (!done) s_Escape(&out, static_cast<unsigned char>(text[at++]));
  }
  if (convert != reinterpret_cast<iconv_t>(-1)) iconv_close(convert);
  return out + "\"";
}
