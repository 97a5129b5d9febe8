// STR$ of any single-precision value, read back by VAL: the text has the
// shape STR$ promises and its value is the number within 7 digits.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "numbers/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < sizeof(float)) return 0;  // run with -max_len=4
  float v;
  std::memcpy(&v, data, sizeof v);
  const std::string text = kamvo::numbers::str_single(v);
  if (!std::isfinite(v)) return 0;

  FUZZ_CHECK(text[0] == (std::signbit(v) && v != 0 ? '-' : ' '));
  // Sign, 7 digits, point, "E+38": never longer.
  FUZZ_CHECK(text.size() >= 2 && text.size() <= 13);
  FUZZ_CHECK(text.find_first_not_of(" -+.0123456789E", 1) == std::string::npos);
  const bool whole = v == std::trunc(v) && std::fabs(v) < 1e7f;
  if (whole) FUZZ_CHECK(text.find_first_of(".E") == std::string::npos);

  const double back = kamvo::numbers::val_text(text);
  // 7 significant digits: off by at most half a unit of the 7th digit.
  const double tolerance = 5e-7 * std::fabs(double(v)) * (1 + 1e-9);
  FUZZ_CHECK(std::fabs(back - double(v)) <= tolerance);
  if (whole) FUZZ_CHECK(back == double(v));
  return 0;
}
