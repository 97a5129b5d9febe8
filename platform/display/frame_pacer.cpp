#include "frame_pacer.h"

namespace kamvo::platform::display {

void FramePacer::PictureChanged() {
  pending_ = true;
  // Only a picture made after the keystroke can show its echo; one that
  // was already waiting keeps its ordinary turn.
  if (input_seen_) {
    urgent_ = true;
    input_seen_ = false;
  }
}

bool FramePacer::DrawDue(int64_t now_us) const { return UsUntilDue(now_us) == 0; }

void FramePacer::Drawn(int64_t now_us) {
  last_draw_us_ = now_us;
  pending_ = urgent_ = redraw_ = false;
}

int64_t FramePacer::UsUntilDue(int64_t now_us) const {
  if (redraw_ || urgent_) return 0;
  if (!pending_) return -1;
  int64_t next = last_draw_us_ + frame_us_;
  return next <= now_us ? 0 : next - now_us;
}

}  // namespace kamvo::platform::display
