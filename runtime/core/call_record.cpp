/*
 * Turns runtime calls into text for a single global observer. RecordCall drops calls of unwanted
 * lines while a CallRecorder lives, formats the rest and passes them to g_call_observer, from
 * where Observe hands them to the recorder's Keep. One static pointer names the active recorder,
 * so recorders must not overlap.
 */
#include "runtime/call_record.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>

#include "basic/basdata.h"

namespace kamvo::runtime {

CallObserver g_call_observer = nullptr;
double g_inline_check_limit = std::numeric_limits<double>::max();

void RestartStatementCheckCountdown();

void SetCallObserver(CallObserver observer) {
  g_call_observer = observer;
  g_inline_check_limit =
      observer ? -1.0 : std::numeric_limits<double>::max();
  // Must follow the assignment of g_call_observer, which it reads: with an observer the countdown
  // becomes 1, so the very next statement check takes the slow path and is recorded.
  RestartStatementCheckCountdown();
}

namespace {
CallRecorder* s_active_recorder = nullptr;
// A statement check just seen while an unwanted line ran: it may be the
// first call of a wanted line's prologue.
bool s_check_pending = false;
}  // namespace

void RecordCall(const char* name, const char* format, ...) {
  CallRecorder* r = s_active_recorder;
  if (r != nullptr) {
    uint32_t line = $Pvbasdata.wCurLine;
    bool announces = std::strcmp(name, "$PbSetCurLineDbg") == 0;
    if (announces) {
      // An announcement is recorded before wCurLine changes, so the new line number comes from its
      // first argument.
      va_list ap;
      va_start(ap, format);
      line = va_arg(ap, uint32_t);
      va_end(ap);
    }
    if (!r->Wants(line)) {
      s_check_pending = std::strcmp(name, "$PbCheckTrapMsg") == 0;
      // Every announcement is kept, so a wanted line's calls end visibly.
      if (!announces) return;
    }
    if (announces && s_check_pending && r->Wants(line))
      g_call_observer("$PbCheckTrapMsg()");
    s_check_pending = false;
  }
  char args[256];
  va_list ap;
  va_start(ap, format);
  // Argument text beyond 255 characters is cut off.
  vsnprintf(args, sizeof args, format, ap);
  va_end(ap);
  g_call_observer(std::string(name) + "(" + args + ")");
}

CallRecorder::CallRecorder() : CallRecorder(std::set<uint32_t>{}) {}

CallRecorder::CallRecorder(std::set<uint32_t> lines) : lines_(std::move(lines)) {
  s_active_recorder = this;
  s_check_pending = false;
  SetCallObserver(&CallRecorder::Observe);
}

CallRecorder::~CallRecorder() {
  SetCallObserver(nullptr);
  s_active_recorder = nullptr;
}

void CallRecorder::Observe(const std::string& call) {
  if (s_active_recorder) s_active_recorder->Keep(call);
}

}  // namespace kamvo::runtime
