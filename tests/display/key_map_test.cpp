/*
 * Checks WindowsKeyForScancode twice: against a table of expected results, then by a sweep over
 * letters and digits that looks for gaps and clashes. The table includes keys that share a scan
 * code, such as the left arrow and keypad 4, both 0x4B, which differ in virtual key and extended
 * bit. Keys without a mapping are expected as all zeros.
 */
#include "key_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace kamvo::platform::display {
namespace {

// One row of the table: expected lists virtual key, scan code and extended bit. The two Shift keys
// differ by scan code (0x2A and 0x36), the two Ctrl keys only by the extended bit.
struct KeyCase {
  SDL_Scancode sdl;
  WindowsKey expected;
};

// Virtual keys and set-1 scan codes as a Windows PC keyboard reports them.
const KeyCase kKeyCases[] = {
    {SDL_SCANCODE_A, {'A', 0x1E, false}},
    {SDL_SCANCODE_M, {'M', 0x32, false}},
    {SDL_SCANCODE_Q, {'Q', 0x10, false}},
    {SDL_SCANCODE_Z, {'Z', 0x2C, false}},
    {SDL_SCANCODE_1, {'1', 0x02, false}},
    {SDL_SCANCODE_9, {'9', 0x0A, false}},
    {SDL_SCANCODE_0, {'0', 0x0B, false}},
    {SDL_SCANCODE_MINUS, {0xBD, 0x0C, false}},
    {SDL_SCANCODE_PERIOD, {0xBE, 0x34, false}},
    {SDL_SCANCODE_COMMA, {0xBC, 0x33, false}},
    {SDL_SCANCODE_SPACE, {0x20, 0x39, false}},
    {SDL_SCANCODE_RETURN, {0x0D, 0x1C, false}},
    {SDL_SCANCODE_BACKSPACE, {0x08, 0x0E, false}},
    {SDL_SCANCODE_TAB, {0x09, 0x0F, false}},
    {SDL_SCANCODE_ESCAPE, {0x1B, 0x01, false}},
    {SDL_SCANCODE_LEFT, {0x25, 0x4B, true}},
    {SDL_SCANCODE_UP, {0x26, 0x48, true}},
    {SDL_SCANCODE_RIGHT, {0x27, 0x4D, true}},
    {SDL_SCANCODE_DOWN, {0x28, 0x50, true}},
    {SDL_SCANCODE_HOME, {0x24, 0x47, true}},
    {SDL_SCANCODE_END, {0x23, 0x4F, true}},
    {SDL_SCANCODE_INSERT, {0x2D, 0x52, true}},
    {SDL_SCANCODE_DELETE, {0x2E, 0x53, true}},
    {SDL_SCANCODE_F1, {0x70, 0x3B, false}},
    {SDL_SCANCODE_F10, {0x79, 0x44, false}},
    {SDL_SCANCODE_F11, {0x7A, 0x57, false}},
    {SDL_SCANCODE_F12, {0x7B, 0x58, false}},
    {SDL_SCANCODE_LSHIFT, {0x10, 0x2A, false}},
    {SDL_SCANCODE_RSHIFT, {0x10, 0x36, false}},
    {SDL_SCANCODE_LCTRL, {0x11, 0x1D, false}},
    {SDL_SCANCODE_RCTRL, {0x11, 0x1D, true}},
    {SDL_SCANCODE_LALT, {0x12, 0x38, false}},
    {SDL_SCANCODE_RALT, {0x12, 0x38, true}},
    {SDL_SCANCODE_KP_0, {0x60, 0x52, false}},
    {SDL_SCANCODE_KP_1, {0x61, 0x4F, false}},
    {SDL_SCANCODE_KP_2, {0x62, 0x50, false}},
    {SDL_SCANCODE_KP_3, {0x63, 0x51, false}},
    {SDL_SCANCODE_KP_4, {0x64, 0x4B, false}},
    {SDL_SCANCODE_KP_5, {0x65, 0x4C, false}},
    {SDL_SCANCODE_KP_6, {0x66, 0x4D, false}},
    {SDL_SCANCODE_KP_7, {0x67, 0x47, false}},
    {SDL_SCANCODE_KP_8, {0x68, 0x48, false}},
    {SDL_SCANCODE_KP_9, {0x69, 0x49, false}},
    {SDL_SCANCODE_KP_MINUS, {0x6D, 0x4A, false}},
    {SDL_SCANCODE_KP_PERIOD, {0x6E, 0x53, false}},
    {SDL_SCANCODE_KP_ENTER, {0x0D, 0x1C, true}},
    // Keys the program has no use for are not reported at all.
    {SDL_SCANCODE_CAPSLOCK, {0, 0, false}},
    {SDL_SCANCODE_APPLICATION, {0, 0, false}},
    {SDL_SCANCODE_UNKNOWN, {0, 0, false}},
};

// EXPECT lets the loop go on after a mismatch, so one run names every wrong row.
TEST(WindowsKeyForScancode, GivesTheVirtualKeyScanCodeAndExtendedBit) {
  for (const KeyCase& c : kKeyCases)
    EXPECT_EQ(WindowsKeyForScancode(c.sdl), c.expected) << SDL_GetScancodeName(c.sdl);
}

// Fills in the letters and digits that the table leaves out, without stating their codes.
TEST(WindowsKeyForScancode, MapsEveryLetterAndDigitToADistinctKey) {
  // Indexed by scan code; the ASSERT_LT below keeps the index inside the array.
  bool seen_scan[128] = {};
  // SDL numbers A to Z, then 1 to 9, then 0 without a break, so this range covers 26 + 10 = 36
  // keys.
  for (int s = SDL_SCANCODE_A; s <= SDL_SCANCODE_0; ++s) {
    WindowsKey key = WindowsKeyForScancode(s);
    // A virtual key of 0 is the answer for an unmapped key.
    ASSERT_NE(key.virtual_key, 0) << s;
    ASSERT_LT(key.scan_code, 128);
    EXPECT_FALSE(seen_scan[key.scan_code]) << "scan code used twice: " << int(key.scan_code);
    seen_scan[key.scan_code] = true;
  }
}

}  // namespace
}  // namespace kamvo::platform::display
