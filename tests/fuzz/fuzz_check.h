// A failed property aborts the run with the property's text, so that
// libFuzzer keeps the input that broke it as a crash file.
#pragma once
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                              \
  do {                                                                     \
    if (!(condition)) {                                                    \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__,       \
                   __LINE__, #condition);                                  \
      std::abort();                                                        \
    }                                                                      \
  } while (0)

#include <cstddef>
#include <cstdint>

// Whether every byte of p[0, n) is a or b. Whole-picture scans run on every
// input; their comparisons give the fuzzer no useful feedback and, traced,
// would cost most of its time, so they are left uninstrumented (the
// picture is a plain in-bounds array; the code under test keeps its checks).
__attribute__((noinline, no_sanitize("coverage", "address", "undefined"))) inline bool AllBytesAre(const uint8_t* p, size_t n,
                                                                uint8_t a, uint8_t b) {
  bool ok = true;
  for (size_t i = 0; i < n; ++i) ok &= p[i] == a || p[i] == b;  // vectorizes
  return ok;
}

// Whether every byte of p[0, n) is below limit.
__attribute__((noinline, no_sanitize("coverage", "address", "undefined"))) inline bool AllBytesBelow(const uint8_t* p, size_t n,
                                                                  uint8_t limit) {
  bool ok = true;
  for (size_t i = 0; i < n; ++i) ok &= p[i] < limit;
  return ok;
}
