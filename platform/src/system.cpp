// Process, module and thread services, and the error mode.
//
// | Function            | Status                                           |
// |---------------------|--------------------------------------------------|
// | SetErrorMode        | kept and returned; nothing here shows such boxes |
// | GetModuleFileNameA  | the executable only (null or its own handle);    |
// |                     | cut as documented since Windows Vista            |
// | GetModuleHandleA    | null only: the executable's load address         |
// | GetCurrentThreadId  | full (the kernel's thread id)                    |
// | GetCommandLineA     | full: the line the process start-up rebuilt      |
// | Get/SetLastError    | full (state.cpp)                                 |
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform_state.h"
#include "win/system.h"

// The first byte of the executable image, from the linker.
extern "C" char __executable_start;

namespace {
UINT errorMode = 0;
std::string commandLine;
}  // namespace

namespace kamvo::platform {
void SetCommandLine(const char* line) { commandLine = line ? line : ""; }
}  // namespace kamvo::platform

using namespace kamvo::platform::internal;

// Sets the process error mode; the previous one.
extern "C" UINT WINAPI SetErrorMode(UINT mode) {
  UINT previous = errorMode;
  errorMode = mode;
  return previous;
}

// The executable's handle (its load address) for null; null for any name.
extern "C" HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName) {
  if (moduleName) {
    SetLastErrorCode(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<HMODULE>(&__executable_start);
}

// The executable's full path. A buffer that is too small gets the first
// size-1 characters and a terminator; the result is then size, with
// ERROR_INSUFFICIENT_BUFFER. Otherwise the length without the terminator.
extern "C" DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR buffer,
                                           DWORD size) {
  if (module && module != GetModuleHandleA(nullptr)) {
    SetLastErrorCode(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n < 0) {
    SetLastErrorCode(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  if (!buffer || size == 0) {
    SetLastErrorCode(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  DWORD len = static_cast<DWORD>(n);
  if (len >= size) {
    std::memcpy(buffer, path, size - 1);
    buffer[size - 1] = '\0';
    SetLastErrorCode(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::memcpy(buffer, path, len);
  buffer[len] = '\0';
  SetLastErrorCode(ERROR_SUCCESS);
  return len;
}

// The kernel's identifier of the calling thread.
extern "C" DWORD WINAPI GetCurrentThreadId() {
  return static_cast<DWORD>(syscall(SYS_gettid));
}

// The process's whole command line, program name first.
extern "C" LPSTR WINAPI GetCommandLineA() { return commandLine.data(); }
