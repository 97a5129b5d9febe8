// Stands in for the SDL2 window where kamvo was built without SDL2.
#include "display_driver.h"

namespace kamvo::platform::display {

std::unique_ptr<DisplayDriver> OpenWindowDriver(const DisplaySettings&,
                                                WindowIconSource,
                                                std::string* error) {
  *error = "this kamvo was built without SDL2, so it has no window; use --video=none";
  return nullptr;
}

}  // namespace kamvo::platform::display
