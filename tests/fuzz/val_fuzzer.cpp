// VAL of arbitrary bytes: no crash, no read outside the text, no NaN, no
// negative zero, and the same value as the C library for a plain decimal
// number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "numbers/number_text.h"

namespace {

// [+-]digits[.digits], nothing else: the form whose value strtod agrees on.
bool IsPlainDecimal(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      digits = true;
    } else if (t[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An exact-size heap copy, so that a read one past the end is caught.
  std::string text(reinterpret_cast<const char*>(data), size);
  const double value = kamvo::numbers::val_text(text);
  FUZZ_CHECK(!std::isnan(value));
  FUZZ_CHECK(!(value == 0 && std::signbit(value)));
  if (IsPlainDecimal(text)) {
    const double expected = std::strtod(text.c_str(), nullptr);
    FUZZ_CHECK(value == expected || (expected == 0 && value == 0));
  }
  return 0;
}
