/*
 * Tells the caller how many microseconds to sleep so that statement checks keep to rate_ per
 * second, counted from a base time.
 */
#include "runtime/pacer.h"

namespace kamvo::runtime {

int64_t Pacer::AfterChecks(uint64_t checks, int64_t nowUs) {
  if (!paced()) return 0;
  if (!started_) {
    Rebase(nowUs);
    return 0;
  }
  checks_since_base_ += checks;
  int64_t due = base_us_ + static_cast<int64_t>(
                               static_cast<double>(checks_since_base_) *
                               1e6 / rate_);
  // A lag beyond kMaxLagUs is forgiven, not made up by running unpaced.
  if (nowUs > due + kMaxLagUs) {
    Rebase(nowUs);
    return 0;
  }
  return due > nowUs ? due - nowUs : 0;
}

void Pacer::Rebase(int64_t nowUs) {
  started_ = true;
  base_us_ = nowUs;
  checks_since_base_ = 0;
}

}  // namespace kamvo::runtime
