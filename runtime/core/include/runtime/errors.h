// Run-time errors of BASIC programs.
//
// An error ends the program: its message names the BASIC line
// ("Division by zero in 141"), the exit code becomes kExitRuntimeError, and
// control leaves through the END landing point like END itself.
#pragma once
#include <cstdint>

namespace kamvo::runtime {

enum class BasError : uint16_t {
  kNone = 0,
  kReturnWithoutGosub = 3,
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDuplicateDefinition = 10,
  kDivisionByZero = 11,
  kOutOfStringSpace = 14,
  kStringTooLong = 15,
};

// Process exit codes the runtime chooses.
constexpr uint16_t kExitNormal = 0;
constexpr uint16_t kExitRuntimeError = 1;
constexpr uint16_t kExitUsage = 2;         // bad option, no display
constexpr uint16_t kExitOutOfKeys = 3;     // scripted keys ran out

const char* ErrorText(BasError error);

// Reports the error at the current line and ends the program.
[[noreturn]] void RaiseError(BasError error);

// Leaves through the END landing point (pfnBasEnd); the frames above the
// main frame are abandoned.
[[noreturn]] void LeaveThroughEnd();

// The last error raised, for the termination report and for tests.
BasError LastError();
uint16_t LastErrorLine();
void ClearLastError();

}  // namespace kamvo::runtime
