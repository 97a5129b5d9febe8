// Thread keyboard hooks.
//
// | Function            | Status                                           |
// |---------------------|--------------------------------------------------|
// | SetWindowsHookExA   | WH_KEYBOARD on the calling thread only; a new    |
// |                     | hook goes to the head of the chain               |
// | UnhookWindowsHookEx | full, also from inside a hook                    |
// | CallNextHookEx      | full: as on Windows NT, the handle is ignored    |
// |                     | and the chain continues after the running hook   |
//
// The chain is called with HC_ACTION when a keyboard message is taken off
// the queue and with HC_NOREMOVE when one is only looked at (message.cpp);
// a non-zero result discards the keystroke.
#include "platform_state.h"
#include "win/hook.h"
#include "win/system.h"

namespace kamvo::platform::internal {
namespace {

using HookIter = std::list<Hook>::iterator;

// The position of the hook now running; null outside any hook.
thread_local HookIter* runningHook = nullptr;

LRESULT CallFrom(HookIter it, int code, WPARAM wParam, LPARAM lParam) {
  State& s = state();
  while (it != s.keyboardHooks.end() && !it->live) ++it;
  if (it == s.keyboardHooks.end()) return 0;
  HookIter* saved = runningHook;
  HookIter current = it;
  runningHook = &current;
  ++s.hookCallDepth;
  LRESULT result = it->proc(code, wParam, lParam);
  --s.hookCallDepth;
  runningHook = saved;
  // Removal during a chain call only marks the hook; the list shrinks once
  // no chain call holds a position in it.
  if (s.hookCallDepth == 0)
    s.keyboardHooks.remove_if([](const Hook& h) { return !h.live; });
  return result;
}

}  // namespace

bool CallKeyboardHooks(int code, WPARAM virtualKey, LPARAM flags) {
  State& s = state();
  return CallFrom(s.keyboardHooks.begin(), code, virtualKey, flags) != 0;
}

}  // namespace kamvo::platform::internal

using namespace kamvo::platform::internal;

// Installs a keyboard hook for the calling thread; null for any other kind
// of hook, a global hook or another thread.
extern "C" HHOOK WINAPI SetWindowsHookExA(int type, HOOKPROC proc,
                                          HINSTANCE module, DWORD threadId) {
  if (type != WH_KEYBOARD || !proc) {
    SetLastErrorCode(ERROR_INVALID_HOOK_FILTER);
    return nullptr;
  }
  if (threadId == 0 && !module) {
    SetLastErrorCode(ERROR_HOOK_NEEDS_HMOD);
    return nullptr;
  }
  if (threadId != GetCurrentThreadId()) {
    SetLastErrorCode(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  State& s = state();
  HHOOK handle = reinterpret_cast<HHOOK>(0x20000 + 4 * s.nextHookSerial++);
  s.keyboardHooks.push_front(Hook{handle, proc, true});
  return handle;
}

// Removes a hook from its chain.
extern "C" BOOL WINAPI UnhookWindowsHookEx(HHOOK hook) {
  State& s = state();
  for (auto it = s.keyboardHooks.begin(); it != s.keyboardHooks.end(); ++it) {
    if (it->handle != hook || !it->live) continue;
    it->live = false;
    if (s.hookCallDepth == 0) s.keyboardHooks.erase(it);
    return TRUE;
  }
  SetLastErrorCode(ERROR_INVALID_HOOK_HANDLE);
  return FALSE;
}

// Passes the hook call to the next hook in the chain; 0 at its end.
extern "C" LRESULT WINAPI CallNextHookEx(HHOOK, int code, WPARAM wParam,
                                         LPARAM lParam) {
  if (!runningHook) return 0;
  HookIter next = *runningHook;
  ++next;
  return CallFrom(next, code, wParam, lParam);
}
