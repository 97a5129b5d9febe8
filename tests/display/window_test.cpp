// The real SDL window. Runs where there is a display (for example under
// xvfb-run); skipped elsewhere.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fake_input.h"
#include "png_reader.h"
#include "test_picture.h"
#include "win/display.h"

namespace kamvo::platform {
namespace {

// An arbitrary non-null handle; the tests only pass it in and compare it with what is delivered.
const HWND kOwner = reinterpret_cast<HWND>(0x4711);

// SDL numbers windows from 1 after each start of its video part.
SDL_Window* TheWindow() {
  // OpenDisplay hands back no window, so this probes the low IDs and takes the first that exists.
  for (Uint32 id = 1; id < 32; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// Queues a key event as SDL would. Only the scancode is filled in and the keycode stays 0, so the
// keys the tests expect have to be derived from the scancode.
void PushKey(SDL_Scancode code, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.scancode = code;
  e.key.windowID = SDL_GetWindowID(TheWindow());
  SDL_PushEvent(&e);
}

// Opens a muted window at scale 2 for each test. GoogleTest runs TearDown even when SetUp skipped
// or failed, and one test closes the display itself, so CloseDisplay has to cope with nothing
// being open.
class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    DisplaySettings settings;
    settings.video = Video::kWindow;
    settings.scale = 2;
    settings.mute = true;
    settings.title = "\x8e\x5a\x90\x94 kamvo";  // 算数 kamvo, as the program names itself
    std::string error;
    ASSERT_TRUE(OpenDisplay(settings, &error)) << error;
    window_ = TheWindow();
    ASSERT_NE(window_, nullptr);
    // The record of delivered keys and closes lies outside the fixture, so what an earlier test
    // left there must be dropped.
    test::ClearDelivered();
  }
  void TearDown() override { CloseDisplay(); }

  void Present(uint64_t generation) {
    PresentPicture(kOwner, pixels_.data(), palette_.data(), generation);
  }

  SDL_Window* window_ = nullptr;
  // PresentPicture gets bare pointers into these two members, which live until after TearDown has
  // closed the display.
  const std::vector<uint8_t> pixels_ = test::PatternPicture();
  const std::array<uint32_t, 16> palette_ = test::DistinctPalette();
};

TEST_F(SdlWindow, OpensResizableWithItsTitleAtTheRequestedScale) {
  EXPECT_STREQ(SDL_GetWindowTitle(window_), "\xe7\xae\x97\xe6\x95\xb0 kamvo");
  int w, h;
  SDL_GetWindowSize(window_, &w, &h);
  // The picture is 640 by 400, so scale 2 gives 1280 by 800.
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 800);
  EXPECT_TRUE(SDL_GetWindowFlags(window_) & SDL_WINDOW_RESIZABLE);
  // The value 0 selects nearest-pixel scaling in SDL; smoothing would blur the edges between
  // picture pixels.
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY), "0");
}

TEST_F(SdlWindow, HandsKeysToThePlatformButKeepsF11AndF12) {
  const char* dir = getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp";
  setenv("XDG_PICTURES_DIR", dir, 1);  // F12 saves somewhere harmless
  Present(1);
  PushKey(SDL_SCANCODE_KP_5, true);
  PushKey(SDL_SCANCODE_KP_5, true, /*repeat=*/true);
  PushKey(SDL_SCANCODE_KP_5, false);
  PushKey(SDL_SCANCODE_F12, true);
  PushKey(SDL_SCANCODE_F12, false);
  PushKey(SDL_SCANCODE_KP_ENTER, true);
  // Caps Lock is pushed but is absent from the expected list: a key without a counterpart there
  // must not be delivered.
  PushKey(SDL_SCANCODE_CAPSLOCK, true);
  PumpDisplayEvents();
  // F11 is not pushed here, but both F12 events are, and neither may show up. The two Enter keys
  // share 0x0D and scan code 0x1C, so the last flag is what sets the keypad one apart.
  const std::vector<test::DeliveredKey> expected = {
      {0x65, 0x4C, true, false},  // keypad 5
      {0x65, 0x4C, true, false},  // ... held: down again
      {0x65, 0x4C, false, false},
      {0x0D, 0x1C, true, true},   // keypad Enter
  };
  EXPECT_EQ(test::DeliveredKeys(), expected);
  std::string title = SDL_GetWindowTitle(window_);
  // The path starts after the six characters of "Saved ", so the picture this test caused can be
  // removed again.
  if (title.rfind("Saved ", 0) == 0) std::remove(title.substr(6).c_str());
  unsetenv("XDG_PICTURES_DIR");
}

