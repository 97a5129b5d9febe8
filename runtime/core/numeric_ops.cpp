// Numeric functions and the checks that follow arithmetic.
#include <cmath>
#include <ctime>

#include "basic/runtime.h"
#include "numbers/conversions.h"
#include "numbers/random_numbers.h"
#include "runtime/call_record.h"
#include "runtime/errors.h"
#include "runtime/session.h"

using namespace kamvo::runtime;
namespace num = kamvo::numbers;

namespace {
num::RandomNumbers s_random;
}

extern "C" {

double $PnErrSetCalChecked(double value) {
  KAMVO_RECORD("$PnErrSetCal", "%s", "");
  // A result beyond the working value's range, or no number at all, is
  // what the floating-point unit flags as overflow or invalid.
  if (__builtin_expect(!std::isfinite(value), 0))
    RaiseError(BasError::kOverflow);
  return value;
}

void $PbChk0Div(int32_t divisor) {
  KAMVO_RECORD("$PbChk0Div", "%d", divisor);
  if (divisor == 0) RaiseError(BasError::kDivisionByZero);
}

int16_t $PbFstInt(double value) {
  KAMVO_RECORD("$PbFstInt", "%g", value);
  num::RoundResult r = num::to_int16(value);
  if (!r.in_range) RaiseError(BasError::kOverflow);
  return static_cast<int16_t>(r.value);
}

int32_t $PbFstLng(double value) {
  KAMVO_RECORD("$PbFstLng", "%g", value);
  num::RoundResult r = num::to_int32(value);
  if (!r.in_range) RaiseError(BasError::kOverflow);
  return r.value;
}

float $PbFstSng(double value) {
  KAMVO_RECORD("$PbFstSng", "%g", value);
  float f = num::to_single(value);
  if (!std::isfinite(f)) RaiseError(BasError::kOverflow);
  return f;
}

double $PbFldLng(int32_t value) {
  KAMVO_RECORD("$PbFldLng", "%d", value);
  return static_cast<double>(value);
}

double $PnFInt(double value) {
  KAMVO_RECORD("$PnFInt", "%g", value);
  return num::int_floor(value);
}

double $PnFSgn(double value) {
  KAMVO_RECORD("$PnFSgn", "%g", value);
  return num::sign(value);
}

double $PaRnd(double value) {
  KAMVO_RECORD("$PaRnd", "%g", value);
  // RND(0) repeats the last number, RND of a negative value reseeds from
  // it, any positive argument gives the next number.
  static float s_last = 0.0f;
  if (value < 0) s_random.seed(static_cast<int32_t>(value));
  if (value != 0 || s_last == 0.0f) s_last = s_random.next();
  return s_last;
}

void $PaRandomize(int32_t seed) {
  KAMVO_RECORD("$PaRandomize", "%d", seed);
  s_random.seed(seed);
}

int32_t $PfTIME() {
  // Seconds since midnight, local time, unless a fixed value was asked for.
  int32_t value;
  if (CurrentSession().options.fixed_time) {
    value = *CurrentSession().options.fixed_time;
  } else {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    value = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  }
  KAMVO_RECORD("$PfTIME", "%s", "");
  return value;
}

}  // extern "C"
