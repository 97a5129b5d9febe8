#include "baseline_pass.h"

namespace kamvo::bench {
namespace {
// Never set while measuring; the load and the branch are what count.
bool s_flag = false;
unsigned s_serviced = 0;
}  // namespace

float g_cell = 0;

void CheckFlag() {
  if (__builtin_expect(s_flag, 0)) {
    s_flag = false;
    ++s_serviced;
  }
}

void DoNothing() { asm volatile(""); }

double HandBack(double value) {
  asm volatile("");
  return value;
}

}  // namespace kamvo::bench
