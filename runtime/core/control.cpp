// Module and line bookkeeping, the statement check, GOSUB, RETURN and END.
#include <cstdio>

#include "basic/runtime.h"
#include "runtime/call_record.h"
#include "runtime/errors.h"
#include "runtime/session.h"
#include "runtime/string_stack.h"

using namespace kamvo::runtime;

namespace kamvo::runtime {
void StatementCheckSlowPath();
int32_t g_checks_until_service = kServiceInterval;
uint32_t g_fault_test_line = 0;
}

namespace {

// GOSUB return points: kept by the runtime alone, as code addresses in
// the compiled program. Deep enough for any sensible program; deeper is
// the runtime's out-of-memory error rather than a crash.
constexpr int kGosubDepth = 1024;
void* s_return_points[kGosubDepth];
int s_gosub_depth = 0;

void FlushTraceRun(Session& s) {
  if (s.trace == nullptr || s.trace_count == 0) return;
  if (s.trace_count == 1)
    std::fprintf(s.trace, "%u\n", s.trace_line);
  else
    std::fprintf(s.trace, "%u x%llu\n", s.trace_line,
                 static_cast<unsigned long long>(s.trace_count));
}

}  // namespace

namespace kamvo::runtime {
void FinishTrace() {
  Session& s = CurrentSession();
  FlushTraceRun(s);
  s.trace_count = 0;
  if (s.trace) std::fflush(s.trace);
}
void ResetGosubStack() { s_gosub_depth = 0; }

namespace {
int32_t s_recorded_checks = 0;
}

// While an observer records, every check comes here (the countdown stays
// at its end) and the service still runs every kServiceInterval checks.
void StatementCheckSlowPath() {
  if (g_call_observer != nullptr) {
    RecordCall("$PbCheckTrapMsg", "%s", "");
    g_checks_until_service = 1;
    if (++s_recorded_checks < kServiceInterval) return;
    s_recorded_checks = 0;
    ServiceStatementChecks();
    g_checks_until_service = 1;
    return;
  }
  ServiceStatementChecks();
}

void RestartStatementCheckCountdown() {
  s_recorded_checks = 0;
  g_checks_until_service = g_call_observer ? 1 : kServiceInterval;
}
}  // namespace kamvo::runtime

extern "C" {

void $PbSetMcbMain(const BasMCB* mcb) {
  KAMVO_RECORD("$PbSetMcbMain", "%s", mcb ? "mcb" : "null");
  $Pvbasdata.pMainMcb = reinterpret_cast<uintptr_t>(mcb);
}

void $PbSetMcb(const BasMCB* mcb) {
  KAMVO_RECORD("$PbSetMcb", "%s", mcb ? "mcb" : "null");
  $Pvbasdata.pCurMcb = reinterpret_cast<uintptr_t>(mcb);
}

// The statement check's one test is its countdown. An interrupt, a
// recording observer and the service all come through the countdown
// reaching zero, so a check with nothing pending costs one decrement.
void $PbCheckTrapMsg() {
  if (__builtin_expect(--g_checks_until_service <= 0, 0))
    StatementCheckSlowPath();
}

// The test aid's null write must fault also in the sanitizer build.
__attribute__((no_sanitize("null"))) void $PbSetCurLineDbg(uint32_t line) {
  KAMVO_RECORD("$PbSetCurLineDbg", "%u", line);
  $Pvbasdata.wCurLine = static_cast<uint16_t>(line);
  if (__builtin_expect(line == g_fault_test_line, 0)) {
    // The test aid KAMVO_TEST_FAULT_AT_LINE: a real invalid memory access,
    // so the fault report is tested the way a user would meet it.
    *static_cast<volatile int*>(nullptr) = 0;
  }
  Session& s = CurrentSession();
  if (s.trace != nullptr) {
    if (s.trace_count != 0 && s.trace_line == line) {
      ++s.trace_count;
    } else {
      FlushTraceRun(s);
      s.trace_line = line;
      s.trace_count = 1;
    }
  }
}

void* $PsGOSUB(void* target, void* returnPoint) {
  KAMVO_RECORD("$PsGOSUB", "%s", "");
  if (s_gosub_depth == kGosubDepth) RaiseError(BasError::kOutOfMemory);
  s_return_points[s_gosub_depth++] = returnPoint;
  return target;
}

void* $PsRETURN() {
  KAMVO_RECORD("$PsRETURN", "%s", "");
  if (s_gosub_depth == 0) RaiseError(BasError::kReturnWithoutGosub);
  return s_return_points[--s_gosub_depth];
}

void $PsEND(int32_t code) {
  KAMVO_RECORD("$PsEND", "%d", code);
  CurrentSession().exit_reason = "end";
  LeaveThroughEnd();
}

// The service groups. The screen and keyboard belong to the session and
// come up with it; these mark where each group starts, in the frame's order.
void $PxKeyInit() { KAMVO_RECORD("$PxKeyInit", "%s", ""); }
void $PxLptInit() { KAMVO_RECORD("$PxLptInit", "%s", ""); }
void $PxGrpInit() { KAMVO_RECORD("$PxGrpInit", "%s", ""); }
void $PxComInit() { KAMVO_RECORD("$PxComInit", "%s", ""); }
void $PxTxtInit() { KAMVO_RECORD("$PxTxtInit", "%s", ""); }
void $PxScrInit() { KAMVO_RECORD("$PxScrInit", "%s", ""); }
void $PxCalInit() {
  KAMVO_RECORD("$PxCalInit", "%s", "");
  ResetGosubStack();
}

// Finishes the BASIC program: whatever the program left pending is let go.
void $PbBasEnd() {
  KAMVO_RECORD("$PbBasEnd", "%s", "");
  ClearStringStack();
  ResetGosubStack();
  PresentIfChanged();
}

}  // extern "C"
