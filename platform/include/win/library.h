// Dynamic libraries of our Windows stand-in, over the dynamic loader.
#pragma once
#include "win/types.h"

extern "C" {

// Loads exactly the file named: a name without '/' is taken relative to
// the working directory, never searched for along the loader's path.
// All symbols resolved at once and kept local to the library.
HMODULE LoadLibraryA(LPCSTR fileName);
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
BOOL FreeLibrary(HMODULE module);

}  // extern "C"
