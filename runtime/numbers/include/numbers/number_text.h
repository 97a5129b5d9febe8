// The texts of numbers: STR$ of a single-precision value and VAL of a text.
#pragma once
#include <string>
#include <string_view>

namespace kamvo::numbers {

// STR$ of a single-precision value, as classic BASIC prints it.
//
// - Sign position first: "-" for a negative value, a blank otherwise
//   (also for -0).
// - The value is rounded to 7 significant digits (exactly, ties to even);
//   trailing zeros are dropped.
// - Fixed form when it needs at most 7 digit places, counting the zeros
//   between the point and the first significant digit and the zeros that end
//   a whole number: " 3", "-24", " 9999999", " .5", "-.25", " .0000001",
//   " 1234.567". There is no 0 before the point and no point after a whole
//   number.
// - Otherwise exponent form: the first digit, the point and the other
//   digits when there are any, "E", the exponent's sign and at least two
//   exponent digits: " 1E+07", " 1.677722E+07", "-1E-08", " 3.333333E-02",
//   " 3.402823E+38".
// - A value that is not finite (the runtime's checks keep such values out)
//   gives " INF", "-INF" or " NAN".
std::string str_single(float v);

// VAL of a text given as a byte range (not NUL-terminated; it may hold
// Shift-JIS bytes, which end the number). Never fails and never reads past
// the range.
//
// Accepted, in this order:
// - blanks: space, tab and line feed are skipped wherever they stand inside
//   the number, before it and between its characters ("1 2" is 12,
//   " - 3" is -3), as the classic number scanner does;
// - an optional sign, "+" or "-";
// - either a decimal number: digits, an optional point and more digits, then
//   optionally an exponent letter (E, D, e or d), an optional sign and
//   exponent digits; the exponent is taken only when at least one digit
//   follows its letter ("1E" and "1E-" are 1);
// - or "&H" (or "&h") and hexadecimal digits, "&O" (or "&o") or "&" alone and
//   octal digits. Up to 16 bits the digits are a 16-bit two's complement
//   integer ("&HFFFF" is -1), up to 32 bits a 32-bit one ("&H10000" is
//   65536, "&HFFFFFFFF" is -1); more than 32 bits give infinity. A sign in
//   front applies to that integer.
// The scan stops at the first character that does not fit; a text without
// digits (also "", "-", ".", "&H") is 0. The value is the correctly rounded
// double of the decimal number; one too large for a double is infinity with
// its sign (the caller's store check reports the overflow), one too small is 0.
double val_text(std::string_view bytes);

}  // namespace kamvo::numbers
