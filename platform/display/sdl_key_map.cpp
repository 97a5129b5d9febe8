#include <SDL.h>

#include "key_map.h"

namespace kamvo::platform::display {
namespace {

// Virtual keys (winuser.h values).
enum : uint8_t {
  kVkBack = 0x08, kVkTab = 0x09, kVkReturn = 0x0D, kVkShift = 0x10,
  kVkControl = 0x11, kVkMenu = 0x12, kVkEscape = 0x1B, kVkSpace = 0x20,
  kVkEnd = 0x23, kVkHome = 0x24, kVkLeft = 0x25, kVkUp = 0x26,
  kVkRight = 0x27, kVkDown = 0x28, kVkInsert = 0x2D, kVkDelete = 0x2E,
  kVkNumpad0 = 0x60, kVkSubtract = 0x6D, kVkDecimal = 0x6E, kVkF1 = 0x70,
  kVkOemComma = 0xBC, kVkOemMinus = 0xBD, kVkOemPeriod = 0xBE,
};

struct Entry {
  SDL_Scancode sdl;
  WindowsKey key;
};

constexpr Entry kKeys[] = {
    {SDL_SCANCODE_ESCAPE, {kVkEscape, 0x01, false}},
    {SDL_SCANCODE_MINUS, {kVkOemMinus, 0x0C, false}},
    {SDL_SCANCODE_BACKSPACE, {kVkBack, 0x0E, false}},
    {SDL_SCANCODE_TAB, {kVkTab, 0x0F, false}},
    {SDL_SCANCODE_RETURN, {kVkReturn, 0x1C, false}},
    {SDL_SCANCODE_LCTRL, {kVkControl, 0x1D, false}},
    {SDL_SCANCODE_RCTRL, {kVkControl, 0x1D, true}},
    {SDL_SCANCODE_LSHIFT, {kVkShift, 0x2A, false}},
    {SDL_SCANCODE_RSHIFT, {kVkShift, 0x36, false}},
    {SDL_SCANCODE_COMMA, {kVkOemComma, 0x33, false}},
    {SDL_SCANCODE_PERIOD, {kVkOemPeriod, 0x34, false}},
    {SDL_SCANCODE_LALT, {kVkMenu, 0x38, false}},
    {SDL_SCANCODE_RALT, {kVkMenu, 0x38, true}},
    {SDL_SCANCODE_SPACE, {kVkSpace, 0x39, false}},
    {SDL_SCANCODE_F11, {0x7A, 0x57, false}},
    {SDL_SCANCODE_F12, {0x7B, 0x58, false}},
    // The keypad sends its digits whatever the Num Lock state: the drill
    // reads numbers, and a pupil reaching for the keypad means digits.
    {SDL_SCANCODE_KP_7, {kVkNumpad0 + 7, 0x47, false}},
    {SDL_SCANCODE_KP_8, {kVkNumpad0 + 8, 0x48, false}},
    {SDL_SCANCODE_KP_9, {kVkNumpad0 + 9, 0x49, false}},
    {SDL_SCANCODE_KP_MINUS, {kVkSubtract, 0x4A, false}},
    {SDL_SCANCODE_KP_4, {kVkNumpad0 + 4, 0x4B, false}},
    {SDL_SCANCODE_KP_5, {kVkNumpad0 + 5, 0x4C, false}},
    {SDL_SCANCODE_KP_6, {kVkNumpad0 + 6, 0x4D, false}},
    {SDL_SCANCODE_KP_1, {kVkNumpad0 + 1, 0x4F, false}},
    {SDL_SCANCODE_KP_2, {kVkNumpad0 + 2, 0x50, false}},
    {SDL_SCANCODE_KP_3, {kVkNumpad0 + 3, 0x51, false}},
    {SDL_SCANCODE_KP_0, {kVkNumpad0 + 0, 0x52, false}},
    {SDL_SCANCODE_KP_PERIOD, {kVkDecimal, 0x53, false}},
    {SDL_SCANCODE_KP_ENTER, {kVkReturn, 0x1C, true}},
    // The navigation block shares scan codes with the keypad and is told
    // apart by the extended bit.
    {SDL_SCANCODE_HOME, {kVkHome, 0x47, true}},
    {SDL_SCANCODE_UP, {kVkUp, 0x48, true}},
    {SDL_SCANCODE_LEFT, {kVkLeft, 0x4B, true}},
    {SDL_SCANCODE_RIGHT, {kVkRight, 0x4D, true}},
    {SDL_SCANCODE_END, {kVkEnd, 0x4F, true}},
    {SDL_SCANCODE_DOWN, {kVkDown, 0x50, true}},
    {SDL_SCANCODE_INSERT, {kVkInsert, 0x52, true}},
    {SDL_SCANCODE_DELETE, {kVkDelete, 0x53, true}},
};

// Set-1 scan codes of the letters, A to Z, by keyboard position.
constexpr uint8_t kLetterScan[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

}  // namespace

WindowsKey WindowsKeyForScancode(int sdl_scancode) {
  if (sdl_scancode >= SDL_SCANCODE_A && sdl_scancode <= SDL_SCANCODE_Z) {
    int i = sdl_scancode - SDL_SCANCODE_A;
    return {uint8_t('A' + i), kLetterScan[i], false};
  }
  // SDL numbers the digit row 1..9, 0 like the keys themselves, and so do
  // the scan codes 0x02..0x0B.
  if (sdl_scancode >= SDL_SCANCODE_1 && sdl_scancode <= SDL_SCANCODE_0) {
    int i = sdl_scancode - SDL_SCANCODE_1;
    return {uint8_t(i == 9 ? '0' : '1' + i), uint8_t(0x02 + i), false};
  }
  if (sdl_scancode >= SDL_SCANCODE_F1 && sdl_scancode <= SDL_SCANCODE_F10) {
    int i = sdl_scancode - SDL_SCANCODE_F1;
    return {uint8_t(kVkF1 + i), uint8_t(0x3B + i), false};
  }
  for (const Entry& e : kKeys)
    if (e.sdl == sdl_scancode) return e.key;
  return {0, 0, false};
}

}  // namespace kamvo::platform::display
