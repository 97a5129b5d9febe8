// The drawing of one animation step and one frame: SYMBOL of a result
// text and its wipe, PRINT of a box row, and the picture turned into the
// front end's pixels.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "image/variables.h"
#include "screen/screen.h"

namespace {

using kamvo::screen::Screen;

// The drill's screen: WINDOW (0, 0)-(639, 399).
Screen DrillScreen() {
  Screen s;
  s.window(0, 0, 639, 399);
  return s;
}

std::string_view Text(const BasStringDesc& d) {
  return {reinterpret_cast<const char*>(static_cast<uintptr_t>(d.dwText)), d.dwLength};
}

// SYMBOL (230, 170 + K), AA$, 6, 5, 11: the exit animation's draw, then
// the wipe of the next step.
void BM_SymbolDrawAndWipe(benchmark::State& state) {
  Screen s = DrillScreen();
  constexpr std::string_view kResult = "-2/3";
  for (auto _ : state) {
    s.symbol(230, 170, kResult, 6, 5, 11, -1);
    s.symbol(230, 170, kResult, 6, 5, 11, 1);
  }
  benchmark::DoNotOptimize(s.pixels());
}
BENCHMARK(BM_SymbolDrawAndWipe);

// LOCATE 10, 7 : PRINT Q$(1): a 58-byte row of full-width characters.
void BM_PrintPictureRow(benchmark::State& state) {
  Screen s = DrillScreen();
  const std::string_view row = Text($SRow1);
  state.SetLabel(std::to_string(row.size()) + " bytes");
  for (auto _ : state) {
    s.locate(10, 7);
    s.print(row);
    s.new_line();
  }
  benchmark::DoNotOptimize(s.pixels());
}
BENCHMARK(BM_PrintPictureRow);

// The whole 640x400 picture as 0xFFRRGGBB, with and without the text cursor.
void BM_PictureToArgb(benchmark::State& state) {
  Screen s = DrillScreen();
  for (int row = 1; row <= 11; ++row) {
    s.locate(10, row + 6);
    s.print(Text($SRow1));
  }
  s.show_cursor(state.range(0) != 0);
  std::vector<uint32_t> out(Screen::kWidth * Screen::kHeight);
  for (auto _ : state) {
    kamvo::screen::to_argb(s, out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * int64_t{Screen::kWidth * Screen::kHeight});
}
BENCHMARK(BM_PictureToArgb)->Arg(0)->Arg(1);

}  // namespace
