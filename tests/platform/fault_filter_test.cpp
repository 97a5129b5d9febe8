// The unhandled-exception filter over the fault signals.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "win/fault.h"

namespace {

volatile int* volatile nowhere = nullptr;
volatile int zero = 0;

LONG Reporting(EXCEPTION_POINTERS* info) {
  char line[64];
  int n = snprintf(line, sizeof line, "code %08X addr %p\n",
                   info->ExceptionRecord->ExceptionCode,
                   info->ExceptionRecord->ExceptionAddress);
  write(2, line, static_cast<size_t>(n));
  return EXCEPTION_CONTINUE_SEARCH;
}

int repaired = 0;
// Resumption is tested with a signal raised on purpose: returning from a
// real fault would run the faulting instruction again.
LONG Repairing(EXCEPTION_POINTERS*) {
  ++repaired;
  return EXCEPTION_CONTINUE_EXECUTION;
}

TEST(FaultFilter, SeesTheExceptionCodeAndTheProcessDiesByTheSignal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        SetUnhandledExceptionFilter(Reporting);
        *nowhere = 1;
      },
      ::testing::KilledBySignal(SIGSEGV), "code C0000005 addr \\(nil\\)");
  EXPECT_EXIT(
      {
        SetUnhandledExceptionFilter(Reporting);
        zero = 10 / zero;  // not 1 / x: the compiler needs no division for that
      },
      ::testing::KilledBySignal(SIGFPE), "code C0000094");
}

TEST(FaultFilter, ContinueExecutionResumesAndTheFilterCanBeWithdrawn) {
  EXPECT_EQ(SetUnhandledExceptionFilter(Repairing), nullptr);
  raise(SIGILL);  // returns once the filter has seen it
  EXPECT_EQ(repaired, 1);
  EXPECT_EQ(SetUnhandledExceptionFilter(nullptr), Repairing);
  struct sigaction now {};
  sigaction(SIGILL, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

}  // namespace
