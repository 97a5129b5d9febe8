#include "baseline_pass.h"

namespace kamvo::bench {
namespace {
// Never set while measuring; the branch and the load are what count.
bool s_flag = false;
unsigned s_serviced = 0;
}  // namespace

void CheckFlag() {
  if (__builtin_expect(s_flag, 0)) {
    s_flag = false;
    ++s_serviced;
  }
}

}  // namespace kamvo::bench
