// BEEP through SDL audio. The device is opened at the first beep, so a
// program that never beeps never touches the sound system.
#pragma once
#include <cstdint>
#include <vector>

namespace kamvo::platform::display {

class SdlBeep {
 public:
  SdlBeep() = default;
  SdlBeep(const SdlBeep&) = delete;
  SdlBeep& operator=(const SdlBeep&) = delete;
  ~SdlBeep();

  // Queues one tone; silently nothing where there is no sound output.
  void Play();

 private:
  bool Open();

  bool tried_ = false;
  uint32_t device_ = 0;  // SDL_AudioDeviceID
  std::vector<int16_t> tone_;
};

}  // namespace kamvo::platform::display
