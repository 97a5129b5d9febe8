// "OVSCL.DLL": finds the requested variable in the debug symbol table and
// leaves its type and the address of its value in the work buffer.
#include <cstring>
#include <string>

#include "basic/types.h"
#include "kamvo_dbg/protocol.h"

namespace {

// Ignores case for ASCII letters only; other bytes must match exactly. The explicit length means
// the name in the table needs no terminator.
bool s_SameName(const char* a, size_t length, const std::string& b) {
  if (length != b.size()) return false;
  for (size_t i = 0; i < length; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    if (x != y) return false;
  }
  return true;
}

const unsigned char* s_Address(uint32_t value) {
  return reinterpret_cast<const unsigned char*>(uintptr_t(value));
}

}  // namespace

// Walks the table from its start and lets the first symbol with matching name and kind decide the
// result. The work buffer is written only when kWtcOk is returned.
extern "C" __attribute__((visibility("default"))) int32_t SC_DbgWtc(
    void* area, void*, void* work, uintptr_t dbgGlobal, uintptr_t debugTable,
    uintptr_t) {
  DbgValueRequest request;
  std::memcpy(&request, area, sizeof request);
  if (request.dwMagic != kDbgRequestMagic) return kWtcBadRequest;
  // Ensures a terminator even when the name fills the whole field.
  request.szName[kDbgNameBytes - 1] = '\0';
  std::string name = request.szName;
  // The suffix selects the type and is not part of the stored name: "a$" looks for a string called
  // A, "a" for a non-string one. A lone "$" leaves nothing and is refused.
  bool wantString = !name.empty() && name.back() == '$';
  if (wantString) name.pop_back();
  if (name.empty()) return kWtcBadRequest;

  // The table's size word follows $PvDbgGlobal, should the module's word
  // be missing.
  const unsigned char* table =
      debugTable ? reinterpret_cast<const unsigned char*>(debugTable)
      : dbgGlobal ? reinterpret_cast<const unsigned char*>(dbgGlobal) + 4
                  : nullptr;
  if (table == nullptr) return kWtcNoSymbolTable;
  uint32_t size;
  std::memcpy(&size, table, 4);
  // Offsets count from the size word itself, so the first entry is at 4 and size includes those
  // four bytes.
  for (uint32_t at = 4; at + sizeof(BasDebugSymbol) <= size;) {
    BasDebugSymbol symbol;
    std::memcpy(&symbol, table + at, sizeof symbol);
    const char* symbolName =
        reinterpret_cast<const char*>(table + at + sizeof symbol);
    // Advances past the record and its name before the tests, so that continue reaches the next
    // entry.
    at += sizeof symbol + symbol.bNameLength;
    if ((symbol.bType == kBasTypeString) != wantString ||
        !s_SameName(symbolName, symbol.bNameLength, name))
      continue;

    // For a plain variable the cell is the symbol's own address; the array branch replaces it.
    DbgWorkRecord record{kDbgWorkMagic, symbol.bType, symbol.dwAddress};
    if (symbol.bFlags == kBasSymArray) {
      if (!request.fSubscript) return kWtcNeedsSubscript;
      BasArrayHeader header;
      BasDimRecord dims;
      std::memcpy(&header, s_Address(symbol.dwAddress), sizeof header);
      std::memcpy(&dims, s_Address(symbol.dwDimRec), sizeof dims);
      if (header.dwData == 0) return kWtcNotDimensioned;
      // dwUpper is inclusive and dwCount is not: an upper bound of 10 admits 0 to 10 and needs a
      // count of at least 11.
      if (request.nSubscript < 0 || uint32_t(request.nSubscript) > dims.dwUpper ||
          uint32_t(request.nSubscript) >= header.dwCount)
        return kWtcSubscriptRange;
      uint32_t elementSize =
          symbol.bType == kBasTypeString ? sizeof(BasStringDesc) : 4;
      // With data at 0x1000, subscript 3 of a 4-byte type gives 0x100C. The 64-bit sum cannot
      // wrap.
      record.qwCell = uint64_t(header.dwData) +
                      uint64_t(request.nSubscript) * elementSize;
    } else if (request.fSubscript) {
      return kWtcNotAnArray;
    }
    std::memcpy(work, &record, sizeof record);
    return kWtcOk;
  }
  return kWtcNoSuchName;
}
