// VAL of a text; the accepted forms are in number_text.h.
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "numbers/number_text.h"

namespace kamvo::numbers {
namespace {

// Reads the text byte by byte, stepping over the blanks that the classic
// number scanner ignores. Never looks outside the range.
class Scanner {
 public:
  explicit Scanner(std::string_view bytes) : bytes_(bytes) {}

  // The next byte that is not a blank, or -1 at the end.
  int peek() {
    while (pos_ < bytes_.size() && is_blank(bytes_[pos_])) ++pos_;
    return pos_ < bytes_.size() ? static_cast<unsigned char>(bytes_[pos_]) : -1;
  }
  void take() { ++pos_; }

 private:
  static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
  std::string_view bytes_;
  size_t pos_ = 0;
};

bool is_digit(int c) { return c >= '0' && c <= '9'; }

int radix_digit(int c, int base) {
  int d = -1;
  if (is_digit(c)) d = c - '0';
  else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
  else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
  return d < base ? d : -1;
}

// After "&": hexadecimal or octal digits as a two's complement integer of
// 16 bits, or of 32 when 16 do not hold them.
double radix_integer(Scanner& in) {
  int base = 8;
  int c = in.peek();
  if (c == 'H' || c == 'h') {
    base = 16;
    in.take();
  } else if (c == 'O' || c == 'o') {
    in.take();
  }
  uint64_t bits = 0;
  for (int d; (d = radix_digit(in.peek(), base)) >= 0; in.take()) {
    if (bits <= 0xFFFFFFFFu) bits = bits * base + d;
  }
  if (bits > 0xFFFFFFFFu) return std::numeric_limits<double>::infinity();
  if (bits <= 0xFFFFu) return static_cast<int16_t>(bits);
  return static_cast<int32_t>(bits);
}

// Digits, point, exponent. The significant digits and a power of ten go to
// from_chars, which rounds correctly whatever the locale.
double decimal_number(Scanner& in) {
  std::string significant;  // without leading zeros
  int64_t scale = 0;        // power of ten of the last digit kept
  bool after_point = false;
  for (int c = in.peek();; in.take(), c = in.peek()) {
    if (c == '.' && !after_point) {
      after_point = true;
    } else if (is_digit(c)) {
      if (c != '0' || !significant.empty()) significant += static_cast<char>(c);
      if (after_point) --scale;
    } else {
      break;
    }
  }
  if (significant.empty()) return 0;  // no digits, or only zeros

  int c = in.peek();
  if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    in.take();
    bool negative = false;
    c = in.peek();
    if (c == '+' || c == '-') {
      negative = c == '-';
      in.take();
    }
    // Bounded so that no text can overflow the count; a billion is far past
    // the range of a double either way.
    int64_t exponent = 0;
    for (; is_digit(in.peek()); in.take()) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (in.peek() - '0');
    }
    scale += negative ? -exponent : exponent;
  }

  const std::string text = significant + 'e' + std::to_string(scale);
  double value = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    const int64_t magnitude = scale + static_cast<int64_t>(significant.size()) - 1;
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

}  // namespace

double val_text(std::string_view bytes) {
  Scanner in(bytes);
  bool negative = false;
  int c = in.peek();
  if (c == '+' || c == '-') {
    negative = c == '-';
    in.take();
  }
  double value;
  if (in.peek() == '&') {
    in.take();
    value = radix_integer(in);
  } else {
    value = decimal_number(in);
  }
  if (value == 0) return 0.0;  // no "-0" from "-" or "-0"
  return negative ? -value : value;
}

}  // namespace kamvo::numbers
