// The drill's counted delay (FOR KK = 1 TO 80000 : NEXT KK, lines 77 and
// 96) exactly as it is compiled, against the floor: a single-precision
// counter and a call that checks one flag on every pass. All run whole
// 80000-pass delays; "per_pass" is the time of one pass.
#include <benchmark/benchmark.h>

#include "baseline_pass.h"
#include "image/statements.h"
#include "image/variables.h"
#include "runtime/pacer.h"
#include "runtime/session.h"

namespace {

constexpr double kPasses = 80000;

benchmark::Counter PerPass() {
  return benchmark::Counter(kPasses, benchmark::Counter::kIsIterationInvariantRate |
                                         benchmark::Counter::kInvert);
}

void BM_DrillDelayPass(benchmark::State& state) {
  kamvo::runtime::CurrentSession().pacer = kamvo::runtime::Pacer(0);
  for (auto _ : state) {
    KK = 1.0f;
  next_pass:
    BAS_STMT();
    bas::Next(KK, 1.0);
    if (KK <= $Kf_80000) goto next_pass;
  }
  state.counters["per_pass"] = PerPass();
}
BENCHMARK(BM_DrillDelayPass);

void BM_BaselinePass(benchmark::State& state) {
  for (auto _ : state) {
    float k = 1.0f;
    do {
      kamvo::bench::CheckFlag();
      k += 1.0f;
    } while (k <= 80000.0f);
    benchmark::DoNotOptimize(k);
  }
  state.counters["per_pass"] = PerPass();
}
BENCHMARK(BM_BaselinePass);

// The drill's pass with the runtime's checks replaced by functions that do
// nothing: what the call sequence itself costs, whatever the runtime does.
void BM_CallSequenceFloor(benchmark::State& state) {
  using kamvo::bench::g_cell;
  using kamvo::bench::HandBack;
  for (auto _ : state) {
    g_cell = 1.0f;
    do {
      kamvo::bench::DoNothing();
      g_cell = static_cast<float>(HandBack(g_cell + 1.0));
      HandBack(g_cell);
    } while (g_cell <= $Kf_80000);
  }
  state.counters["per_pass"] = PerPass();
}
BENCHMARK(BM_CallSequenceFloor);

// The same without the check of NEXT's sum, the one call that lies between
// the load and the store of the cell: where the floor's cost comes from.
void BM_CallSequenceWithoutSumCheck(benchmark::State& state) {
  using kamvo::bench::g_cell;
  for (auto _ : state) {
    g_cell = 1.0f;
    do {
      kamvo::bench::DoNothing();
      g_cell = static_cast<float>(g_cell + 1.0);
      kamvo::bench::HandBack(g_cell);
    } while (g_cell <= $Kf_80000);
  }
  state.counters["per_pass"] = PerPass();
}
BENCHMARK(BM_CallSequenceWithoutSumCheck);

}  // namespace
