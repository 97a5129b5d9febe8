// What the test libraries record, reached by the tests through dlsym.
#pragma once
#include <cstdint>

struct WtcProbe {
  int32_t result;  // what SC_DbgWtc returns
  int calls;
  void* area;
  void* second;
  void* work;
  uintptr_t dbgGlobal;
  uintptr_t debugTable;
  uintptr_t wtcParam;
  bool workWasZero;
};

struct AnzProbe {
  int32_t result;  // what DbgAnzPcode returns
  int calls;
  void* answer;
  void* area;
  void* work;
  uintptr_t anzParam;
};
