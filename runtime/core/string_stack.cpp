#include "runtime/string_stack.h"

#include <cstring>

#include "runtime/errors.h"

namespace kamvo::runtime {
namespace {
StringValue s_stack[kStringStackDepth];
size_t s_depth = 0;

void Push(const StringValue& v) {
  if (s_depth == kStringStackDepth) RaiseError(BasError::kOutOfMemory);
  s_stack[s_depth++] = v;
}
}  // namespace

void PushBorrowed(uint32_t text, uint32_t length) {
  Push(StringValue{length, length ? text : 0, nullptr});
}

void PushValue(const StringValue& value) { Push(value); }

void PushCopy(std::string_view bytes) {
  if (bytes.size() > kMaxStringLength) RaiseError(BasError::kStringTooLong);
  if (bytes.empty()) return Push(StringValue{});
  StringSlot* slot = TakeStringSlot();
  if (slot == nullptr) RaiseError(BasError::kOutOfStringSpace);
  std::memcpy(slot->bytes, bytes.data(), bytes.size());
  Push(StringValue{static_cast<uint32_t>(bytes.size()), Address32(slot), slot});
}

StringValue Pop() {
  // Compiled statements always push before they pop; an empty stack here
  // is a fault of the caller, answered with an empty string.
  if (s_depth == 0) return StringValue{};
  return s_stack[--s_depth];
}

void Release(StringValue& value) {
  GiveBackStringSlot(value.owned);
  value = StringValue{};
}

size_t StringStackDepth() { return s_depth; }

void ClearStringStack() {
  while (s_depth > 0) Release(s_stack[--s_depth]);
}

}  // namespace kamvo::runtime
