/*
 * Converts in one iconv call, falling back to the input when the converter cannot be opened or
 * stops early.
 */
#include "title_text.h"

#include <iconv.h>

namespace kamvo::platform::display {

std::string TitleToUtf8(const std::string& shift_jis) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == iconv_t(-1)) return shift_jis;
  // Three bytes per input byte suffice: a one-byte half-width katakana takes three in UTF-8.
  std::string out(shift_jis.size() * 3 + 4, '\0');
  char* in_ptr = const_cast<char*>(shift_jis.data());
  size_t in_left = shift_jis.size();
  char* out_ptr = out.data();
  size_t out_left = out.size();
  size_t rc = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  if (rc == size_t(-1)) return shift_jis;
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace kamvo::platform::display
