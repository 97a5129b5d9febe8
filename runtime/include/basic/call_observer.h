// The hook through which tests watch every runtime call. Null in the
// program. Declared with the operations because the inline ones test it
// too (see $PnErrSetCal in runtime.h).
#pragma once
#include <string>

namespace kamvo::runtime {
using CallObserver = void (*)(const std::string& call);
extern CallObserver g_call_observer;

// Installs (or with nullptr removes) the observer. The hot checks do not
// test the observer themselves; this also sets what they do test.
void SetCallObserver(CallObserver observer);

// The largest magnitude $PnErrSetCal lets pass inline: the largest finite
// double normally, below zero while an observer records (so every check
// takes the recorded way).
extern double g_inline_check_limit;
}  // namespace kamvo::runtime
