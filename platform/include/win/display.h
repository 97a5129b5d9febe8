// The display, keyboard and sound drivers below our Windows stand-in.
//
// Not a Windows API: the seam between the platform and its front ends
// (a desktop window through SDL2, or none at all). The runtime hands the
// driver its picture; the driver turns the user's keys into keyboard
// messages in the thread's queue (through win/input.h) and a close of the
// window into WM_CLOSE to the window that owns the picture.
#pragma once
#include <cstdint>
#include <string>

#include "win/types.h"

namespace kamvo::platform {

enum class Video { kNone, kWindow };

struct DisplaySettings {
  Video video = Video::kWindow;
  bool fullscreen = false;
  int scale = 0;       // 0: the largest whole multiple that fits
  bool mute = false;   // BEEP silent
  std::string title;   // window title (the application name), Shift-JIS
};

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 400;

// Opens the driver. False, with a reason for the user, when it cannot
// (for example no display for Video::kWindow).
bool OpenDisplay(const DisplaySettings& settings, std::string* error);
void CloseDisplay();

// A new picture: 640x400 palette indices and 16 colours 0x00RRGGBB.
// `generation` changes whenever the picture does; the driver copies it and
// shows it at the next display frame (at most once per frame; at once
// after input). `owner` receives WM_CLOSE when the user closes the window.
void PresentPicture(HWND owner, const uint8_t* pixels, const uint32_t* palette,
                    uint64_t generation);

// Moves the driver's pending events (keys, close) into the message queue.
// Never blocks.
void PumpDisplayEvents();

// Blocks until the driver has an event or timeout_ms has passed, then pumps.
// Returns true when an event arrived. A negative timeout waits without
// limit where there is a window; without one (Video::kNone) nothing can
// arrive, so it sleeps a short slice and returns false.
bool WaitForDisplayEvents(int timeout_ms);

// Shows a message in a dialog over the window and waits until the user
// dismisses it. False, showing nothing, where there is no window. Texts
// are UTF-8.
bool ShowMessageDialog(const char* caption, const char* text);

// A short tone where there is sound output; counted either way.
void PlayBeep();
uint64_t BeepCount();

// Where the window's icon comes from: fills size*size pixels 0xAARRGGBB,
// top row first, and returns true; false leaves the window without an icon.
// Set before OpenDisplay (the program's own icon "K4R7DFLT", 32x32).
using WindowIconSource = bool (*)(uint32_t* argb, int size);
void SetWindowIconSource(WindowIconSource source);

// Saves a picture as a 640x400 PNG. False (errno kept) on failure.
bool WritePicturePng(const std::string& path, const uint8_t* pixels,
                     const uint32_t* palette);

}  // namespace kamvo::platform
