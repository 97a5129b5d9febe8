// Zero-terminated ANSI text functions.
//
// | Function            | Status                                           |
// |---------------------|--------------------------------------------------|
// | lstrcpyA, lstrcpynA,| full (null pointers give null / 0 instead of a   |
// | lstrcatA, lstrlenA  | fault, as the documented exception guard does)   |
// | lstrcmpA, lstrcmpiA | partly: byte order, case folded for ASCII only;  |
// |                     | Windows compares by the user's locale            |
// | wsprintfA,          | c d i u x X s with flags, width, precision, l/h; |
// | wvsprintfA          | output cut at 1024 bytes with the terminator     |
//
// Everything here is safe in a signal handler: no allocation, no locks.
// The fault report formats its text with wsprintfA while handling a fault.
#include <cstdarg>
#include <cstdint>

#include "win/text.h"

namespace {

constexpr int kWsprintfLimit = 1024;

int FoldAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

int Sign(int v) { return (v > 0) - (v < 0); }

// An output buffer that stops at its capacity, keeping room for the NUL.
struct Sink {
  char* out;
  int used;
  int capacity;  // characters, without the terminator
  void Put(char c) {
    if (used < capacity) out[used++] = c;
  }
  void Repeat(char c, int n) {
    while (n-- > 0) Put(c);
  }
};

int FormatUnsigned(char* digits, uint64_t v, unsigned base, bool upper) {
  const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  int n = 0;
  do {
    digits[n++] = set[v % base];
    v /= base;
  } while (v);
  return n;  // reversed
}

}  // namespace

// Copies src to dest; dest, or null when either is null.
extern "C" LPSTR WINAPI lstrcpyA(LPSTR dest, LPCSTR src) {
  if (!dest || !src) return nullptr;
  char* d = dest;
  while ((*d++ = *src++)) {
  }
  return dest;
}

// Copies at most maxCount-1 characters and a terminator; dest.
extern "C" LPSTR WINAPI lstrcpynA(LPSTR dest, LPCSTR src, int maxCount) {
  if (!dest || !src || maxCount <= 0) return dest;
  int i = 0;
  for (; i < maxCount - 1 && src[i]; ++i) dest[i] = src[i];
  dest[i] = '\0';
  return dest;
}

// Appends src to dest; dest, or null when either is null.
extern "C" LPSTR WINAPI lstrcatA(LPSTR dest, LPCSTR src) {
  if (!dest || !src) return nullptr;
  lstrcpyA(dest + lstrlenA(dest), src);
  return dest;
}

// The length of the text in bytes; 0 for null.
extern "C" int WINAPI lstrlenA(LPCSTR text) {
  if (!text) return 0;
  int n = 0;
  while (text[n]) ++n;
  return n;
}

// -1, 0 or 1 as a sorts before, with or after b (null sorts first).
extern "C" int WINAPI lstrcmpA(LPCSTR a, LPCSTR b) {
  if (!a || !b) return Sign((a != nullptr) - (b != nullptr));
  for (;; ++a, ++b) {
    unsigned char ca = *a, cb = *b;
    if (ca != cb || !ca) return Sign(ca - cb);
  }
}

// As lstrcmpA, with ASCII letters compared without regard to case.
extern "C" int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b) {
  if (!a || !b) return Sign((a != nullptr) - (b != nullptr));
  for (;; ++a, ++b) {
    int ca = FoldAscii(*a), cb = FoldAscii(*b);
    if (ca != cb || !ca) return Sign(ca - cb);
  }
}

// Formats into buffer; the characters stored, without the terminator.
extern "C" int WINAPI wvsprintfA(LPSTR buffer, LPCSTR format, va_list args) {
  if (!buffer) return 0;
  Sink sink{buffer, 0, kWsprintfLimit - 1};
  const char* p = format ? format : "";
  while (*p) {
    if (*p != '%') {
      sink.Put(*p++);
      continue;
    }
    ++p;
    if (*p == '%') {
      sink.Put(*p++);
      continue;
    }
    bool left = false, zero = false, alt = false;
    for (;; ++p) {
      if (*p == '-') left = true;
      else if (*p == '0') zero = true;
      else if (*p == '#') alt = true;
      else break;
    }
    int width = 0;
    while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    int precision = -1;
    if (*p == '.') {
      ++p;
      precision = 0;
      while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
    }
    bool isShort = false;
    if (*p == 'l' || *p == 'L') ++p;  // long is 32 bits, as on Windows
    else if (*p == 'h') { isShort = true; ++p; }

    char conv = *p ? *p++ : '\0';
    char digits[24];
    int ndigits = 0;
    const char* text = nullptr;
    int textLen = 0;
    char sign = 0;
    const char* prefix = "";
    switch (conv) {
      case 'c':
      case 'C': {
        digits[0] = static_cast<char>(va_arg(args, int));
        text = digits;
        textLen = 1;
        break;
      }
      case 's':
      case 'S': {
        text = va_arg(args, const char*);
        if (!text) text = "(null)";
        while ((precision < 0 || textLen < precision) && text[textLen]) ++textLen;
        break;
      }
      case 'd':
      case 'i': {
        int32_t v = va_arg(args, int32_t);
        if (isShort) v = static_cast<int16_t>(v);
        uint64_t mag = v < 0 ? -static_cast<int64_t>(v) : v;
        if (v < 0) sign = '-';
        ndigits = FormatUnsigned(digits, mag, 10, false);
        break;
      }
      case 'u':
      case 'x':
      case 'X': {
        uint32_t v = va_arg(args, uint32_t);
        if (isShort) v = static_cast<uint16_t>(v);
        unsigned base = conv == 'u' ? 10 : 16;
        ndigits = FormatUnsigned(digits, v, base, conv == 'X');
        if (alt && conv != 'u' && v) prefix = conv == 'x' ? "0x" : "0X";
        break;
      }
      default:  // unknown conversion: copied as it stands, without the '%'
        if (conv) sink.Put(conv);
        continue;
    }
    if (text) {
      int pad = width > textLen ? width - textLen : 0;
      if (!left) sink.Repeat(zero ? '0' : ' ', pad);
      for (int i = 0; i < textLen; ++i) sink.Put(text[i]);
      if (left) sink.Repeat(' ', pad);
      continue;
    }
    int minDigits = precision > ndigits ? precision : ndigits;
    int prefixLen = lstrlenA(prefix) + (sign ? 1 : 0);
    int pad = width > minDigits + prefixLen ? width - minDigits - prefixLen : 0;
    if (!left && !zero) sink.Repeat(' ', pad);
    if (sign) sink.Put(sign);
    for (const char* q = prefix; *q; ++q) sink.Put(*q);
    if (!left && zero) sink.Repeat('0', pad);
    sink.Repeat('0', minDigits - ndigits);
    while (ndigits) sink.Put(digits[--ndigits]);
    if (left) sink.Repeat(' ', pad);
  }
  buffer[sink.used] = '\0';
  return sink.used;
}

// Formats into buffer (at most 1024 bytes with the terminator).
extern "C" int wsprintfA(LPSTR buffer, LPCSTR format, ...) {
  va_list args;
  va_start(args, format);
  int n = wvsprintfA(buffer, format, args);
  va_end(args);
  return n;
}
