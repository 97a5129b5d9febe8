/*
 * Implements the platform's DeliverKey and DeliverClose by appending to lists that tests read back
 * in order of arrival. The lists last as long as the process, so a test clears them before
 * counting.
 */
#include "fake_input.h"

namespace kamvo::test {

std::vector<DeliveredKey>& DeliveredKeys() {
  static std::vector<DeliveredKey> keys;
  return keys;
}

std::vector<HWND>& DeliveredCloses() {
  static std::vector<HWND> closes;
  return closes;
}

void ClearDelivered() {
  DeliveredKeys().clear();
  DeliveredCloses().clear();
}

}  // namespace kamvo::test

namespace kamvo::platform {

void DeliverKey(UINT virtualKey, UINT scanCode, bool down, bool extended) {
  test::DeliveredKeys().push_back({virtualKey, scanCode, down, extended});
}

void DeliverClose(HWND window) { test::DeliveredCloses().push_back(window); }

}  // namespace kamvo::platform
