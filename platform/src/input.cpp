// Keyboard input from the drivers, and the key state.
//
// | Function          | Status                                             |
// |-------------------|----------------------------------------------------|
// | DeliverKey        | (driver side) WM_KEYDOWN/WM_KEYUP, WM_SYSKEYDOWN/  |
// |                   | WM_SYSKEYUP while Alt is held, documented lParam   |
// | DeliverClose      | (driver side) posts WM_CLOSE                       |
// | GetKeyState       | full: the state as of the last keyboard message    |
// |                   | taken from the queue                               |
// | GetAsyncKeyState  | partly: the high bit only (down now)               |
//
// Left and right Shift, Ctrl and Alt are kept apart and combined into
// VK_SHIFT, VK_CONTROL and VK_MENU; a driver may report either form.
// Keys are delivered on the main thread, from PumpDisplayEvents.
#include "platform_state.h"
#include "win/input.h"
#include "win/keyboard.h"
#include "win/message.h"

namespace kamvo::platform::internal {
namespace {

constexpr uint8_t kDown = 0x80;
constexpr uint8_t kToggled = 0x01;

struct SidePair {
  UINT generic, left, right;
};
constexpr SidePair kSidePairs[] = {{VK_SHIFT, VK_LSHIFT, VK_RSHIFT},
                                   {VK_CONTROL, VK_LCONTROL, VK_RCONTROL},
                                   {VK_MENU, VK_LMENU, VK_RMENU}};

// The key as messages report it (generic modifier) and as the state keeps
// it (the side).
void Classify(UINT vk, bool extended, UINT* generic, UINT* side) {
  *generic = *side = vk & 0xFF;
  for (const SidePair& p : kSidePairs) {
    if (vk == p.generic) {
      // A right Ctrl or Alt is an extended key; a right Shift cannot be told.
      *side = extended ? p.right : p.left;
    } else if (vk == p.left || vk == p.right) {
      *generic = p.generic;
    } else {
      continue;
    }
    return;
  }
}

void SetKey(uint8_t* keys, UINT side, UINT generic, bool down) {
  auto apply = [keys, down](UINT vk) {
    if (down) {
      if (!(keys[vk] & kDown)) keys[vk] ^= kToggled;
      keys[vk] |= kDown;
    } else {
      keys[vk] &= static_cast<uint8_t>(~kDown);
    }
  };
  apply(side);
  if (generic == side) return;
  for (const SidePair& p : kSidePairs) {
    if (p.generic != generic) continue;
    bool anyDown = down || (keys[side == p.left ? p.right : p.left] & kDown);
    if (anyDown && !(keys[generic] & kDown)) keys[generic] ^= kToggled;
    if (anyDown)
      keys[generic] |= kDown;
    else
      keys[generic] &= static_cast<uint8_t>(~kDown);
  }
}

}  // namespace

void UpdateThreadKeyState(const QueuedMessage& key) {
  const MSG& msg = key.msg;
  bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
  UINT generic = static_cast<UINT>(msg.wParam) & 0xFF;
  UINT side = key.sideKey ? key.sideKey : generic;
  SetKey(state().threadKeys, side, generic, down);
}

}  // namespace kamvo::platform::internal

using namespace kamvo::platform::internal;

namespace kamvo::platform {

void DeliverKey(UINT virtualKey, UINT scanCode, bool down, bool extended) {
  State& s = state();
  UINT generic, side;
  Classify(virtualKey, extended, &generic, &side);
  bool wasDown = s.asyncKeys[side] & kDown;
  SetKey(s.asyncKeys, side, generic, down);
  bool altHeld = s.asyncKeys[VK_MENU] & kDown;
  // The Alt key's own release still belongs to the system keys.
  bool system = altHeld || (generic == VK_MENU) || (generic == VK_F10);
  UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN)
                      : (system ? WM_SYSKEYUP : WM_KEYUP);
  uint32_t flags = 1u | ((scanCode & 0xFFu) << 16);
  if (extended) flags |= 1u << 24;
  if (altHeld) flags |= 1u << 29;
  if (!down || wasDown) flags |= 1u << 30;
  if (!down) flags |= 1u << 31;
  HWND target = s.focus ? s.focus : s.active;
  PostInputMessage(target, message, generic, static_cast<LPARAM>(flags),
                   static_cast<uint8_t>(side));
}

void DeliverClose(HWND window) {
  if (FindWindowObject(window)) PostMessageA(window, WM_CLOSE, 0, 0);
}

}  // namespace kamvo::platform

// The key's state as of the last keyboard message taken from the queue:
// high bit down, low bit toggled.
extern "C" SHORT WINAPI GetKeyState(int virtualKey) {
  uint8_t k = state().threadKeys[virtualKey & 0xFF];
  return static_cast<SHORT>(((k & kDown) ? 0x8000 : 0) | (k & kToggled));
}

// Whether the key is down now (high bit).
extern "C" SHORT WINAPI GetAsyncKeyState(int virtualKey) {
  uint8_t k = state().asyncKeys[virtualKey & 0xFF];
  return static_cast<SHORT>((k & kDown) ? 0x8000 : 0);
}
