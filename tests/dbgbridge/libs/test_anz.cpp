// A test "K4R7DB60.DLL": fills the answer with a counting pattern and puts
// a marker where the bridge must store the return value.
#include <cstdint>
#include <cstring>

#include "test_probe.h"

extern "C" {

__attribute__((visibility("default"))) AnzProbe g_anzProbe;

#ifndef TEST_ANZ_WITHOUT_EXPORT
__attribute__((visibility("default"))) int32_t DbgAnzPcode(
    void* answer, void* area, void* work, uintptr_t anzParam) {
  AnzProbe& p = g_anzProbe;
  ++p.calls;
  p.answer = answer;
  p.area = area;
  p.work = work;
  p.anzParam = anzParam;
  auto* bytes = static_cast<unsigned char*>(answer);
  for (int i = 0; i < 272; ++i) bytes[i] = static_cast<unsigned char>(i + 1);
  uint32_t marker = 0xDEADBEEF;
  std::memcpy(bytes + 4, &marker, 4);
  return p.result;
}
#endif

}  // extern "C"
