// The keyboard hook's handle, apart from WinMain so that the hook can be
// linked and tested without the whole start-up.
#include "startup/winmain.h"

HHOOK hhook = nullptr;  // C linkage from the declaration in winmain.h
