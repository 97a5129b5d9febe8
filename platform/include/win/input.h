// How drivers hand keystrokes to our Windows stand-in. Not a Windows API.
#pragma once
#include "win/types.h"

namespace kamvo::platform {

// A key went down (or repeated) or up. The platform updates its key state
// (GetKeyState) and posts WM_KEYDOWN / WM_KEYUP (WM_SYSKEYDOWN / WM_SYSKEYUP
// while Alt is held) to the focus window, or to the active window when
// nothing has the focus, with the documented lParam: repeat count 1, scan
// code, bit 24 extended, bit 29 Alt, bit 30 previous state, bit 31 transition.
void DeliverKey(UINT virtualKey, UINT scanCode, bool down, bool extended);

// The user asked to close the window that shows the picture.
void DeliverClose(HWND window);

}  // namespace kamvo::platform
