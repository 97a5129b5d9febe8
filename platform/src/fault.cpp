// The unhandled-exception filter over the fault signals.
//
// | Function                    | Status                                   |
// |-----------------------------|------------------------------------------|
// | SetUnhandledExceptionFilter | SIGSEGV, SIGBUS, SIGILL and SIGFPE, run  |
// |                             | on an alternate stack; a null filter     |
// |                             | gives the signals back their earlier     |
// |                             | handling. ContextRecord is the signal's  |
// |                             | ucontext_t.                              |
//
// Filter results: EXCEPTION_CONTINUE_SEARCH lets the fault take its
// ordinary course: the default action is restored and the signal raised
// again, so the process dies by that signal. EXCEPTION_CONTINUE_EXECUTION
// resumes at the faulting instruction. EXCEPTION_EXECUTE_HANDLER ends the
// process with the exception code as its status (cut to 8 bits by Linux).
#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "win/fault.h"

namespace kamvo::platform::internal {
void PrepareMessageBox();
}

namespace {

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};
constexpr int kSignalCount = sizeof kFaultSignals / sizeof kFaultSignals[0];

LPTOP_LEVEL_EXCEPTION_FILTER currentFilter = nullptr;
struct sigaction previousActions[kSignalCount];
bool installed = false;

// A fault from a stack overflow has no stack left to report on.
alignas(16) char alternateStack[64 * 1024];

DWORD ExceptionCodeFor(int signo, int code) {
  switch (signo) {
    case SIGSEGV: return EXCEPTION_ACCESS_VIOLATION;
    case SIGBUS: return code == BUS_ADRALN ? EXCEPTION_DATATYPE_MISALIGNMENT
                                           : EXCEPTION_IN_PAGE_ERROR;
    case SIGILL: return (code == ILL_PRVOPC || code == ILL_PRVREG)
                            ? EXCEPTION_PRIV_INSTRUCTION
                            : EXCEPTION_ILLEGAL_INSTRUCTION;
    case SIGFPE:
      switch (code) {
        case FPE_INTDIV: return EXCEPTION_INT_DIVIDE_BY_ZERO;
        case FPE_INTOVF: return EXCEPTION_INT_OVERFLOW;
        case FPE_FLTDIV: return EXCEPTION_FLT_DIVIDE_BY_ZERO;
        case FPE_FLTOVF: return EXCEPTION_FLT_OVERFLOW;
        case FPE_FLTUND: return EXCEPTION_FLT_UNDERFLOW;
        case FPE_FLTRES: return EXCEPTION_FLT_INEXACT_RESULT;
        default: return EXCEPTION_FLT_INVALID_OPERATION;
      }
    default: return EXCEPTION_ACCESS_VIOLATION;
  }
}

void DieBy(int signo) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(signo, &dfl, nullptr);
  // Blocked while this handler runs: it arrives on return, and a real fault
  // would come again anyway when its instruction runs again.
  raise(signo);
}

void OnFaultSignal(int signo, siginfo_t* info, void* context) {
  static volatile sig_atomic_t reporting = 0;
  LPTOP_LEVEL_EXCEPTION_FILTER filter = currentFilter;
  if (!filter || reporting) {  // a fault inside the filter itself
    DieBy(signo);
    return;
  }
  reporting = 1;
  EXCEPTION_RECORD record{};
  record.ExceptionCode = ExceptionCodeFor(signo, info->si_code);
  record.ExceptionAddress = info->si_addr;
  if (signo == SIGSEGV || signo == SIGBUS) {
    record.NumberParameters = 2;
    record.ExceptionInformation[0] = 0;  // the kind of access is not known
    record.ExceptionInformation[1] = reinterpret_cast<uintptr_t>(info->si_addr);
  }
  EXCEPTION_POINTERS pointers{&record, static_cast<CONTEXT*>(context)};
  LONG result = filter(&pointers);
  reporting = 0;
  if (result == EXCEPTION_CONTINUE_EXECUTION) return;
  if (result == EXCEPTION_EXECUTE_HANDLER) _exit(static_cast<int>(record.ExceptionCode));
  DieBy(signo);
}

void Install() {
  stack_t ss{};
  ss.ss_sp = alternateStack;
  ss.ss_size = sizeof alternateStack;
  sigaltstack(&ss, nullptr);
  struct sigaction sa {};
  sa.sa_sigaction = OnFaultSignal;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&sa.sa_mask);
  for (int i = 0; i < kSignalCount; ++i)
    sigaction(kFaultSignals[i], &sa, &previousActions[i]);
  installed = true;
}

void Uninstall() {
  for (int i = 0; i < kSignalCount; ++i)
    sigaction(kFaultSignals[i], &previousActions[i], nullptr);
  installed = false;
}

}  // namespace

// Makes filter the process's last word on unhandled faults (null: none);
// the previous filter.
extern "C" LPTOP_LEVEL_EXCEPTION_FILTER WINAPI
SetUnhandledExceptionFilter(LPTOP_LEVEL_EXCEPTION_FILTER filter) {
  LPTOP_LEVEL_EXCEPTION_FILTER previous = currentFilter;
  // The report will run inside a signal handler, where opening the text
  // converter (which allocates) is not safe: open it now.
  if (filter) kamvo::platform::internal::PrepareMessageBox();
  currentFilter = filter;
  if (filter && !installed) Install();
  if (!filter && installed) Uninstall();
  return previous;
}
