// The window's icon from the program's own resources, with the real
// platform behind it.
#include "program_icon.h"

#include <gtest/gtest.h>  // before Xlib, whose macros (None) clash with it
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <set>
#include <string>

#include "win/display.h"

namespace kamvo::platform {
namespace {

TEST(ProgramIcon, IsTheProgramsOwn32x32Picture) {
  std::vector<uint32_t> argb(32 * 32);
  ASSERT_TRUE(ProgramIconPixels(argb.data(), 32));
  // A set keeps each value once, so its size is the number of different colours.
  std::set<uint32_t> colours(argb.begin(), argb.end());
  EXPECT_GE(colours.size(), 2u) << "a picture, not a blank";
  int opaque = 0;
  for (uint32_t p : argb) opaque += (p >> 24) == 0xFF;
  // More than 512 of the 1024 pixels must have full alpha.
  EXPECT_GT(opaque, 32 * 32 / 2);
  EXPECT_FALSE(ProgramIconPixels(argb.data(), 16)) << "only the size asked for";
}

// Returns the command's standard output, or an empty string if it cannot be started. Collecting
// stops once 65536 bytes have been reached.
std::string OutputOf(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0 && out.size() < 65536) out.append(buf, n);
    pclose(p);
  }
  return out;
}

TEST(ProgramIcon, IsTheIconOfTheRealWindow) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  if (system("command -v xprop >/dev/null") != 0) GTEST_SKIP() << "no xprop (x11-utils)";
  // Set before the window opens and reset at the end, so that later displays in this process do
  // not inherit it.
  SetWindowIconSource(ProgramIconPixels);
  DisplaySettings settings;
  settings.scale = 1;
  settings.mute = true;
  settings.title = "kamvo";
  std::string error;
  ASSERT_TRUE(OpenDisplay(settings, &error)) << error;
  // SDL hands out window IDs from 1, which finds the display's window without a handle from the
  // platform.
  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  SDL_SysWMinfo info;
  // SDL fills in the structure only if the caller has stored its version first.
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
  ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
  PumpDisplayEvents();
  // The format prints the first two 32-bit values of the property, width and height. Single quotes
  // keep the shell from expanding $0 and $1.
  const std::string icon =
      OutputOf("xprop -id " + std::to_string(info.info.x11.window) +
               " -f _NET_WM_ICON 32c ' $0x$1' _NET_WM_ICON 2>&1");
  // Strips the trailing newline before comparing.
  EXPECT_EQ(icon.substr(0, icon.find_last_not_of("\n") + 1), "_NET_WM_ICON(CARDINAL) 32x32");
  CloseDisplay();
  SetWindowIconSource(nullptr);
}

}  // namespace
}  // namespace kamvo::platform
