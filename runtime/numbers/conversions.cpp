// Conversions of the working value; the rules are in conversions.h.
#include "numbers/conversions.h"

#include <cmath>
#include <limits>

namespace kamvo::numbers {
namespace {

// Ties to even without relying on the processor's rounding mode. For a
// finite v, v - floor(v) and floor(v) + 1 are exact in double precision.
double round_half_even(double v) {
  const double below = std::floor(v);
  const double fraction = v - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

RoundResult round_into(double v, double lowest, double highest) {
  const double r = round_half_even(v);
  if (!(r >= lowest && r <= highest)) return {0, false};  // NaN too
  return {static_cast<int32_t>(r), true};
}

}  // namespace

RoundResult to_int16(double v) {
  return round_into(v, std::numeric_limits<int16_t>::min(),
                    std::numeric_limits<int16_t>::max());
}

RoundResult to_int32(double v) {
  return round_into(v, std::numeric_limits<int32_t>::min(),
                    std::numeric_limits<int32_t>::max());
}

float to_single(double v) { return static_cast<float>(v); }

double int_floor(double v) { return std::floor(v); }

double sign(double v) {
  if (v > 0) return 1;
  if (v < 0) return -1;
  return v == 0 ? 0.0 : v;  // NaN stays NaN
}

}  // namespace kamvo::numbers
