// String statements and functions: the string stack, variables, constants
// and array elements.
#include <cstring>
#include <string>

#include "basic/runtime.h"
#include "numbers/number_text.h"
#include "runtime/call_record.h"
#include "runtime/errors.h"
#include "runtime/string_stack.h"

using namespace kamvo::runtime;

namespace {

// Gives the cell the value. The new text is made before the old one is let
// go, so an assignment of a variable to itself keeps its text.
void AssignCell(BasStringDesc* cell, StringValue value) {
  uint32_t oldText = cell->dwText;
  if (value.length == 0) {
    cell->dwOwner = 0;
    cell->dwLength = 0;
    cell->dwText = 0;
    Release(value);
  } else if (value.owned != nullptr) {
    // The computed text's slot passes to the cell without a copy. There is no Release here, as the
    // cell now uses the slot.
    cell->dwOwner = Address32(cell);
    cell->dwLength = value.length;
    cell->dwText = value.text;
  } else {
    StringSlot* slot = TakeStringSlot();
    if (slot == nullptr) RaiseError(BasError::kOutOfStringSpace);
    std::memcpy(slot->bytes, TextAt(value.text), value.length);
    cell->dwOwner = Address32(cell);
    cell->dwLength = value.length;
    cell->dwText = Address32(slot);
  }
  // This comes last because a borrowed value may point into the old slot, as in A$ = RIGHT$(A$,
  // 2). Storing empty text in an empty cell leaves both addresses 0 and skips this.
  if (oldText != cell->dwText) GiveBackStringSlot(SlotOf(oldText));
}

BasStringDesc* Elements(BasArrayHeader* header) {
  return reinterpret_cast<BasStringDesc*>(
      static_cast<uintptr_t>(header->dwData));
}

void Dimension(const BasArrayRef* ref, uint32_t upper) {
  auto* header = reinterpret_cast<BasArrayHeader*>(
      static_cast<uintptr_t>(ref->dwHeader));
  auto* dim = reinterpret_cast<BasDimRecord*>(
      static_cast<uintptr_t>(ref->dwDimRec));
  // A set dwData marks the array as dimensioned, so a DIM after a first use that gave the implicit
  // bound fails here too.
  if (header->dwData != 0) RaiseError(BasError::kDuplicateDefinition);
  // The limit also keeps upper + 1 from wrapping, and Elements indexes the data as BasStringDesc,
  // hence the size test.
  if (upper > 32767 || ref->dwElemSize != sizeof(BasStringDesc))
    RaiseError(BasError::kIllegalFunctionCall);
  void* data = TakeArraySpace(size_t{upper + 1} * ref->dwElemSize);
  if (data == nullptr) RaiseError(BasError::kOutOfMemory);
  // The header is filled in after the checks and the allocation, so a failed DIM leaves the array
  // undimensioned. Upper 10 gives a count of 11, subscripts 0 to 10.
  header->bFlags0 = static_cast<uint8_t>(ref->dwType & 0xFF);
  header->bFlags1 = 1;
  header->dwData = Address32(data);
  header->dwCount = upper + 1;
  dim->bDims = 1;
  dim->dwUpper = upper;
}

}  // namespace

void kamvo::runtime::StoreTopInto(BasStringDesc* cell) { AssignCell(cell, Pop()); }

