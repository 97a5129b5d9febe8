// Physical keys as the window system reports them (SDL scancodes, USB HID
// positions) to the virtual keys and set-1 scan codes that Windows puts in
// its keyboard messages.
#pragma once
#include <cstdint>

namespace kamvo::platform::display {

struct WindowsKey {
  uint8_t virtual_key;  // 0: a key the program has no use for
  uint8_t scan_code;
  bool extended;        // bit 24 of the keystroke flags
  bool operator==(const WindowsKey&) const = default;
};

WindowsKey WindowsKeyForScancode(int sdl_scancode);

// Keys the front end keeps for itself; the program never sees them.
constexpr uint8_t kVkToggleFullscreen = 0x7A;  // F11
constexpr uint8_t kVkSavePicture = 0x7B;       // F12

}  // namespace kamvo::platform::display
