// Attaching to the debugger and detaching again. Every acquisition lands
// in its word of $Pvbasdata at once and every release tests that word and
// sets it back to 0, so tear-down is right after any partial set-up and
// harmless a second time.
#include <cstring>

#include "basic/basdata.h"
#include "basic/runtime.h"
#include "dbgbridge/bridge.h"
#include "image/program_image.h"
#include "win/library.h"
#include "win/mapping.h"
#include "win/memory.h"
#include "win/registry.h"
#include "win/text.h"

extern "C" {

char MmfName[262];

char* $PdDbgGetMmfNameAdr() { return MmfName; }

}  // extern "C"

namespace {

constexpr char kWtcLibName[] = "OVSCL.DLL";
constexpr char kAnzLibName[] = "K4R7DB60.DLL";
constexpr DWORD kDirBytes = 260;
constexpr size_t kPathBytes = 261;

void s_FreeWtcLib() {
  FreeLibrary(reinterpret_cast<HMODULE>($Pvbasdata.hWtcLib));
  $Pvbasdata.pfnDbgWtc = 0;
  $Pvbasdata.hWtcLib = 0;
}

void s_FreeAnzLib() {
  FreeLibrary(reinterpret_cast<HMODULE>($Pvbasdata.hAnzLib));
  $Pvbasdata.pfnDbgAnzPcode = 0;
  $Pvbasdata.hAnzLib = 0;
}

// The library search below one root key. Stores the failing step's code
// (or 0) through errorOut; a failed search leaves no library of its own.
BOOL s_DbgInit2(HKEY root, LPCSTR subKey, LPCSTR valueName,
                uint32_t* errorOut) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, subKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    *errorOut = kDbgNoKey;
    return FALSE;
  }
  char directory[kDirBytes] = {};
  DWORD type = REG_NONE;
  DWORD size = kDirBytes;
  if (RegQueryValueExA(key, valueName, nullptr, &type,
                       reinterpret_cast<BYTE*>(directory),
                       &size) != ERROR_SUCCESS) {
    RegCloseKey(key);
    *errorOut = kDbgNoValue;
    return FALSE;
  }
  if (type != REG_SZ) {
    RegCloseKey(key);
    *errorOut = kDbgValueNotText;
    return FALSE;
  }
  RegCloseKey(key);
  size_t length = size_t(lstrlenA(directory));

  if (length + sizeof kWtcLibName - 1 + 1 > kPathBytes) {
    *errorOut = kDbgWtcPathTooLong;
    return FALSE;
  }
  char wtcPath[kPathBytes];
  lstrcpyA(wtcPath, directory);
  lstrcatA(wtcPath, kWtcLibName);
  $Pvbasdata.hWtcLib = reinterpret_cast<uintptr_t>(LoadLibraryA(wtcPath));
  if ($Pvbasdata.hWtcLib == 0) {
    *errorOut = kDbgNoWtcLib;
    return FALSE;
  }
  $Pvbasdata.pfnDbgWtc = reinterpret_cast<uintptr_t>(GetProcAddress(
      reinterpret_cast<HMODULE>($Pvbasdata.hWtcLib), "SC_DbgWtc"));
  if ($Pvbasdata.pfnDbgWtc == 0) {
    s_FreeWtcLib();
    *errorOut = kDbgNoWtcProc;
    return FALSE;
  }

  if (length + sizeof kAnzLibName - 1 + 1 > kPathBytes) {
    s_FreeWtcLib();
    *errorOut = kDbgAnzPathTooLong;
    return FALSE;
  }
  char anzPath[kPathBytes];
  lstrcpyA(anzPath, directory);
  lstrcatA(anzPath, kAnzLibName);
  $Pvbasdata.hAnzLib = reinterpret_cast<uintptr_t>(LoadLibraryA(anzPath));
  if ($Pvbasdata.hAnzLib == 0) {
    s_FreeWtcLib();
    *errorOut = kDbgNoAnzLib;
    return FALSE;
  }
  $Pvbasdata.pfnDbgAnzPcode = reinterpret_cast<uintptr_t>(GetProcAddress(
      reinterpret_cast<HMODULE>($Pvbasdata.hAnzLib), "DbgAnzPcode"));
  if ($Pvbasdata.pfnDbgAnzPcode == 0) {
    s_FreeWtcLib();
    s_FreeAnzLib();
    *errorOut = kDbgNoAnzProc;
    return FALSE;
  }
  *errorOut = 0;
  return TRUE;
}

}  // namespace

