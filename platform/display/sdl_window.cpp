// The desktop window: the picture scaled by whole multiples with sharp
// pixels, the keyboard, the close button, F11 full screen, F12 saving the
// picture, and BEEP. The only file that draws through SDL.
#include <clocale>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <vector>

#include "display_driver.h"
#include "frame_pacer.h"
#include "key_map.h"
#include "letterbox.h"
#include "picture_pixels.h"
#include "screenshot_path.h"
#include "sdl_beep.h"
#include "title_text.h"
#include "win/input.h"

namespace kamvo::platform::display {
namespace {

constexpr int kIconSize = 32;
constexpr int64_t kNoticeUs = 3'000'000;  // "Saved ..." stays this long
constexpr int kFallbackRefreshHz = 60;

int64_t NowUs() {
  return int64_t(SDL_GetPerformanceCounter() * 1'000'000.0 /
                 double(SDL_GetPerformanceFrequency()));
}

class SdlWindow final : public DisplayDriver {
 public:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture,
            std::string title, int64_t frame_us)
      : window_(window), renderer_(renderer), texture_(texture),
        title_(std::move(title)), pacer_(frame_us),
        pixels_(size_t(kPictureWidth) * kPictureHeight), beep_(new SdlBeep) {
    pacer_.RedrawNeeded();  // black until the first picture
  }

  ~SdlWindow() override {
    beep_.reset();
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }

  bool ShowMessage(const char* caption, const char* text) override {
    // The dialog draws its UTF-8 text through the C library's locale: in
    // the "C" locale Japanese would come out as stray Latin letters.
    const char* previous = setlocale(LC_CTYPE, nullptr);
    std::string saved = previous ? previous : "C";
    if (!setlocale(LC_CTYPE, "C.UTF-8")) setlocale(LC_CTYPE, "");
    bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, window_) == 0;
    setlocale(LC_CTYPE, saved.c_str());
    return shown;
  }

  void Present(HWND owner, const uint8_t* pixels, const uint32_t* palette,
               uint64_t generation) override {
    owner_ = owner;
    if (!have_picture_ || generation != generation_) {
      std::memcpy(pixels_.data(), pixels, pixels_.size());
      std::copy(palette, palette + kPaletteSize, palette_.begin());
      generation_ = generation;
      have_picture_ = true;
      texture_stale_ = true;
      pacer_.PictureChanged();
    }
    Tick(NowUs());
  }

  void Pump() override {
    PollAll();
    Tick(NowUs());
  }

