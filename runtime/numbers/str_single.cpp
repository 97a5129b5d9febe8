// STR$ of a single-precision value; the rules are in number_text.h.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "numbers/number_text.h"

namespace kamvo::numbers {
namespace {

constexpr int kDigits = 7;  // significant digits of a single-precision text

}  // namespace

std::string str_single(float v) {
  std::string text(1, std::signbit(v) && v != 0 ? '-' : ' ');
  if (std::isnan(v)) return " NAN";
  if (std::isinf(v)) return text + "INF";
  if (v == 0) return text + "0";

  // to_chars rounds the exact binary value, ties to even, whatever the
  // locale and the processor's rounding mode: "d.dddddde+xx".
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v),
                           std::chars_format::scientific, kDigits - 1);
  std::string_view sci(buf, res.ptr - buf);
  std::string digits;
  digits += sci[0];
  digits.append(sci.substr(2, kDigits - 1));
  while (digits.back() == '0') digits.pop_back();
  const size_t e = sci.find('e');
  int exponent = 0;
  std::from_chars(sci.data() + e + 2, sci.data() + sci.size(), exponent);
  if (sci[e + 1] == '-') exponent = -exponent;

  const int n = static_cast<int>(digits.size());
  const int before_point = exponent + 1;  // may be 0 or negative
  const int places = before_point > 0 ? std::max(before_point, n)
                                      : n - before_point;
  if (places <= kDigits) {
    if (before_point >= n) {
      text += digits;
      text.append(before_point - n, '0');
    } else if (before_point > 0) {
      text.append(digits, 0, before_point);
      text += '.';
      text.append(digits, before_point);
    } else {
      text += '.';
      text.append(-before_point, '0');
      text += digits;
    }
    return text;
  }

  text += digits[0];
  if (n > 1) {
    text += '.';
    text.append(digits, 1);
  }
  text += exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

}  // namespace kamvo::numbers