TEST_F(SdlWindow, F12SavesTheLatestPictureAndSaysWhereInTheTitle) {
  char tmpl[] = "/tmp/kamvo-shots-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  setenv("XDG_PICTURES_DIR", dir.c_str(), 1);
  Present(7);
  PushKey(SDL_SCANCODE_F12, true);
  // The key is handled during this call, so the variable naming the folder has to stay set until
  // it returns.
  PumpDisplayEvents();
  unsetenv("XDG_PICTURES_DIR");

  const std::string title = SDL_GetWindowTitle(window_);
  const std::string prefix = "Saved " + dir + "/kamvo-";
  ASSERT_EQ(title.substr(0, prefix.size()), prefix);
  const std::string path = title.substr(6);
  test::RgbImage image;
  ASSERT_TRUE(test::ReadPng(path, &image)) << path;
  // The window is 1280 by 800 here, yet the saved file has the picture's own size: it is made from
  // the presented pixels, not from the scaled window.
  EXPECT_EQ(image.width, kPictureWidth);
  EXPECT_EQ(image.height, kPictureHeight);
  EXPECT_EQ(test::PixelsDifferingFrom(image, pixels_, palette_.data()), 0);
  std::system(("rm -rf '" + dir + "'").c_str());
}

TEST_F(SdlWindow, ClosingTheWindowIsOneCloseToTheOwner) {
  Present(1);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  e.window.windowID = SDL_GetWindowID(window_);
  SDL_PushEvent(&e);
  SDL_Event quit{};
  quit.type = SDL_QUIT;  // SDL's own echo of closing the last window
  // Both events are queued before pumping, so a second close caused by the quit event would appear
  // in the list below.
  SDL_PushEvent(&quit);
  PumpDisplayEvents();
  EXPECT_EQ(test::DeliveredCloses(), std::vector<HWND>{kOwner});
}

TEST_F(SdlWindow, WaitComesBackWithTheKeyThatArrives) {
  Present(1);
  // With nothing queued a zero timeout returns false, which shows that the true below is due to
  // the pushed key.
  EXPECT_FALSE(WaitForDisplayEvents(0));
  PushKey(SDL_SCANCODE_7, true);
  EXPECT_TRUE(WaitForDisplayEvents(5000));
  // An assertion that stops the test, since the next line reads element 0.
  ASSERT_EQ(test::DeliveredKeys().size(), 1u);
  EXPECT_EQ(test::DeliveredKeys()[0].virtual_key, UINT('7'));
}

