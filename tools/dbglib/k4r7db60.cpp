// "K4R7DB60.DLL": turns the value "SC_DbgWtc" found into the answer's text.
#include <cstdio>
#include <cstring>

#include "basic/types.h"
#include "kamvo_dbg/protocol.h"

// Works on the record SC_DbgWtc left in the work buffer, so that call must have succeeded first.
// The answer is built locally and copied out at the end; on an error return the caller's buffer is
// untouched.
extern "C" __attribute__((visibility("default"))) int32_t DbgAnzPcode(
    void* answer, void*, void* work, uintptr_t) {
  DbgWorkRecord record;
  std::memcpy(&record, work, sizeof record);
  if (record.dwMagic != kDbgWorkMagic || record.qwCell == 0) return kAnzBadWork;
  DbgValueAnswer out{};
  out.dwType = record.dwType;
  const void* cell = reinterpret_cast<const void*>(uintptr_t(record.qwCell));
  if (record.dwType == kBasTypeSingle) {
    float value;
    std::memcpy(&value, cell, sizeof value);
    // Seven significant digits are what a single holds.
    int length = std::snprintf(out.achText, sizeof out.achText, "%.7g",
                               double(value));
    out.dwLength = out.dwShown = uint32_t(length);
  } else if (record.dwType == kBasTypeString) {
    BasStringDesc desc;
    std::memcpy(&desc, cell, sizeof desc);
    // An empty string may have no text address; only a nonzero length requires one.
    if (desc.dwLength != 0 && desc.dwText == 0) return kAnzNoText;
    out.dwLength = desc.dwLength;
    // dwLength keeps the full length while dwShown is capped at the buffer size, so a difference
    // between them tells that the text was cut.
    out.dwShown = desc.dwLength < uint32_t(kDbgTextBytes) ? desc.dwLength
                                                           : kDbgTextBytes;
    if (out.dwShown)
      std::memcpy(out.achText, reinterpret_cast<const void*>(uintptr_t(desc.dwText)),
                  out.dwShown);
  } else {
    return kAnzBadWork;
  }
  std::memcpy(answer, &out, sizeof out);
  return kAnzOk;
}
