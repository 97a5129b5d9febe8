// What every statement pays, and the number texts of the fall: the
// statement check with nothing pending, STR$ and VAL through the string
// stack as compiled statements use them.
#include <benchmark/benchmark.h>

#include <string_view>

#include "basic/runtime.h"
#include "runtime/pacer.h"
#include "runtime/session.h"
#include "runtime/string_space.h"

namespace {

using kamvo::runtime::Address32;

// Includes the service every 1024 checks: an empty message queue and no
// display, unpaced.
void BM_StatementCheck(benchmark::State& state) {
  kamvo::runtime::CurrentSession().pacer = kamvo::runtime::Pacer(0);
  for (auto _ : state) $PbCheckTrapMsg();
}
BENCHMARK(BM_StatementCheck);

// Values the drill shows: a typed answer, a negative one, a fraction with
// all seven digits, the exit code.
constexpr float kValues[] = {5.0f, -36.0f, 2.0f / 3.0f, 9999.0f};
constexpr const char* kValueNames[] = {"5", "-36", "2/3", "9999"};

// STR$(value), then LEN takes the text off the stack and gives it back.
void BM_Str(benchmark::State& state) {
  const float value = kValues[state.range(0)];
  state.SetLabel(kValueNames[state.range(0)]);
  for (auto _ : state) {
    $PfSTR244(value);
    benchmark::DoNotOptimize($PfLEN());
  }
}
BENCHMARK(BM_Str)->DenseRange(0, 3);

// Texts as INPUT leaves them in AA$ for VAL.
char s_texts[][16] = {"5", "-36", "999", "  -12.5e1", "abc"};

void BM_Val(benchmark::State& state) {
  const char* text = s_texts[state.range(0)];
  const BasStringDesc desc{0, static_cast<uint32_t>(std::string_view(text).size()),
                           Address32(text)};
  state.SetLabel(text);
  for (auto _ : state) {
    $PbFldVar5(&desc);
    benchmark::DoNotOptimize($PfVAL());
  }
}
BENCHMARK(BM_Val)->DenseRange(0, 4);

// STR$ and back, as the fall's text and the answer meet.
void BM_StrValRoundTrip(benchmark::State& state) {
  const float value = kValues[state.range(0)];
  state.SetLabel(kValueNames[state.range(0)]);
  for (auto _ : state) {
    $PfSTR244(value);
    benchmark::DoNotOptimize($PfVAL());
  }
}
BENCHMARK(BM_StrValRoundTrip)->DenseRange(0, 3);

}  // namespace
