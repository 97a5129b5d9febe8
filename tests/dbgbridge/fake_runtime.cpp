/*
 * Stands in for the runtime so that the bridge can be tested alone. The runtime functions count
 * their calls and answer from g_fake, while the platform calls are wrapped: they log if recording
 * is on and then do the real work. The log therefore shows the order in which the bridge releases
 * things. Tests set the answers in g_fake after a reset, since the reset restores the defaults.
 */
#include "fake_runtime.h"

#include <cstring>

#include "basic/basdata.h"
#include "basic/runtime.h"
#include "dbgbridge/bridge.h"
#include "win/library.h"
#include "win/mapping.h"
#include "win/memory.h"

FakeRuntime g_fake;

extern "C" {

BasData $Pvbasdata;

const char* $PbGetBasRegKey() { return "Software\\Kamvo\\BASIC"; }

BOOL $PcInit() {
  ++g_fake.initCalls;
  // Copied at the time of the call, so a test can tell whether the word was set before or only
  // afterwards.
  g_fake.dbgGlobalAtInit = $Pvbasdata.pDbgGlobal;
  return g_fake.initResult;
}

BOOL $PbAbort() {
  ++g_fake.abortCalls;
  if (g_fake.recording) g_fake.log.push_back("$PbAbort");
  return TRUE;
}

HWND $PbGetActWin() { return g_fake.activeWindow; }

BOOL $PbTransAccel(void* message) {
  UINT id = static_cast<MSG*>(message)->message;
  g_fake.transAccelSeen.push_back(id);
  return id == g_fake.acceptedMessage;
}

// Linked with --wrap for each of these.
HGLOBAL __real_GlobalAlloc(UINT flags, SIZE_T bytes);
HGLOBAL __real_GlobalFree(HGLOBAL memory);
BOOL __real_CloseHandle(HANDLE handle);
BOOL __real_UnmapViewOfFile(LPCVOID base);
BOOL __real_FreeLibrary(HMODULE module);

HGLOBAL __wrap_GlobalAlloc(UINT flags, SIZE_T bytes) {
  // Fails without reaching the real allocator, as if memory had run out.
  if (g_fake.failGlobalAlloc) return nullptr;
  return __real_GlobalAlloc(flags, bytes);
}
HGLOBAL __wrap_GlobalFree(HGLOBAL memory) {
  if (g_fake.recording) g_fake.log.push_back("GlobalFree");
  return __real_GlobalFree(memory);
}
BOOL __wrap_CloseHandle(HANDLE handle) {
  if (g_fake.recording) g_fake.log.push_back("CloseHandle");
  return __real_CloseHandle(handle);
}
BOOL __wrap_UnmapViewOfFile(LPCVOID base) {
  if (g_fake.recording) g_fake.log.push_back("UnmapViewOfFile");
  return __real_UnmapViewOfFile(base);
}
BOOL __wrap_FreeLibrary(HMODULE module) {
  if (g_fake.recording) {
    // Which library: the bridge frees through its own words.
    const char* which = reinterpret_cast<uintptr_t>(module) == $Pvbasdata.hWtcLib
                            ? "FreeLibrary OVSCL"
                        : reinterpret_cast<uintptr_t>(module) == $Pvbasdata.hAnzLib
                            ? "FreeLibrary K4R7DB60"
                            : "FreeLibrary ?";
    g_fake.log.push_back(which);
    // Adds an entry when the name outlives the libraries, which makes that order visible in the
    // log too.
    if (MmfName[0] != 0) g_fake.log.push_back("(MmfName not yet cleared)");
  }
  return __real_FreeLibrary(module);
}

}  // extern "C"

void ResetFakeRuntime() {
  // This also switches recording off and empties the log, so recording has to be turned on after
  // each reset.
  g_fake = FakeRuntime{};
  std::memset(&$Pvbasdata, 0, sizeof $Pvbasdata);
  std::memset(MmfName, 0, sizeof MmfName);
}
