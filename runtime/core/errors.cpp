/*
 * Ends a BASIC program, after an error or for END itself. RaiseError saves the error and its line,
 * prints the message and sets the exit code, then LeaveThroughEnd calls the address held in
 * pfnBasEnd. Neither returns, so callers need no code after them. The saved error stays readable
 * until it is cleared or replaced.
 */
#include "runtime/errors.h"

#include <cstdio>
#include <cstdlib>

#include "basic/basdata.h"

namespace kamvo::runtime {
namespace {
BasError s_last_error = BasError::kNone;
uint16_t s_last_error_line = 0;
}  // namespace

const char* ErrorText(BasError error) {
  switch (error) {
    case BasError::kNone: return "No error";
    case BasError::kReturnWithoutGosub: return "RETURN without GOSUB";
    case BasError::kIllegalFunctionCall: return "Illegal function call";
    case BasError::kOverflow: return "Overflow";
    case BasError::kOutOfMemory: return "Out of memory";
    case BasError::kSubscriptOutOfRange: return "Subscript out of range";
    case BasError::kDuplicateDefinition: return "Duplicate Definition";
    case BasError::kDivisionByZero: return "Division by zero";
    case BasError::kOutOfStringSpace: return "Out of string space";
    case BasError::kStringTooLong: return "String too long";
  }
  return "Unprintable error";
}

void RaiseError(BasError error) {
  s_last_error = error;
  s_last_error_line = $Pvbasdata.wCurLine;
  std::fprintf(stderr, "kamvo: %s in %u\n", ErrorText(error),
               static_cast<unsigned>($Pvbasdata.wCurLine));
  // Has to be stored before leaving, as nothing after LeaveThroughEnd runs.
  $Pvbasdata.wExitCode = kExitRuntimeError;
  LeaveThroughEnd();
}

void LeaveThroughEnd() {
  auto landing = reinterpret_cast<void (*)()>($Pvbasdata.pfnBasEnd);
  if (landing == nullptr) {
    // Only reachable when runtime code runs outside the main frame.
    std::fprintf(stderr, "kamvo: END outside the main program\n");
    // An exit code of 0 becomes 1 here, so a misplaced END never looks like success to the shell.
    std::exit($Pvbasdata.wExitCode ? $Pvbasdata.wExitCode : 1);
  }
  // The landing code must not return: the compiler is told that what follows is unreachable, and
  // returning would be undefined behaviour.
  landing();
  __builtin_unreachable();
}

BasError LastError() { return s_last_error; }
uint16_t LastErrorLine() { return s_last_error_line; }
void ClearLastError() {
  s_last_error = BasError::kNone;
  s_last_error_line = 0;
}

}  // namespace kamvo::runtime
