#!/bin/sh
# Builds the benchmarks in an optimised tree and prints every figure of
# docs/PERFORMANCE.md: the microbenchmarks (the delay pass against its
# floor first), the display's cases when a display can be had, then the
# measured pace, waiting CPU, time to the menu and peak memory.
# Usage: bench/run_benchmarks.sh [BUILD_DIR]   (default build-bench)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build-bench}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKAMVO_BENCH=ON >/dev/null
ninja -C "$build" kamvo runtime_bench kamvo_measure display_bench >/dev/null

echo "== machine"
lscpu | grep -E '^(Model name|CPU\(s\)|Thread|Core|Hypervisor vendor)' || true

echo "== microbenchmarks (medians of 5)"
"$build/bench/runtime_bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true

echo "== display"
if command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a "$build/bench/display/display_bench"
else
  "$build/bench/display/display_bench"
fi

echo "== measured on the running drill"
"$build/bench/kamvo_measure" all --kamvo="$build/kamvo"
