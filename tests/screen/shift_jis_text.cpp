/*
 * Wraps one iconv conversion for two callers: one turns test literals into code page 932 and stops
 * the run on failure, the other turns a few bytes into one code point and reports failure as an
 * empty optional.
 */
#include "shift_jis_text.h"

#include <iconv.h>

#include <cstdio>
#include <cstdlib>

namespace kamvo::screen::test {
namespace {

std::optional<std::string> convert(const char* to, const char* from, std::string_view text) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Four output bytes per input byte leaves room for UTF-32, where a one-byte character grows to
  // four bytes.
  std::string in(text), out(text.size() * 4 + 8, '\0');
  char* in_ptr = in.data();
  char* out_ptr = out.data();
  std::size_t in_left = in.size(), out_left = out.size();
  const bool ok = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) != static_cast<std::size_t>(-1) &&
                  in_left == 0;
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace

std::string sjis(std::string_view utf8) {
  auto text = convert("CP932", "UTF-8", utf8);
  if (!text) {
    std::fprintf(stderr, "test text not in code page 932\n");
    std::abort();
  }
  return *text;
}

std::optional<char32_t> cp932_character(std::string_view bytes) {
  const auto utf32 = convert("UTF-32LE", "CP932", bytes);
  // Four bytes are one code point; empty input gives 0 bytes and two characters give 8, so both
  // yield nullopt.
  if (!utf32 || utf32->size() != 4) return std::nullopt;
  const auto* b = reinterpret_cast<const unsigned char*>(utf32->data());
  return static_cast<char32_t>(b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24);
}

}  // namespace kamvo::screen::test
