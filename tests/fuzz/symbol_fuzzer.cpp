// SYMBOL at arbitrary places and sizes, in arbitrary world coordinates,
// with arbitrary text: no write outside the picture, every pixel stays a
// palette index, and a wipe (mode 1) with the same text, place and sizes
// takes a drawing on a cleared picture back to the background, as the
// drill's animations need.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "screen/screen.h"

using kamvo::screen::Screen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  // A fresh screen for every input, copied into storage that stays, so
  // that no input depends on the one before and no time goes to mapping
  // new pages.
  static const Screen pristine;
  static Screen reused;
  reused = pristine;
  Screen* screen = &reused;
  if (in.ConsumeBool()) {
    // Any four floats, also NaN, infinities and equal corners.
    const float x1 = in.ConsumeFloatingPoint<float>(), y1 = in.ConsumeFloatingPoint<float>();
    const float x2 = in.ConsumeFloatingPoint<float>(), y2 = in.ConsumeFloatingPoint<float>();
    screen->window(x1, y1, x2, y2);
  } else {
    screen->window(0, 0, 639, 399);  // the drill's coordinates
  }
  const int back = in.ConsumeIntegralInRange<int>(0, 15);
  screen->color(7, back, 0, 7);
  screen->cls(3);

  const bool near = in.ConsumeBool();
  const float x = near ? in.ConsumeFloatingPointInRange<float>(-800, 1400)
                       : in.ConsumeFloatingPoint<float>();
  const float y = near ? in.ConsumeFloatingPointInRange<float>(-800, 1200)
                       : in.ConsumeFloatingPoint<float>();
  const int size_x = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-2, 40)
                                      : in.ConsumeIntegral<int>();
  const int size_y = in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-2, 40)
                                      : in.ConsumeIntegral<int>();
  const int colour = in.ConsumeIntegral<int>();
  const std::string text = in.ConsumeRemainingBytesAsString();

  screen->symbol(x, y, text, size_x, size_y, colour, -1);
  constexpr size_t kPixels = Screen::kWidth * Screen::kHeight;
  const uint8_t* pixels = screen->pixels();
  FUZZ_CHECK(AllBytesAre(pixels, kPixels, back, colour & 15));
  if (size_x <= 0 || size_y <= 0) FUZZ_CHECK(AllBytesAre(pixels, kPixels, back, back));

  screen->symbol(x, y, text, size_x, size_y, colour, 1);
  FUZZ_CHECK(AllBytesAre(pixels, kPixels, back, back));
  return 0;
}
