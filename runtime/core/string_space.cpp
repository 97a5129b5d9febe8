/*
 * Hands out string slots and array memory from two static pools, so that their addresses can be
 * kept in 32 bits. Slots are recycled one by one through a stack of free pointers, while array
 * memory only grows until it is all given up at once. The counters are plain globals without
 * locking.
 */
#include "runtime/string_space.h"

#include <cstring>

namespace kamvo::runtime {
namespace {

// In .bss of a non-PIE executable: below 4 GiB, and pages nobody touches
// are never made resident.
StringSlot s_slots[kStringSlots];
StringSlot* s_free[kStringSlots];
size_t s_free_count = 0;
size_t s_never_used = 0;  // slots [s_never_used, end) were never handed out

constexpr size_t kArraySpaceBytes = 64 * 1024;
alignas(16) unsigned char s_array_space[kArraySpaceBytes];
size_t s_array_used = 0;

}  // namespace

StringSlot* TakeStringSlot() {
  // Returned slots go out first, which leaves the untouched tail of the pool non-resident for
  // longer.
  if (s_free_count > 0) return s_free[--s_free_count];
  if (s_never_used < kStringSlots) return &s_slots[s_never_used++];
  return nullptr;
}

void GiveBackStringSlot(StringSlot* slot) {
  if (slot != nullptr) s_free[s_free_count++] = slot;
}

bool IsStringSlot(uint32_t textAddress) {
  uintptr_t a = textAddress;
  uintptr_t lo = reinterpret_cast<uintptr_t>(&s_slots[0]);
  uintptr_t hi = reinterpret_cast<uintptr_t>(&s_slots[kStringSlots]);
  // Only the start of a slot passes; an address inside one leaves a remainder.
  return a >= lo && a < hi && (a - lo) % sizeof(StringSlot) == 0;
}

StringSlot* SlotOf(uint32_t textAddress) {
  return IsStringSlot(textAddress) ? reinterpret_cast<StringSlot*>(
                                         static_cast<uintptr_t>(textAddress))
                                   : nullptr;
}

size_t StringSlotsInUse() { return s_never_used - s_free_count; }

bool SpacesFitIn32Bits() {
  auto end_of = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
  return end_of(&s_slots[kStringSlots]) <= UINT32_MAX &&
         end_of(&s_array_space[kArraySpaceBytes]) <= UINT32_MAX;
}

void* TakeArraySpace(size_t bytes) {
  // Rounding up to 16 keeps the next block aligned: 20 bytes take 32.
  bytes = (bytes + 15) & ~size_t{15};
  if (bytes > kArraySpaceBytes - s_array_used) return nullptr;
  void* p = &s_array_space[s_array_used];
  s_array_used += bytes;
  // After ResetArraySpace the pool still holds old contents, so every block is cleared here.
  std::memset(p, 0, bytes);
  return p;
}

void ResetArraySpace() { s_array_used = 0; }

}  // namespace kamvo::runtime
