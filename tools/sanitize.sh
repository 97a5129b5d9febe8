#!/usr/bin/env bash
# The robustness builds (docs/ROBUSTNESS.md):
#   bash tools/sanitize.sh asan          whole test suite under ASan+UBSan (build-asan/)
#   bash tools/sanitize.sh fuzz [RUNS]   libFuzzer targets with clang (build-fuzz/),
#                                        each run for RUNS executions (default 10000000)
#   bash tools/sanitize.sh fuzz-build    only build the fuzzers
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-asan}
jobs=$(nproc)

# Any finding fails the run; leaks count as findings. Hardware faults are
# left to the program's own fault filter (the fault report is under test),
# and tools/sanitizer-suppressions.txt lets the fault tests fault on purpose.
supp=$PWD/tools/sanitizer-suppressions.txt
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1:suppressions=$supp}

FUZZERS="fuzz_val fuzz_str_round_trip fuzz_shift_jis_print fuzz_symbol fuzz_line_editor fuzz_options"

case "$mode" in
  asan)
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DKAMVO_SANITIZE=ON -DKAMVO_BENCH=OFF >/dev/null
    ninja -C build-asan
    start=$SECONDS
    # Under Xvfb, SDL loads and unloads X11 and D-Bus libraries whose own
    # allocations are left at exit; the leak report then names no module
    # that could be suppressed, so those tests run without the leak check.
    status=0
    ctest --test-dir build-asan --output-on-failure -j"$jobs" -E under_xvfb || status=1
    ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 \
      ctest --test-dir build-asan --output-on-failure -j"$jobs" -R under_xvfb --timeout 600 || status=1
    echo "sanitizer test run: $((SECONDS - start)) s"
    exit $status
    ;;
  fuzz|fuzz-build)
    CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAMVO_FUZZ=ON -DKAMVO_SANITIZE=ON \
      -DKAMVO_BENCH=OFF -DBUILD_TESTING=ON \
      -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
    ninja -C build-fuzz $FUZZERS
    [ "$mode" = fuzz-build ] && exit 0
    runs=${2:-10000000}
    run_fuzzer() {  # name, workers, extra options
      local f=$1 workers=$2
      shift 2
      # A scratch corpus that grows during the run, seeded by the committed
      # inputs; only inputs that showed a fixed fault are committed.
      local seeds=$PWD/tests/fuzz/corpus/${f#fuzz_}
      local work=$PWD/build-fuzz/corpus/${f#fuzz_} logs=$PWD/build-fuzz/logs/$f
      rm -rf "$logs"
      mkdir -p "$work" "$logs"
      if [ -d "$seeds" ]; then cp "$seeds"/* "$work"/; fi
      # The slower targets share their executions among parallel workers
      # (libFuzzer -jobs); each worker writes fuzz-N.log.
      (cd "$logs" && "$PWD/../../tests/fuzz/$f" -jobs="$workers" -workers="$workers" \
          -runs=$((runs / workers)) -print_final_stats=1 "$@" "$work" >main.log 2>&1)
    }
    start=$SECONDS
    run_fuzzer fuzz_val 1 &
    run_fuzzer fuzz_str_round_trip 1 -max_len=4 &
    run_fuzzer fuzz_options 1 &
    run_fuzzer fuzz_symbol 2 &
    run_fuzzer fuzz_shift_jis_print 8 -max_len=600 &
    run_fuzzer fuzz_line_editor 8 -max_len=600 &
    wait
    status=0
    for f in $FUZZERS; do
      total=$(cat build-fuzz/logs/$f/fuzz-*.log | sed -n 's/^stat::number_of_executed_units: *//p' |
              awk '{n += $1} END {print n + 0}')
      if grep -qE 'ERROR: |property failed' build-fuzz/logs/$f/fuzz-*.log; then
        verdict=FAILED; status=1
      else
        verdict=clean
      fi
      printf '%-24s %12s executions  %s\n' "$f" "$total" "$verdict"
    done
    echo "fuzz run: $((SECONDS - start)) s"
    exit $status
    ;;
  *)
    echo "usage: $0 asan | fuzz [RUNS] | fuzz-build" >&2
    exit 2
    ;;
esac
