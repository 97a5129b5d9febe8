// Process, module, thread and error-mode services, and the message box.
#pragma once
#include "win/errors.h"
#include "win/types.h"

extern "C" {

#define SEM_FAILCRITICALERRORS 0x0001
#define SEM_NOGPFAULTERRORBOX 0x0002
#define SEM_NOALIGNMENTFAULTEXCEPT 0x0004
#define SEM_NOOPENFILEERRORBOX 0x8000

// MessageBoxA flags and results.
#define MB_OK 0x00000000
#define MB_OKCANCEL 0x00000001
#define MB_YESNO 0x00000004
#define MB_ICONHAND 0x00000010
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONQUESTION 0x00000020
#define MB_ICONEXCLAMATION 0x00000030
#define MB_ICONASTERISK 0x00000040
#define MB_SYSTEMMODAL 0x00001000
#define MB_TASKMODAL 0x00002000
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

#define MAX_PATH 260

UINT WINAPI SetErrorMode(UINT mode);
DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName);
DWORD WINAPI GetCurrentThreadId();
DWORD WINAPI GetLastError();
void WINAPI SetLastError(DWORD error);
LPSTR WINAPI GetCommandLineA();
int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// The program's entry, called once by the process start-up.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine,
                   int showCommand);

}  // extern "C"

namespace kamvo::platform {

// Sets what GetCommandLineA returns (the process start-up calls it).
void SetCommandLine(const char* commandLine);

// Forgets every window, class, hook, queued message, key state and icon, as
// a fresh process would start: for tests that build their own windows.
void ResetWindowingState();

}  // namespace kamvo::platform
