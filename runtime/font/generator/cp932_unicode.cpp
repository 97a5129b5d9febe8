/*
 * Converts one character at a time from code page 932 to UTF-32, using an iconv descriptor that
 * lives as long as the object.
 */
#include "cp932_unicode.h"

#include <iconv.h>

#include <cstdint>
#include <stdexcept>

namespace kamvo::fontgen {

Cp932Unicode::Cp932Unicode() {
  iconv_t cd = iconv_open("UTF-32LE", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv lacks CP932");
  cd_ = cd;
}

Cp932Unicode::~Cp932Unicode() { iconv_close(static_cast<iconv_t>(cd_)); }

std::optional<char32_t> Cp932Unicode::convert(std::string_view bytes) {
  auto cd = static_cast<iconv_t>(cd_);
  // Back to the initial state, so a failed earlier conversion leaves nothing behind.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // Callers pass at most two bytes.
  char in[2];
  for (std::size_t i = 0; i < bytes.size(); ++i) in[i] = bytes[i];
  char* in_ptr = in;
  std::size_t in_left = bytes.size();
  uint8_t out[8];
  char* out_ptr = reinterpret_cast<char*>(out);
  std::size_t out_left = sizeof out;
  // Exactly one 4-byte character must come out, leaving 4 of the 8 output bytes.
  if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) ||
      in_left != 0 || out_left != sizeof out - 4)
    return std::nullopt;
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

}  // namespace kamvo::fontgen
