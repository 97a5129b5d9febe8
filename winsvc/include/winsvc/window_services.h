// The program's window services: the default form class and its window
// procedure, the dialog keyboard navigation hook and the fatal-error report.
#pragma once
#include "win/fault.h"
#include "win/types.h"

extern "C" {

// Registers "K4R7CLASS", then the runtime's control classes; 1 if both
// succeeded, else 0.
BOOL $PbInitApp(HINSTANCE instance);
BOOL $PbRegisterDefaultFormClass(HINSTANCE instance);

// The window procedure of "K4R7CLASS"; exported by name from the program.
LRESULT $PbMainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The WH_KEYBOARD hook that gives the runtime's forms Tab, Enter and Space.
LRESULT CALLBACK HookKeyMsg(int code, WPARAM virtualKey, LPARAM flags);

// The top-level fault filter: reports module and line, then lets the fault
// take its course.
LONG WINAPI ExceptionHandler(EXCEPTION_POINTERS* info);

}  // extern "C"
