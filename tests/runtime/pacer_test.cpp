// The pace of the statement check, driven by a fake clock.
#include <gtest/gtest.h>

#include "runtime/pacer.h"

namespace {

using kamvo::runtime::Pacer;

TEST(Pacer, UnpacedNeverSleeps) {
  Pacer p(0);
  EXPECT_EQ(p.AfterChecks(1'000'000, 0), 0);
  EXPECT_EQ(p.AfterChecks(1'000'000, 10), 0);
}

TEST(Pacer, GivenFastChecksWhenABatchIsDoneThenItSleepsOffTheLead) {
  Pacer p(1'000'000);  // one check per microsecond
  p.AfterChecks(0, 1000);                    // starts the reckoning
  EXPECT_EQ(p.AfterChecks(1000, 1100), 900);  // 1000 checks took 100 us
  EXPECT_EQ(p.AfterChecks(1000, 3000), 0);   // slower than the pace: no sleep
}

TEST(Pacer, SleepsKeepTheAverageRateOverManyBatches) {
  Pacer p(1'190'000);
  int64_t now = 0;
  p.AfterChecks(0, now);
  for (int i = 0; i < 2600; ++i) {  // 2.66 million checks, as one fall
    now += 5;                        // the checks themselves take 5 us
    now += p.AfterChecks(1024, now);
  }
  double seconds = now / 1e6;
  EXPECT_NEAR(seconds, 2600 * 1024 / 1'190'000.0, 0.001);
}

TEST(Pacer, AnIsolatedStallDoesNotMakeItRaceAfterwards) {
  Pacer p(1'000'000);
  p.AfterChecks(0, 0);
  EXPECT_EQ(p.AfterChecks(1000, 200'000), 0);  // 200 ms stall
  // The next batch is paced from the stall on, not squeezed to catch up.
  EXPECT_EQ(p.AfterChecks(1000, 200'100), 900);
}

TEST(Pacer, TimeSpentWaitingForTheUserIsNotOwed) {
  Pacer p(1'000'000);
  p.AfterChecks(0, 0);
  p.AfterChecks(1000, 1000);
  p.Rebase(5'000'000);
  EXPECT_EQ(p.AfterChecks(1000, 5'000'100), 900);
}

}  // namespace
