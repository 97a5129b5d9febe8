// The string stack: pending string values of the statement being run.
// Empty between statements.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "basic/types.h"
#include "runtime/string_space.h"

namespace kamvo::runtime {

// A pending value: either borrowed (a constant's or a variable's text,
// which the statement cannot change before the value is taken) or owned
// (a computed text in its own slot).
struct StringValue {
  uint32_t length = 0;
  uint32_t text = 0;
  StringSlot* owned = nullptr;

  std::string_view view() const {
    return {length ? TextAt(text) : "", length};
  }
};

constexpr size_t kStringStackDepth = 64;

void PushBorrowed(uint32_t text, uint32_t length);
// Puts back a value taken with Pop (its slot, if any, goes with it).
void PushValue(const StringValue& value);
// Copies the bytes into a fresh slot and pushes it; errors when the bytes
// exceed 255 or the string space is exhausted.
void PushCopy(std::string_view bytes);
StringValue Pop();
void Release(StringValue& value);
size_t StringStackDepth();

// Pops the top value into a string variable cell (what $PbStVar5 does,
// for the runtime's own statements).
void StoreTopInto(BasStringDesc* cell);
void ClearStringStack();

}  // namespace kamvo::runtime
