// The sound of BEEP: a short, soft 2 kHz tone.
#pragma once
#include <cstdint>
#include <vector>

namespace kamvo::platform::display {

constexpr int kBeepHz = 2000;
constexpr int kBeepMs = 100;

// Mono signed 16-bit samples at `rate` Hz. The tone fades in and out so
// it starts and stops without a click.
std::vector<int16_t> MakeBeepTone(int rate);

}  // namespace kamvo::platform::display
