// Thread hooks (only WH_KEYBOARD on the calling thread).
#pragma once
#include "win/types.h"

extern "C" {

#define WH_KEYBOARD 2

#define HC_ACTION 0
#define HC_NOREMOVE 3

HHOOK WINAPI SetWindowsHookExA(int type, HOOKPROC proc, HINSTANCE module,
                               DWORD threadId);
BOOL WINAPI UnhookWindowsHookEx(HHOOK hook);
LRESULT WINAPI CallNextHookEx(HHOOK hook, int code, WPARAM wParam,
                              LPARAM lParam);

}  // extern "C"
