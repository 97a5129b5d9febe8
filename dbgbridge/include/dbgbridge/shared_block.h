// What the program and the BASIC system's debugger share: the layout of the
// shared block in the debugger's file mapping, the answer record, and the
// two library entry points the bridge calls. Included by the bridge and by
// the debugger and its libraries.
#pragma once
#include <cstddef>
#include <cstdint>

extern "C" {

// Offsets into the shared block; all words 32-bit little-endian.
enum : size_t {
  kDbgStatusOffset = 0,    // nStatus
  kDbgAreaOffset = 4,      // request and answer area, 272 bytes
  kDbgResultOffset = 4,    // nResult, inside the area
  kDbgErrorOffset = 8,     // nError, inside the area
  kDbgSecondOffset = 264,  // second area, to the end of the mapping
  kDbgAnswerSize = 272,
  // The bridge writes up to here; a smaller mapping cannot be attached.
  kDbgBlockMinSize = kDbgAreaOffset + kDbgAnswerSize,
  kDbgWorkSize = 2048,
};

// nStatus once a value request has been answered, successfully or not.
enum : uint32_t { kDbgStatusAnswered = 3 };
// nResult of a failed value request: the step that failed.
enum : uint32_t { kDbgFailedWtc = 1, kDbgFailedAnz = 2 };

// "SC_DbgWtc" in "OVSCL.DLL": area, second area, cleared work buffer, the
// debug symbol table's $PvDbgGlobal word, the module's debug table (word 3
// of its control block), dwWtcParam. 0 on success.
typedef int32_t (*DbgWtcProc)(void* area, void* second, void* work,
                              uintptr_t dbgGlobal, uintptr_t debugTable,
                              uintptr_t wtcParam);

// "DbgAnzPcode" in "K4R7DB60.DLL": the bridge's DbgAnswer record, area,
// work buffer as "SC_DbgWtc" left it, dwAnzParam. 0 on success.
typedef int32_t (*DbgAnzPcodeProc)(void* answer, void* area, void* work,
                                   uintptr_t anzParam);

}  // extern "C"
