// Keys typed on the X server's keyboard (XTest), through SDL's own keyboard
// detection, to the platform. Runs where there is a display.
#include <gtest/gtest.h>  // before Xlib, whose macros (None) clash with it
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "fake_input.h"
#include "win/display.h"

namespace kamvo::platform {
namespace {

TEST(SdlWindowRealKeys, ArriveAsWindowsKeystrokes) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  char shots[] = "/tmp/kamvo-keys-XXXXXX";  // where F12's picture goes
  ASSERT_NE(mkdtemp(shots), nullptr);
  // Set before any key is typed, so that the picture F12 triggers lands in the temporary
  // directory.
  setenv("XDG_PICTURES_DIR", shots, 1);
  DisplaySettings settings;
  settings.scale = 1;
  settings.mute = true;
  settings.title = "kamvo";
  std::string error;
  ASSERT_TRUE(OpenDisplay(settings, &error)) << error;
  SDL_Window* window = SDL_GetWindowFromID(1);
  ASSERT_NE(window, nullptr);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
  ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
  // This is SDL's own connection, so the requests below travel on the one the window already uses.
  Display* x = info.info.x11.display;
  int event_base, error_base, major, minor;
  if (!XTestQueryExtension(x, &event_base, &error_base, &major, &minor)) {
    CloseDisplay();
    // Nothing has been written yet, so the empty directory can go with a plain rmdir.
    rmdir(shots);
    GTEST_SKIP() << "the X server has no XTest";
  }
  for (int i = 0; i < 20; ++i) WaitForDisplayEvents(10);  // mapped and exposed
  // A bare X server may have no window manager to assign focus, and typed keys go to the focused
  // window.
  XSetInputFocus(x, info.info.x11.window, RevertToParent, CurrentTime);
  XSync(x, False);
  for (int i = 0; i < 5; ++i) WaitForDisplayEvents(10);
  // Drops whatever arrived during setup, so the counts below cover typed keys only.
  test::ClearDelivered();

  // F12 comes before Return on purpose: when Return arrives, F12 has already been handled and not
  // merely delayed.
  const KeySym typed[] = {XK_2, XK_KP_5, XK_minus, XK_period, XK_KP_Subtract, XK_KP_Enter,
                          XK_BackSpace, XK_F12, XK_Return};
  for (KeySym sym : typed) {
    // Only the physical key is used, with no modifier pressed. XK_KP_5 is therefore expected as
    // keypad digit 0x65 without Num Lock being typed.
    KeyCode code = XKeysymToKeycode(x, sym);
    ASSERT_NE(code, 0) << XKeysymToString(sym);
    XTestFakeKeyEvent(x, code, True, CurrentTime);
    XTestFakeKeyEvent(x, code, False, CurrentTime);
  }
  // Sends the queued key events and waits until the server has processed them.
  XSync(x, False);
  // Eight delivered keys, down and up, make 16 entries. The loop gives up after 100 waits of 10
  // ms, about a second, so a lost key fails the test instead of hanging it.
  for (int i = 0; i < 100 && test::DeliveredKeys().size() < 16; ++i) WaitForDisplayEvents(10);

  // Downs are compared in order; the ups are covered by the total count.
  std::vector<test::DeliveredKey> downs;
  for (const auto& k : test::DeliveredKeys())
    if (k.down) downs.push_back(k);
  const std::vector<test::DeliveredKey> expected = {
      {'2', 0x03, true, false},  {0x65, 0x4C, true, false}, {0xBD, 0x0C, true, false},
      {0xBE, 0x34, true, false}, {0x6D, 0x4A, true, false}, {0x0D, 0x1C, true, true},
      {0x08, 0x0E, true, false}, {0x0D, 0x1C, true, false},  // F12 stays with the window
  };
  EXPECT_EQ(downs, expected);
  EXPECT_EQ(test::DeliveredKeys().size(), 2 * expected.size()) << "each key also goes up";
  CloseDisplay();
  unsetenv("XDG_PICTURES_DIR");
  std::system((std::string("rm -rf '") + shots + "'").c_str());
}

}  // namespace
}  // namespace kamvo::platform
