// Pacing of the statement check: a pure policy. It takes plain
// measurements (checks done, microseconds) and says how long to sleep; it
// never sleeps or reads a clock itself.
#pragma once
#include <cstdint>

namespace kamvo::runtime {

class Pacer {
 public:
  // 0 checks per second: unpaced.
  explicit Pacer(double checksPerSecond) : rate_(checksPerSecond) {}

  bool paced() const { return rate_ > 0; }

  // `checks` more statement checks have run; `nowUs` is a monotonic time.
  // Returns the microseconds to sleep so the checks keep their rate.
  int64_t AfterChecks(uint64_t checks, int64_t nowUs);

  // The program waited for the user: count from here, do not catch up.
  void Rebase(int64_t nowUs);

 private:
  // Falling this far behind (the machine was busy, the process stopped)
  // starts a new reckoning instead of racing to make up the time.
  static constexpr int64_t kMaxLagUs = 50'000;

  double rate_;
  bool started_ = false;
  int64_t base_us_ = 0;
  uint64_t checks_since_base_ = 0;
};

}  // namespace kamvo::runtime
