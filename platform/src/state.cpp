// The state object's single instance, its reset, and the last-error code.
#include "platform_state.h"
#include "win/system.h"

namespace kamvo::platform::internal {
namespace {
thread_local DWORD lastError = 0;
}

State& state() {
  // Built on first use and never destroyed: window procedures and hooks may
  // still run while static destructors do at exit.
  static State* s = new State;
  return *s;
}

void SetLastErrorCode(DWORD error) { lastError = error; }

}  // namespace kamvo::platform::internal

using namespace kamvo::platform::internal;

// The calling thread's last error code.
extern "C" DWORD WINAPI GetLastError() { return lastError; }

// Sets the calling thread's last error code.
extern "C" void WINAPI SetLastError(DWORD error) { lastError = error; }

namespace kamvo::platform {

void ResetWindowingState() {
  State& s = state();
  s.windows.clear();
  s.topLevel.clear();
  s.posted.clear();
  s.input.clear();
  s.quitPending = false;
  s.quitCode = 0;
  s.focus = s.active = s.capture = nullptr;
  for (auto& k : s.asyncKeys) k = 0;
  for (auto& k : s.threadKeys) k = 0;
  s.keyboardHooks.clear();
  s.hookCallDepth = 0;
  ResetClasses();
  ResetIcons();
}

}  // namespace kamvo::platform
