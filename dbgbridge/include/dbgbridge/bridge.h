// The program's side of the BASIC system's debugger: attach and detach
// (set-up opens the debugger's shared block and loads its two libraries),
// and the value, redraw and end requests. Nothing in the program calls
// these: the debugger steers the main thread into the four entry points.
#pragma once
#include <cstdint>

#include "dbgbridge/shared_block.h"

extern "C" {

// Receives the name of the debugger's file mapping (zero-terminated ANSI)
// between the two breakpoints of $BAS_DBGINIT.
extern char MmfName[262];

// Set-up's result codes.
enum : uint32_t {
  kDbgAttached = 0,
  kDbgNoName = 1,
  kDbgNoMapping = 2,
  kDbgNoView = 3,
  kDbgNoKey = 4,
  kDbgNoValue = 5,
  kDbgNoWtcLib = 6,
  kDbgNoWtcProc = 7,
  kDbgNoAnzLib = 8,
  kDbgNoAnzProc = 9,
  kDbgNoWork = 10,
  kDbgInitFailed = 11,
  kDbgValueNotText = 12,
  kDbgWtcPathTooLong = 13,
  kDbgAnzPathTooLong = 14,
};

char* $PdDbgGetMmfNameAdr();
uint32_t $PdDbgInit();
void $PdDbgEnd(int32_t flag);
void $PdDbgValueCalc();
void $PdDbgRedraw(int32_t flag);

// Entry sequences (dbg_entries.S): not functions, never to be called.
void $BAS_DBGINIT();
void $BAS_DBGVALUECALC();
void $BAS_DBGREDRAW();
void $BAS_DBGEND();

}  // extern "C"