extern "C" {

uint32_t $PdDbgInit() {
  $Pvbasdata.fDbgMode = 1;
  $Pvbasdata.pfnDbgEnd = reinterpret_cast<uintptr_t>(&$PdDbgEnd);
  if (MmfName[0] == '\0') return kDbgNoName;

  // The debugger may have filled all 262 bytes without a terminator; the
  // name is never read past the buffer.
  char name[sizeof MmfName + 1];
  std::memcpy(name, MmfName, sizeof MmfName);
  name[sizeof MmfName] = '\0';
  $Pvbasdata.hDbgMapping = reinterpret_cast<uintptr_t>(
      OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, TRUE, name));
  if ($Pvbasdata.hDbgMapping == 0) return kDbgNoMapping;

  $Pvbasdata.pDbgView = reinterpret_cast<uintptr_t>(
      MapViewOfFile(reinterpret_cast<HANDLE>($Pvbasdata.hDbgMapping),
                    FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, 0));
  // Requests write the first kDbgBlockMinSize bytes without checking; a
  // smaller block is refused here rather than faulting then.
  MEMORY_BASIC_INFORMATION region;
  if ($Pvbasdata.pDbgView == 0 ||
      VirtualQuery(reinterpret_cast<void*>($Pvbasdata.pDbgView), &region,
                   sizeof region) == 0 ||
      region.RegionSize < kDbgBlockMinSize) {
    $PdDbgEnd(0);
    return kDbgNoView;
  }

  uint32_t error = 0;
  if (!s_DbgInit2(HKEY_LOCAL_MACHINE, $PbGetBasRegKey(), "ORVELD", &error) &&
      !s_DbgInit2(HKEY_CURRENT_USER, $PbGetBasRegKey(), "ORVELD", &error)) {
    $PdDbgEnd(0);
    return error;
  }

  $Pvbasdata.hDbgWork = reinterpret_cast<uintptr_t>(
      GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kDbgWorkSize));
  if ($Pvbasdata.hDbgWork == 0) {
    $PdDbgEnd(0);
    return kDbgNoWork;
  }

  $Pvbasdata.pDbgGlobal = reinterpret_cast<uintptr_t>(&$PvDbgGlobal);
  return $PcInit() ? kDbgAttached : kDbgInitFailed;
}

void $PdDbgEnd(int32_t flag) {
  if ($Pvbasdata.pDbgView != 0) {
    UnmapViewOfFile(reinterpret_cast<void*>($Pvbasdata.pDbgView));
    $Pvbasdata.pDbgView = 0;
  }
  if ($Pvbasdata.hDbgMapping != 0) {
    CloseHandle(reinterpret_cast<HANDLE>($Pvbasdata.hDbgMapping));
    $Pvbasdata.hDbgMapping = 0;
  }
  std::memset(MmfName, 0, sizeof MmfName);
  if ($Pvbasdata.hWtcLib != 0) s_FreeWtcLib();
  if ($Pvbasdata.hAnzLib != 0) s_FreeAnzLib();
  if ($Pvbasdata.hDbgWork != 0) {
    GlobalFree(reinterpret_cast<HGLOBAL>($Pvbasdata.hDbgWork));
    $Pvbasdata.hDbgWork = 0;
  }
  $Pvbasdata.pfnDbgEnd = 0;
  if (flag == 1) $PbAbort();
}

}  // extern "C"
