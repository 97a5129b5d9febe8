// The seam between display.cpp (the public entry points, shared by every
// front end) and the one front end that is open.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "win/display.h"

namespace kamvo::platform::display {

class DisplayDriver {
 public:
  virtual ~DisplayDriver() = default;
  virtual void Present(HWND owner, const uint8_t* pixels,
                       const uint32_t* palette, uint64_t generation) = 0;
  virtual void Pump() = 0;
  virtual bool Wait(int timeout_ms) = 0;
  // Only called when BEEP is not muted; counting is done by the caller.
  virtual void Beep() = 0;
  // A dialog over the window, waiting for the user; false if none can be shown.
  virtual bool ShowMessage(const char* caption, const char* text) {
    (void)caption;
    (void)text;
    return false;
  }
};

// The SDL2 window (sdl_window.cpp), or null with a reason for the user.
std::unique_ptr<DisplayDriver> OpenWindowDriver(const DisplaySettings& settings,
                                                WindowIconSource icon,
                                                std::string* error);

}  // namespace kamvo::platform::display