  bool Wait(int timeout_ms) override {
    bool delivered = PollAll();
    int64_t now = NowUs();
    Tick(now);
    const int64_t deadline = timeout_ms < 0 ? -1 : now + int64_t(timeout_ms) * 1000;
    while (!delivered && (deadline < 0 || now < deadline)) {
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, WaitMs(now, deadline))) {
        delivered = Handle(event);
        delivered |= PollAll();
      }
      now = NowUs();
      Tick(now);
    }
    return delivered;
  }

  void Beep() override { beep_->Play(); }

 private:
  // Drains SDL's queue; true when a keystroke or close went to the platform.
  bool PollAll() {
    bool delivered = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) delivered |= Handle(event);
    return delivered;
  }

  bool Handle(const SDL_Event& event) {
    bool after_close = close_delivered_;
    close_delivered_ = false;
    switch (event.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        return HandleKey(event.key);
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            DeliverClose(owner_);
            close_delivered_ = true;
            return true;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESTORED:
            pacer_.RedrawNeeded();
            break;
        }
        return false;
      case SDL_QUIT:
        // Closing the only window also posts SDL_QUIT: one close, one
        // WM_CLOSE. A quit of its own (a desktop's "quit" command) closes too.
        if (after_close) return false;
        DeliverClose(owner_);
        return true;
    }
    return false;
  }

  bool HandleKey(const SDL_KeyboardEvent& key) {
    WindowsKey win = WindowsKeyForScancode(key.keysym.scancode);
    if (win.virtual_key == 0) return false;
    bool down = key.state == SDL_PRESSED;
    if (win.virtual_key == kVkToggleFullscreen) {
      if (down && !key.repeat) ToggleFullscreen();
      return false;
    }
    if (win.virtual_key == kVkSavePicture) {
      if (down && !key.repeat) SavePicture();
      return false;
    }
    // A held key repeats as further key-downs, as Windows reports it.
    DeliverKey(win.virtual_key, win.scan_code, down, win.extended);
    pacer_.InputDelivered();
    return true;
  }

  void ToggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    pacer_.RedrawNeeded();
  }

  void SavePicture() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    std::string path =
        NewScreenshotPath(PicturesDirectory(ProcessPicturesEnvironment()), local);
    if (WritePicturePng(path, pixels_.data(), palette_.data()))
      ShowNotice("Saved " + path);
    else
      ShowNotice("Could not save " + path + ": " + std::strerror(errno));
  }

  void ShowNotice(const std::string& text) {
    SDL_SetWindowTitle(window_, text.c_str());
    notice_until_us_ = NowUs() + kNoticeUs;
  }

  // Everything that falls due with time: the next frame, the title's return.
  void Tick(int64_t now) {
    if (notice_until_us_ >= 0 && now >= notice_until_us_) {
      SDL_SetWindowTitle(window_, title_.c_str());
      notice_until_us_ = -1;
    }
    if (pacer_.DrawDue(now)) Draw(now);
  }

  // How long SDL may sleep: until the deadline, the next frame that has
  // something to show, or the title's return, whichever comes first.
  int WaitMs(int64_t now, int64_t deadline) const {
    int64_t us = deadline < 0 ? INT64_MAX : deadline - now;
    int64_t frame = pacer_.UsUntilDue(now);
    if (frame >= 0) us = std::min(us, frame);
    if (notice_until_us_ >= 0) us = std::min(us, std::max<int64_t>(notice_until_us_ - now, 0));
    if (us == INT64_MAX) return -1;
    return int(std::min<int64_t>((us + 999) / 1000, INT_MAX));
  }

  void Draw(int64_t now) {
    if (texture_stale_) {
      void* out;
      int pitch;
      if (SDL_LockTexture(texture_, nullptr, &out, &pitch) == 0) {
        PictureToArgb(pixels_.data(), palette_.data(), out, size_t(pitch));
        SDL_UnlockTexture(texture_);
        texture_stale_ = false;
      }
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (have_picture_) {
      // Real pixels, not window points, so a high-density display is sharp.
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(renderer_, &w, &h);
      PictureRect r = FitPicture(w, h);
      SDL_Rect dst{r.x, r.y, r.w, r.h};
      SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
    pacer_.Drawn(now);
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  std::string title_;  // UTF-8
  FramePacer pacer_;
  HWND owner_ = nullptr;
  std::vector<uint8_t> pixels_;
  std::array<uint32_t, kPaletteSize> palette_{};
  uint64_t generation_ = 0;
  bool have_picture_ = false;
  bool texture_stale_ = false;
  bool close_delivered_ = false;
  int64_t notice_until_us_ = -1;
  std::unique_ptr<SdlBeep> beep_;
};

void SetIcon(SDL_Window* window, WindowIconSource icon) {
  if (!icon) return;
  std::vector<uint32_t> argb(kIconSize * kIconSize);
  if (!icon(argb.data(), kIconSize)) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      argb.data(), kIconSize, kIconSize, 32, kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

int64_t FrameUs(SDL_Window* window) {
  SDL_DisplayMode mode{};
  int index = SDL_GetWindowDisplayIndex(window);
  int hz = kFallbackRefreshHz;
  if (index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0)
    hz = mode.refresh_rate;
  return 1'000'000 / hz;
}

std::unique_ptr<DisplayDriver> Fail(std::string* error, const std::string& what) {
  *error = what + " (" + SDL_GetError() + ")";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
  return nullptr;
}

}  // namespace

std::unique_ptr<DisplayDriver> OpenWindowDriver(const DisplaySettings& settings,
                                                WindowIconSource icon,
                                                std::string* error) {
  // Ctrl+C and kill keep their ordinary course instead of becoming a close.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return Fail(error, "no display available for a window");

  SDL_Rect usable{0, 0, kPictureWidth, kPictureHeight};
  SDL_GetDisplayUsableBounds(0, &usable);
  int scale = FirstScale(settings.scale, usable.w, usable.h);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::string title = TitleToUtf8(settings.title);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, kPictureWidth * scale,
                                        kPictureHeight * scale, flags);
  if (!window) return Fail(error, "cannot open the window");
  SetIcon(window, icon);

  // No vsync: the runtime draws from its own thread between statements,
  // and a present that waits for the display would slow the drill's
  // timing loops. The frame pacer keeps to one draw per display frame.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    SDL_DestroyWindow(window);
    return Fail(error, "cannot draw into the window");
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING,
                                           kPictureWidth, kPictureHeight);
  if (!texture) {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return Fail(error, "cannot draw into the window");
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  // Keys arrive as keystrokes; the platform makes the characters itself.
  SDL_StopTextInput();
  return std::make_unique<SdlWindow>(window, renderer, texture, std::move(title),
                                     FrameUs(window));
}

}  // namespace kamvo::platform::display
