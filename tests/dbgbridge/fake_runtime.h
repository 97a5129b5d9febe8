// A recording stand-in for the runtime operations the bridge calls, and a
// log of the releases it makes (the platform calls are wrapped at link
// time), so tests can see what tear-down did and in which order.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "win/message.h"
#include "win/types.h"

struct FakeRuntime {
  BOOL initResult = TRUE;
  int initCalls = 0;
  uintptr_t dbgGlobalAtInit = 0;  // pDbgGlobal when $PcInit was called
  int abortCalls = 0;
  HWND activeWindow = nullptr;
  UINT acceptedMessage = 0;           // $PbTransAccel takes this one
  std::vector<UINT> transAccelSeen;   // messages offered to $PbTransAccel
  bool failGlobalAlloc = false;
  bool recording = false;
  std::vector<std::string> log;       // releases and $PbAbort, in order
};

extern FakeRuntime g_fake;

// Resets the fake and every bridge word of $Pvbasdata and MmfName.
void ResetFakeRuntime();
