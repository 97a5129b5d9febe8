// Stand-ins for the display driver's event functions, for programs that
// link no driver (unit tests, tools). A linked driver's definitions take
// their place. Without a driver no event ever comes, so a wait is a sleep.
#include <time.h>

#include "win/display.h"

namespace kamvo::platform {

__attribute__((weak)) void PumpDisplayEvents() {}

__attribute__((weak)) bool WaitForDisplayEvents(int timeout_ms) {
  timespec ts{timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
  nanosleep(&ts, nullptr);
  return false;
}

__attribute__((weak)) bool ShowMessageDialog(const char*, const char*) {
  return false;
}

}  // namespace kamvo::platform
