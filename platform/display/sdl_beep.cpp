#include "sdl_beep.h"

#include <SDL.h>

#include "beep_tone.h"

namespace kamvo::platform::display {
namespace {

constexpr int kRate = 48000;
// A program that beeps in a loop must not build up minutes of sound: past
// this many tones waiting, further beeps are dropped (still counted).
constexpr int kMaxQueuedTones = 2;

}  // namespace

SdlBeep::~SdlBeep() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SdlBeep::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  tone_ = MakeBeepTone(kRate);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlBeep::Play() {
  if (!Open()) return;
  Uint32 tone_bytes = Uint32(tone_.size() * sizeof(int16_t));
  if (SDL_GetQueuedAudioSize(device_) >= kMaxQueuedTones * tone_bytes) return;
  SDL_QueueAudio(device_, tone_.data(), tone_bytes);
}

}  // namespace kamvo::platform::display
