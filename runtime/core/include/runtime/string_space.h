// The runtime's string space: every text a string variable or a pending
// string value holds lives here.
//
// A BASIC string is at most 255 bytes, so the space is a pool of 256-byte
// slots in static storage (below 4 GiB, since descriptors hold 32-bit text
// addresses). Taking and giving back a slot is O(1) and never grows memory:
// a loop of a million STR$ calls reuses the same few slots.
#pragma once
#include <cstddef>
#include <cstdint>

namespace kamvo::runtime {

constexpr size_t kMaxStringLength = 255;
constexpr size_t kStringSlots = 4096;

struct StringSlot {
  char bytes[256];
};

// A slot, or nullptr when the space is exhausted.
StringSlot* TakeStringSlot();
void GiveBackStringSlot(StringSlot* slot);
bool IsStringSlot(uint32_t textAddress);
StringSlot* SlotOf(uint32_t textAddress);
size_t StringSlotsInUse();

// Whether the string and array spaces end below 4 GiB, as the 32-bit text
// and data fields that point into them need.
bool SpacesFitIn32Bits();

// Address of a static or string-space object as the 32-bit field holds it.
inline uint32_t Address32(const void* p) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p));
}
inline char* TextAt(uint32_t address) {
  return reinterpret_cast<char*>(static_cast<uintptr_t>(address));
}

// Array storage lives in the same low memory: the array header's data
// field is 32 bits wide. Returns nullptr when exhausted.
void* TakeArraySpace(size_t bytes);
void ResetArraySpace();

}  // namespace kamvo::runtime
