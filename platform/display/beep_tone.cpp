/*
 * Synthesizes the beep as a sine wave whose two ends are shaped by mirrored raised-cosine ramps.
 */
#include "beep_tone.h"

#include <algorithm>
#include <cmath>

namespace kamvo::platform::display {
namespace {

constexpr double kPi = 3.14159265358979323846;
// A quarter of full scale: clearly audible, not startling in a classroom.
constexpr double kAmplitude = 0.25 * 32767;
constexpr int kFadeMs = 10;

}  // namespace

std::vector<int16_t> MakeBeepTone(int rate) {
  int count = rate * kBeepMs / 1000;
  // At least 1, so that even below 100 Hz the first and last samples are zero.
  int fade = std::max(1, rate * kFadeMs / 1000);
  std::vector<int16_t> samples(size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    // Distance to the nearer end: at 44100 Hz, samples 0 and 4409 both give 0, and full level
    // starts at 441.
    int edge = std::min(i, count - 1 - i);
    double envelope = edge >= fade ? 1.0 : 0.5 - 0.5 * std::cos(kPi * edge / fade);
    double wave = std::sin(2 * kPi * kBeepHz * i / rate);
    samples[size_t(i)] = int16_t(std::lround(kAmplitude * envelope * wave));
  }
  return samples;
}

}  // namespace kamvo::platform::display
