// Run under a display (xvfb-run -a) for the window's numbers; without one
// the window cases report that they were skipped.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "picture_pixels.h"
#include "win/display.h"

namespace kamvo::platform {
namespace {

struct Picture {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(kPictureWidth * kPictureHeight, 3);
  std::array<uint32_t, 16> palette{0x000000, 0x0000FF, 0xFF0000, 0xFF00FF,
                                   0x00FF00, 0x00FFFF, 0xFFFF00, 0xFFFFFF};
};

bool OpenWindow(benchmark::State& state) {
  DisplaySettings settings;
  settings.scale = 1;
  settings.mute = true;
  settings.title = "kamvo bench";
  std::string error;
  if (OpenDisplay(settings, &error)) return true;
  state.SkipWithError(("no window: " + error).c_str());
  return false;
}

// The usual case: a statement that did not change the picture.
void BM_PresentUnchangedPicture(benchmark::State& state) {
  if (!OpenWindow(state)) return;
  Picture p;
  PresentPicture(nullptr, p.pixels.data(), p.palette.data(), 1);
  for (auto _ : state) PresentPicture(nullptr, p.pixels.data(), p.palette.data(), 1);
  CloseDisplay();
}
BENCHMARK(BM_PresentUnchangedPicture);

// An animation at full speed: a new picture for every call; the copy each
// time, the upload and draw once per display frame.
void BM_PresentChangingPicture(benchmark::State& state) {
  if (!OpenWindow(state)) return;
  Picture p;
  uint64_t generation = 1;
  for (auto _ : state)
    PresentPicture(nullptr, p.pixels.data(), p.palette.data(), ++generation);
  CloseDisplay();
}
BENCHMARK(BM_PresentChangingPicture);

// The per-frame conversion of palette indices into the texture.
void BM_PictureToArgb(benchmark::State& state) {
  Picture p;
  std::vector<uint32_t> out(kPictureWidth * kPictureHeight);
  for (auto _ : state) {
    display::PictureToArgb(p.pixels.data(), p.palette.data(), out.data(), kPictureWidth * 4);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_PictureToArgb);

}  // namespace
}  // namespace kamvo::platform