TEST_F(SdlWindow, MutedBeepIsCountedWithoutOpeningSound) {
  // The count runs on across tests in this process, so only the difference means anything.
  const uint64_t before = BeepCount();
  PlayBeep();
  PlayBeep();
  EXPECT_EQ(BeepCount() - before, 2u);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(SdlWindowSound, BeepOpensTheSoundDeviceOnlyWhenNotMuted) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // a sound device every machine has
  DisplaySettings settings;
  // mute is left at its default, which has to be off for the beep below to open the device.
  settings.scale = 1;
  settings.title = "kamvo";
  std::string error;
  ASSERT_TRUE(OpenDisplay(settings, &error)) << error;
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "not before the first beep";
  PlayBeep();
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  CloseDisplay();
  // Closing must shut down sound as well as video, so all subsystems are checked.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

TEST_F(SdlWindow, ClosingLeavesSdlStopped) {
  CloseDisplay();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// Calls the display functions in turn with video switched off. It needs no DISPLAY check, because
// SDL must stay unstarted throughout.
TEST(HeadlessDisplay, NeverStartsSdl) {
  DisplaySettings settings;
  settings.video = Video::kNone;
  std::string error;
  ASSERT_TRUE(OpenDisplay(settings, &error));
  const auto pixels = test::PatternPicture();
  const auto palette = test::DistinctPalette();
  PresentPicture(kOwner, pixels.data(), palette.data(), 1);
  PumpDisplayEvents();
  PlayBeep();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
  CloseDisplay();
}

TEST(WindowWithoutDisplay, FailsWithAReason) {
  // Copied into a string because the pointer from getenv need not survive unsetenv. DISPLAY is put
  // back at the end for the tests that follow.
  std::string saved = getenv("DISPLAY") ? getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);  // no fallback to a console driver
  DisplaySettings settings;
  settings.video = Video::kWindow;
  std::string error;
  EXPECT_FALSE(OpenDisplay(settings, &error));
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  unsetenv("SDL_VIDEODRIVER");
  if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
}  // namespace kamvo::platform

namespace kamvo::platform {
namespace {

// What the window shows, read back from the renderer. The software
// renderer keeps its picture after presenting, so it can be read exactly.
std::vector<uint32_t> ShownPixels(SDL_Window* window, int* w, int* h) {
  // Borrows the renderer that OpenDisplay made for this window. The row pitch passed below is in
  // bytes, four for each pixel.
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  SDL_GetRendererOutputSize(renderer, w, h);
  std::vector<uint32_t> shown(size_t(*w) * size_t(*h));
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), *w * 4);
  return shown;
}

TEST(SdlWindowPicture, ShowsEveryPixelAsASharpSquareInsideBlackBars) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  // SDL reads this when the renderer is created, so it must be set before OpenDisplay and can be
  // cleared straight after.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  DisplaySettings settings;
  settings.scale = 2;
  settings.mute = true;
  settings.title = "kamvo";
  std::string error;
  ASSERT_TRUE(OpenDisplay(settings, &error)) << error;
  unsetenv("SDL_RENDER_DRIVER");
  SDL_Window* window = TheWindow();
  const auto pixels = test::PatternPicture();
  const auto palette = test::DistinctPalette();

  // The scale is the largest whole number that fits both ways, and the rest is split evenly. For
  // 1500 by 1000, 1500/640 and 1000/400 both round down to 2, so the picture takes 1280 by 800 and
  // leaves bars of 110 and 100.
  struct Case {
    int window_w, window_h, scale, left, top;
  } const cases[] = {{1280, 800, 2, 0, 0}, {1500, 1000, 2, 110, 100}, {1920, 1200, 3, 0, 0}};
  uint64_t generation = 1;
  for (const Case& c : cases) {
    SDL_SetWindowSize(window, c.window_w, c.window_h);
    // Resizing is asynchronous, so events are pumped for up to about five seconds. If the size
    // never arrives, the assertions after the readback report it.
    for (int i = 0; i < 500; ++i) {  // until the X server has resized it
      WaitForDisplayEvents(10);
      int w, h;
      SDL_GetRendererOutputSize(SDL_GetRenderer(window), &w, &h);
      if (w == c.window_w && h == c.window_h) break;
    }
    PresentPicture(kOwner, pixels.data(), palette.data(), generation++);
    int w, h;
    const auto shown = ShownPixels(window, &w, &h);
    ASSERT_EQ(w, c.window_w);
    ASSERT_EQ(h, c.window_h);
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Division rounds toward zero, so just left of the picture, at x = 109 with left = 110, px
        // is also 0. That is why the test for inside compares x and y with the edges as well.
        int px = (x - c.left) / c.scale, py = (y - c.top) / c.scale;
        bool inside = x >= c.left && y >= c.top && px < kPictureWidth && py < kPictureHeight;
        uint32_t want = inside ? palette[pixels[size_t(py) * kPictureWidth + px]] : 0;
        // The mask drops alpha, which the palette entries leave at 0. No palette colour is black,
        // so a picture pixel straying into a bar is counted as wrong.
        wrong += (shown[size_t(y) * w + x] & 0xFFFFFF) != want;
      }
    EXPECT_EQ(wrong, 0) << c.window_w << "x" << c.window_h;
  }
  CloseDisplay();
}

}  // namespace
}  // namespace kamvo::platform
