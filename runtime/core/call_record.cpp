#include "runtime/call_record.h"

#include <cstdarg>
#include <cstdio>

namespace kamvo::runtime {

CallObserver g_call_observer = nullptr;

static CallRecorder* s_active_recorder = nullptr;

void RecordCall(const char* name, const char* format, ...) {
  char args[256];
  va_list ap;
  va_start(ap, format);
  vsnprintf(args, sizeof args, format, ap);
  va_end(ap);
  g_call_observer(std::string(name) + "(" + args + ")");
}

CallRecorder::CallRecorder() {
  s_active_recorder = this;
  g_call_observer = &CallRecorder::Observe;
}

CallRecorder::~CallRecorder() {
  g_call_observer = nullptr;
  s_active_recorder = nullptr;
}

void CallRecorder::Observe(const std::string& call) {
  if (s_active_recorder) s_active_recorder->calls_.push_back(call);
}

}  // namespace kamvo::runtime
