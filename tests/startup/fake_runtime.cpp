// A recording stand-in for the runtime calls that WinMain and GetAppName
// make, and the link seams (--wrap) for the platform calls around them.
#include "fake_runtime.h"

#include <cstring>
#include <string>

#include "basic/runtime.h"
#include "startup/main_frame.h"
#include "win/fault.h"
#include "win/hook.h"
#include "win/system.h"

// Defined here because the fake takes the runtime's place; the code under test and the fakes below
// share this one block.
BasData $Pvbasdata;

namespace startup_test {
Record record;
Script script;

// Call this before filling in the script: it puts back the default answers, including a null
// modulePath. The shared block is zeroed so that a value found there after a run was written
// during that run.
void Reset() {
  record.calls.clear();
  script = Script{};
  std::memset(&$Pvbasdata, 0, sizeof $Pvbasdata);
}
}  // namespace startup_test

using startup_test::record;
using startup_test::script;

extern "C" {

// Records the address and not the contents, so a test can compare it with the address of the block
// it expects.
void $PbGetBetData(const void* bet) {
  record.Add("$PbGetBetData", reinterpret_cast<uintptr_t>(bet));
}
void $PbSetCTRL_C() { record.Add("$PbSetCTRL_C"); }
BOOL $PbRegisterCtrlClass(HINSTANCE instance) {
  record.Add("$PbRegisterCtrlClass", reinterpret_cast<uintptr_t>(instance));
  return script.registerCtrlClassResult;
}
BOOL $PbInitInst(HINSTANCE instance, int showCommand, void* status) {
  record.Add("$PbInitInst", reinterpret_cast<uintptr_t>(instance),
             static_cast<uintptr_t>(showCommand));
  auto* bytes = static_cast<uint8_t*>(status);
  std::memset(bytes, 0xEE, 16);  // only bytes 8 and 9 may matter
  // The error is split low byte first: 0x1234 puts 0x34 in byte 8 and 0x12 in byte 9. The filler
  // 0xEE around them shows up in the code if the caller reads other bytes.
  bytes[8] = static_cast<uint8_t>(script.initInstError);
  bytes[9] = static_cast<uint8_t>(script.initInstError >> 8);
  return script.initInstResult;
}
uint32_t $PbCnvBErr(uint32_t error) {
  record.Add("$PbCnvBErr", error);
  // The offset makes a converted code differ from the raw one, so a test can tell whether the
  // conversion was applied before reporting.
  return error + 1000;
}
void $PbIniErr(uint32_t code) { record.Add("$PbIniErr", code); }
void $PbFreeDCBArea() { record.Add("$PbFreeDCBArea"); }
void $PbExecuteOnTerminateProc(int32_t flag) {
  record.Add("$PbExecuteOnTerminateProc", static_cast<uintptr_t>(flag));
}
const char* $PbFileInPath(const char* path) {
  record.Add("$PbFileInPath");
  // Returns a pointer into the caller's path, just after the last slash of either kind, or the
  // path itself if there is none. A path ending in a slash gives an empty name.
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/') name = p + 1;
  return name;
}
void $PbBMAIN() {
  record.Add("$PbBMAIN");
  // The scripted exit code travels through the shared block, as this call returns nothing.
  $Pvbasdata.wExitCode = script.exitCode;
}
LRESULT $PbDefWndProc(HWND, UINT, WPARAM, LPARAM) { return 0; }
HWND $PbGetMain() { return nullptr; }

// The platform calls of WinMain, recorded, then carried out.
UINT __real_SetErrorMode(UINT mode);
// With --wrap the linker sends calls of SetErrorMode here and resolves the __real_ name to the
// platform's function. This works on symbol names, so these functions need C linkage.
UINT __wrap_SetErrorMode(UINT mode) {
  record.Add("SetErrorMode", mode);
  return __real_SetErrorMode(mode);
}
HHOOK __real_SetWindowsHookExA(int, HOOKPROC, HINSTANCE, DWORD);
HHOOK __wrap_SetWindowsHookExA(int type, HOOKPROC proc, HINSTANCE module,
                               DWORD thread) {
  // The thread is stored as 1 or 0 for whether it is the calling thread, because its id differs
  // between runs. Recording comes before the scripted failure, so a failed attempt still appears
  // in the list.
  record.Add("SetWindowsHookExA", static_cast<uintptr_t>(type),
             reinterpret_cast<uintptr_t>(proc), reinterpret_cast<uintptr_t>(module),
             thread == GetCurrentThreadId());
  if (script.hookFails) return nullptr;
  return __real_SetWindowsHookExA(type, proc, module, thread);
}
BOOL __real_UnhookWindowsHookEx(HHOOK);
BOOL __wrap_UnhookWindowsHookEx(HHOOK hook) {
  // The handle is recorded so that a test can check that the hook removed is the one installed.
  record.Add("UnhookWindowsHookEx", reinterpret_cast<uintptr_t>(hook));
  return __real_UnhookWindowsHookEx(hook);
}
LPTOP_LEVEL_EXCEPTION_FILTER __real_SetUnhandledExceptionFilter(
    LPTOP_LEVEL_EXCEPTION_FILTER);
LPTOP_LEVEL_EXCEPTION_FILTER __wrap_SetUnhandledExceptionFilter(
    LPTOP_LEVEL_EXCEPTION_FILTER filter) {
  record.Add("SetUnhandledExceptionFilter", reinterpret_cast<uintptr_t>(filter));
  return __real_SetUnhandledExceptionFilter(filter);
}
DWORD __real_GetModuleFileNameA(HMODULE, LPSTR, DWORD);
DWORD __wrap_GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  record.Add("GetModuleFileNameA", reinterpret_cast<uintptr_t>(module), size);
  if (!script.modulePath) return __real_GetModuleFileNameA(module, buffer, size);
  std::strncpy(buffer, script.modulePath, size - 1);
  // strncpy writes no terminator when the path fills the space. The returned length is that of the
  // possibly shortened text.
  buffer[size - 1] = '\0';
  return static_cast<DWORD>(std::strlen(buffer));
}

}  // extern "C"
