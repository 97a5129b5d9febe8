// The public display entry points (win/display.h) and the headless front
// end, Video::kNone, which is simply the absence of a driver: pictures are
// dropped, no input ever arrives, and beeps are only counted.
#include <chrono>
#include <thread>

#include "display_driver.h"

namespace kamvo::platform {
namespace {

// Without a window nothing can end an unlimited wait, so such a wait is
// cut into slices that let the caller look at its other inputs.
constexpr int kHeadlessIdleSliceMs = 10;

struct DisplayState {
  std::unique_ptr<display::DisplayDriver> driver;
  bool mute = false;
  uint64_t beeps = 0;
  WindowIconSource icon = nullptr;
};

DisplayState& State() {
  static DisplayState state;
  return state;
}

}  // namespace

bool OpenDisplay(const DisplaySettings& settings, std::string* error) {
  DisplayState& state = State();
  state.driver.reset();
  state.mute = settings.mute;
  if (settings.video == Video::kNone) return true;
  std::string reason;
  state.driver = display::OpenWindowDriver(settings, state.icon, &reason);
  if (!state.driver) {
    if (error) *error = reason;
    return false;
  }
  return true;
}

void CloseDisplay() { State().driver.reset(); }

void PresentPicture(HWND owner, const uint8_t* pixels, const uint32_t* palette,
                    uint64_t generation) {
  if (auto& driver = State().driver) driver->Present(owner, pixels, palette, generation);
}

void PumpDisplayEvents() {
  if (auto& driver = State().driver) driver->Pump();
}

bool WaitForDisplayEvents(int timeout_ms) {
  if (auto& driver = State().driver) return driver->Wait(timeout_ms);
  int sleep_ms = timeout_ms < 0 ? kHeadlessIdleSliceMs : timeout_ms;
  std::this_thread::sleep_for(std::chrono::milliseconds(sleep_ms));
  return false;
}

void PlayBeep() {
  DisplayState& state = State();
  ++state.beeps;
  if (!state.mute && state.driver) state.driver->Beep();
}

uint64_t BeepCount() { return State().beeps; }

void SetWindowIconSource(WindowIconSource source) { State().icon = source; }

bool ShowMessageDialog(const char* caption, const char* text) {
  DisplayState& state = State();
  return state.driver != nullptr && state.driver->ShowMessage(caption, text);
}

}  // namespace kamvo::platform
