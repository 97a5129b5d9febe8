// The program's own icon "K4R7DFLT" as the window's icon, from the
// resources compiled into the executable. Hand it to SetWindowIconSource
// (win/display.h) before OpenDisplay.
#pragma once
#include <cstdint>

namespace kamvo::platform {

bool ProgramIconPixels(uint32_t* argb, int size);

}  // namespace kamvo::platform