extern "C" {

void $PbFldConst(const BasStringDesc* constant) {
  KAMVO_RECORD("$PbFldConst", "%u", constant->dwLength);
  PushBorrowed(constant->dwText, constant->dwLength);
}

void $PbFldVar5(const BasStringDesc* cell) {
  KAMVO_RECORD("$PbFldVar5", "%s", "cell");
  PushBorrowed(cell->dwText, cell->dwLength);
}

void $PbFldNull() {
  KAMVO_RECORD("$PbFldNull", "%s", "");
  PushBorrowed(0, 0);
}

void $PbSetVar5(BasStringDesc* cell, const BasStringDesc* constant) {
  KAMVO_RECORD("$PbSetVar5", "cell,%u", constant->dwLength);
  // With no owned slot AssignCell copies the text, so the variable does not share the constant's
  // bytes.
  AssignCell(cell, StringValue{constant->dwLength, constant->dwText, nullptr});
}

void $PbStVar5(BasStringDesc* cell) {
  KAMVO_RECORD("$PbStVar5", "%s", "cell");
  AssignCell(cell, Pop());
}

void $PbAdd5() {
  KAMVO_RECORD("$PbAdd5", "%s", "");
  StringValue right = Pop();
  StringValue left = Pop();
  size_t total = size_t{left.length} + right.length;
  if (total > kMaxStringLength) {
    Release(right);
    Release(left);
    RaiseError(BasError::kStringTooLong);
  }
  // An owned text starts at its slot's first byte, and the total of at most 255 fits the 256-byte
  // slot, so the right text can be added behind it.
  if (left.owned != nullptr) {
    std::memcpy(left.owned->bytes + left.length, right.view().data(),
                right.length);
    left.length = static_cast<uint32_t>(total);
    Release(right);
    PushValue(left);  // joined in place: the slot stays with the stack
    return;
  }
  // A borrowed left text must not be extended in place. The join is built outside the string
  // space, so right's slot can go back before PushCopy takes one.
  std::string joined(left.view());
  joined.append(right.view());
  Release(right);
  Release(left);
  PushCopy(joined);
}

int32_t $PbCMP5() {
  StringValue right = Pop();
  StringValue left = Pop();
  std::string_view l = left.view(), r = right.view();
  // Bytes compare as unsigned, and a prefix sorts first: AB is less than ABC.
  int c = l.compare(r);
  Release(right);
  Release(left);
  int32_t result = c < 0 ? -1 : (c > 0 ? 1 : 0);
  KAMVO_RECORD("$PbCMP5", "%s", "");
  return result;
}

void $PfSTR244(float value) {
  KAMVO_RECORD("$PfSTR244", "%g", static_cast<double>(value));
  PushCopy(kamvo::numbers::str_single(value));
}

void $PfRIGHT24(int32_t count) {
  KAMVO_RECORD("$PfRIGHT24", "%d", count);
  if (count < 0) RaiseError(BasError::kIllegalFunctionCall);
  StringValue v = Pop();
  uint32_t n = static_cast<uint32_t>(count);
  if (n >= v.length) {
    PushValue(v);
    return;
  }
  if (v.owned != nullptr) {
    // The tail moves to the front to keep owned text at the slot's start, as $PbAdd5 needs: HELLO
    // with 3 becomes LLO. Source and target may overlap, hence memmove.
    std::memmove(v.owned->bytes, v.owned->bytes + (v.length - n), n);
    v.length = n;
    if (n == 0) Release(v);
    PushValue(v);
    return;
  }
  // Borrowed text stays unchanged; a later start within it is enough.
  PushBorrowed(v.text + (v.length - n), n);
}

int32_t $PfLEN() {
  KAMVO_RECORD("$PfLEN", "%s", "");
  StringValue v = Pop();
  // The length is in bytes, so a two-byte character counts as 2.
  int32_t n = static_cast<int32_t>(v.length);
  Release(v);
  return n;
}

double $PfVAL() {
  KAMVO_RECORD("$PfVAL", "%s", "");
  StringValue v = Pop();
  double result = kamvo::numbers::val_text(v.view());
  Release(v);
  return result;
}

void $PsDIM(const BasArrayRef* ref) {
  KAMVO_RECORD("$PsDIM", "0x%x,%u,%u", ref->dwType, ref->dwElemSize,
               ref->dwValue);
  Dimension(ref, ref->dwValue);
}

BasStringDesc* $PbAryVarAdr(const BasArrayRef* ref) {
  KAMVO_RECORD("$PbAryVarAdr", "0x%x,%u,%d", ref->dwType, ref->dwElemSize,
               static_cast<int32_t>(ref->dwValue));
  auto* header = reinterpret_cast<BasArrayHeader*>(
      static_cast<uintptr_t>(ref->dwHeader));
  // An array used before any DIM gets the classic implicit bound of 10.
  if (header->dwData == 0) Dimension(ref, 10);
  // The comparison is unsigned, so subscript -1 becomes 4294967295 and fails like one that is too
  // large.
  if (ref->dwValue >= header->dwCount)
    RaiseError(BasError::kSubscriptOutOfRange);
  return &Elements(header)[ref->dwValue];
}

}  // extern "C"
