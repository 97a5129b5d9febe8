// The program's entry (WinMain, declared in win/system.h) and what it
// shares with the window services.
#pragma once
#include "win/types.h"

extern "C" {

// The keyboard hook's handle: written once by WinMain, passed on by
// HookKeyMsg with every keystroke it forwards, used again at shutdown.
extern HHOOK hhook;

// Writes the executable's file name without its last extension.
void GetAppName(HINSTANCE instance, LPSTR dest);

}  // extern "C"
