// A test "OVSCL.DLL": records its calls, answers as told, and leaves the
// work buffer dirty so the next call shows whether the bridge cleared it.
#include <cstdint>
#include <cstring>

#include "test_probe.h"

extern "C" {

__attribute__((visibility("default"))) WtcProbe g_wtcProbe;

#ifndef TEST_WTC_WITHOUT_EXPORT
__attribute__((visibility("default"))) int32_t SC_DbgWtc(
    void* area, void* second, void* work, uintptr_t dbgGlobal,
    uintptr_t debugTable, uintptr_t wtcParam) {
  WtcProbe& p = g_wtcProbe;
  ++p.calls;
  p.area = area;
  p.second = second;
  p.work = work;
  p.dbgGlobal = dbgGlobal;
  p.debugTable = debugTable;
  p.wtcParam = wtcParam;
  p.workWasZero = true;
  for (size_t i = 0; i < 2048; ++i)
    if (static_cast<unsigned char*>(work)[i] != 0) p.workWasZero = false;
  std::memset(work, 0xAB, 2048);
  return p.result;
}
#else
__attribute__((visibility("default"))) int32_t SC_DbgWtcMisspelt() { return 0; }
#endif

}  // extern "C"
