// Conversions of the double-precision working value, as the runtime's
// integer and single-precision stores, INT and SGN need them.
#pragma once
#include <cstdint>

namespace kamvo::numbers {

// An integer store: the rounded value when it fits the target, else
// in_range is false and value is 0 (the caller reports Overflow).
struct RoundResult {
  int32_t value;
  bool in_range;
};

// Round to nearest, a value exactly halfway going to the even integer
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as the processor's integer store does.
// Range is judged after rounding: 32767.4 fits a 16-bit integer, 32767.5
// does not, -32768.5 does. NaN and infinities never fit. These do not
// depend on the processor's current rounding mode.
RoundResult to_int16(double v);
RoundResult to_int32(double v);

// Round to nearest single precision; too large a value becomes infinity,
// which the caller's check reports.
float to_single(double v);

// INT: the greatest integer not above v (INT(-2.5) is -3). Infinities and
// NaN come back unchanged for the caller's check.
double int_floor(double v);

// SGN: -1, 0 or 1. NaN comes back as NaN for the caller's check.
double sign(double v);

}  // namespace kamvo::numbers
