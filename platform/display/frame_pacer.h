// When the window draws: at most once per display frame, and at once for
// the first picture after a keystroke so typing feels instant. A pure
// policy: the window hands it the time, it never sleeps or draws.
#pragma once
#include <cstdint>

namespace kamvo::platform::display {

class FramePacer {
 public:
  explicit FramePacer(int64_t frame_us) : frame_us_(frame_us) {}

  void PictureChanged();
  void InputDelivered() { input_seen_ = true; }
  // The window lost its contents (exposed, resized, full screen).
  void RedrawNeeded() { redraw_ = true; }

  bool DrawDue(int64_t now_us) const;
  void Drawn(int64_t now_us);
  // Microseconds until a draw falls due; 0 when one is due, -1 when
  // nothing waits to be drawn.
  int64_t UsUntilDue(int64_t now_us) const;

 private:
  int64_t frame_us_;
  int64_t last_draw_us_ = INT64_MIN / 2;
  bool pending_ = false;     // a picture not yet drawn
  bool urgent_ = false;      // ... which answers a keystroke
  bool input_seen_ = false;  // a keystroke whose answer has not come yet
  bool redraw_ = false;
};

}  // namespace kamvo::platform::display
