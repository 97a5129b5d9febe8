// Zero-terminated ANSI text functions.
#pragma once
#include <cstdarg>

#include "win/types.h"

extern "C" {

LPSTR WINAPI lstrcpyA(LPSTR dest, LPCSTR src);
LPSTR WINAPI lstrcpynA(LPSTR dest, LPCSTR src, int maxCount);
LPSTR WINAPI lstrcatA(LPSTR dest, LPCSTR src);
int WINAPI lstrlenA(LPCSTR text);
int WINAPI lstrcmpA(LPCSTR a, LPCSTR b);
int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b);

// Writes at most 1024 bytes, terminator included; returns the characters
// stored without the terminator. Conversions: c d i u x X s, with flags
// '-' '0' '#', width, precision and the size prefixes l and h.
int wsprintfA(LPSTR buffer, LPCSTR format, ...);
int WINAPI wvsprintfA(LPSTR buffer, LPCSTR format, va_list args);

}  // extern "C"
