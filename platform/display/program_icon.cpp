/*
 * Copies the module's icon into the caller's buffer, or fails if it cannot be loaded.
 */
#include "program_icon.h"

#include <algorithm>
#include <vector>

#include "win/resource.h"
#include "win/system.h"

namespace kamvo::platform {

bool ProgramIconPixels(uint32_t* argb, int size) {
  HICON icon = LoadIconA(GetModuleHandleA(nullptr), "K4R7DFLT");
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  if (!icon || !GetIconPixels(icon, &pixels, &width, &height)) return false;
  // There is no scaling: for size 32, only a 32x32 icon with 1024 pixels passes.
  if (width != size || height != size || pixels.size() != size_t(size) * size)
    return false;
  std::copy(pixels.begin(), pixels.end(), argb);
  return true;
}

}  // namespace kamvo::platform
