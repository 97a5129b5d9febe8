// The fatal-error report, end to end: a child process with the report
// installed faults; its standard error shows module and line in UTF-8, and
// it dies by the fault's own signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

#include "basic/basdata.h"
#include "fake_runtime.h"
#include "image/program_image.h"
#include "win/class.h"
#include "win/message.h"
#include "win/fault.h"
#include "win/system.h"
#include "win/window.h"
#include "winsvc/window_services.h"

namespace {

// Matched as a regular expression against the child's standard error, hence the escaped dot and
// brackets. The 57 must agree with the line passed to FaultAtLine.
const char kReport57[] = "続行不可能なエラーが発生しました kamvo\\.bas \\[57行\\]";

// Volatile keeps the compiler from working out the division or the null store in advance and
// dropping the fault.
volatile int zero = 0;
volatile int* volatile nowhere = nullptr;

#pragma GCC diagnostic ignored "-Winfinite-recursion"  // the point of it
// The addition after the call and the volatile frame keep this from becoming a loop, so each level
// holds at least 256 bytes until the stack runs out.
[[gnu::noinline]] int Recurse(int depth) {
  volatile char frame[256];
  frame[0] = static_cast<char>(depth);
  return Recurse(depth + 1) + frame[0];
}

enum class Fault { kNullWrite, kDivideByZero, kIllegalInstruction, kBusError, kStackOverflow };

struct FaultCase {
  const char* name;
  Fault fault;
  int signal;
};

void Cause(Fault f) {
  switch (f) {
    case Fault::kNullWrite: *nowhere = 1; break;
    case Fault::kDivideByZero: zero = 10 / zero; break;
    // The trap does not return, so no break is needed.
    case Fault::kIllegalInstruction: __builtin_trap();
    case Fault::kBusError: raise(SIGBUS); break;
    case Fault::kStackOverflow: Recurse(0); break;
  }
}

// In the child: the state the program is in while line `line` runs.
void FaultAtLine(Fault f, uint16_t line) {
  // Module and line must be in place before Cause, since the fault ends the process. This runs in
  // the child, so the parent's globals stay as they were.
  $Pvbasdata.pCurMcb = reinterpret_cast<uintptr_t>(&$PvMCB);
  $Pvbasdata.wCurLine = line;
  SetUnhandledExceptionFilter(ExceptionHandler);
  Cause(f);
}

class FatalErrorReport : public ::testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override {
    // In this style the child runs the test again from its start, so SetUp and any window made
    // before EXPECT_EXIT are repeated there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    kamvo::platform::ResetWindowingState();
    winsvc_test::Reset();
  }
};

TEST_P(FatalErrorReport, NamesModuleAndLineAndDiesByTheSignal) {
  EXPECT_EXIT(FaultAtLine(GetParam().fault, 57),
              ::testing::KilledBySignal(GetParam().signal), kReport57);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FatalErrorReport,
    ::testing::Values(FaultCase{"NullWrite", Fault::kNullWrite, SIGSEGV},
                      FaultCase{"DivideByZero", Fault::kDivideByZero, SIGFPE},
                      FaultCase{"IllegalInstruction", Fault::kIllegalInstruction, SIGILL},
                      FaultCase{"BusError", Fault::kBusError, SIGBUS},
                      FaultCase{"StackOverflow", Fault::kStackOverflow, SIGSEGV}),
    [](const auto& info) { return std::string(info.param.name); });

using FatalErrorReportText = FatalErrorReport;

// 65535 is the largest uint16_t; read as a signed 16-bit value it would print as -1.
TEST_F(FatalErrorReportText, ShowsTheLineUnsignedUpTo65535) {
  EXPECT_EXIT(FaultAtLine(Fault::kNullWrite, 65535), ::testing::KilledBySignal(SIGSEGV),
              "kamvo\\.bas \\[65535行\\]");
}

TEST_F(FatalErrorReportText, TheCaptionIsTheMainWindowsTitleCutTo255) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "K4R7CLASS";
  RegisterClassA(&wc);
  std::string title(300, 'T');
  // The digits fill positions 250 to 259 and the length stays 300, so the exact cut is visible:
  // one character fewer would end in 0123, one more in 012345.
  title.replace(250, 10, "0123456789");
  winsvc_test::mainWindow = CreateWindowExA(0, "K4R7CLASS", title.c_str(), 0, 0, 0,
                                            0, 0, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(winsvc_test::mainWindow, nullptr);
  // 250 T's, then "01234" ends the 255 characters.
  EXPECT_EXIT(FaultAtLine(Fault::kNullWrite, 57), ::testing::KilledBySignal(SIGSEGV),
              "TTTT01234: 続行不可能なエラーが発生しました kamvo\\.bas \\[57行\\]");
}

// Reset leaves pCurMcb at zero and only pMainMcb is set here, so the module name has to come from
// the main module.
TEST_F(FatalErrorReportText, AFaultBeforeTheModuleIsCurrentNamesTheMainModule) {
  EXPECT_EXIT(
      {
        $Pvbasdata.pMainMcb = reinterpret_cast<uintptr_t>(&$PvMCB);
        $Pvbasdata.wCurLine = 0;
        SetUnhandledExceptionFilter(ExceptionHandler);
        Cause(Fault::kNullWrite);
      },
      ::testing::KilledBySignal(SIGSEGV), "kamvo\\.bas \\[0行\\]");
}

// The pattern is anchored at both ends, so any report text after "before" fails the test. The
// direct write is unbuffered and therefore survives the signal.
TEST(FaultFilter, WithdrawnFilterLeavesTheOrdinaryDeath) {
  EXPECT_EXIT(
      {
        SetUnhandledExceptionFilter(ExceptionHandler);
        SetUnhandledExceptionFilter(nullptr);
        write(2, "before\n", 7);
        Cause(Fault::kNullWrite);
      },
      ::testing::KilledBySignal(SIGSEGV), "^before\n$");
}

}  // namespace
