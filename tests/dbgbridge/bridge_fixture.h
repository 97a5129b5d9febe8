// A clean bridge for each test: a temporary registry (both roots relocated
// into a fresh directory), a shared block of the debugger's, and the test
// libraries built into their variant directories.
#pragma once
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "basic/basdata.h"
#include "dbgbridge/bridge.h"
#include "fake_runtime.h"
#include "image/program_image.h"
#include "win/mapping.h"
#include "win/registry.h"

// Two sets of resources are kept apart: view_ and mapping_ belong to the test and play the
// debugger, while what the bridge opens is held in $Pvbasdata.
class BridgeTest : public ::testing::Test {
 public:
  void SetUp() override {
    ResetFakeRuntime();
    // A writable array, because mkdtemp replaces the X's in place. The registry files themselves
    // are not created, so a test starts without keys in either root.
    char pattern[] = "/tmp/kamvo-dbgbridge-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    setenv("KAMVO_REGISTRY_HKLM", (dir_ + "/hklm").c_str(), 1);
    setenv("KAMVO_REGISTRY_HKCU", (dir_ + "/hkcu").c_str(), 1);
  }

  void TearDown() override {
    g_fake.recording = false;
    // Releases what a test left attached, since a library still loaded would fail the next test's
    // AnyTestLibLoaded check.
    $PdDbgEnd(0);
    if (view_) UnmapViewOfFile(view_);
    if (mapping_) CloseHandle(mapping_);
    std::filesystem::remove_all(dir_);
  }

  // The debugger's side: a block of `size` bytes under a fresh name.
  void CreateMapping(DWORD size = 4096) {
    static int counter = 0;
    // The process id separates test processes running side by side, and the counter separates
    // rounds within one test.
    name_ = "kamvo-bridge-test-" + std::to_string(getpid()) + "-" +
            std::to_string(++counter);
    mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr,
                                  PAGE_READWRITE, 0, size, name_.c_str());
    ASSERT_NE(mapping_, nullptr);
    view_ = static_cast<unsigned char*>(
        MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    ASSERT_NE(view_, nullptr);
  }

  void CreateNamedMapping(DWORD size = 4096) {
    CreateMapping(size);
    std::strcpy(MmfName, name_.c_str());
  }

  static void SetValue(HKEY root, const std::string& text, DWORD type = REG_SZ,
                       const char* key = "Software\\Kamvo\\BASIC") {
    HKEY opened = nullptr;
    ASSERT_EQ(RegCreateKeyExA(root, key, 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &opened, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(opened, "ORVELD", 0, type,
                             reinterpret_cast<const BYTE*>(text.c_str()),
                             DWORD(text.size() + 1)),
              ERROR_SUCCESS);
    RegCloseKey(opened);
  }

  // A directory of the test libraries, with its trailing separator.
  static std::string LibDir(const char* variant) {
    return std::string(KAMVO_TEST_LIBS) + "/" + variant + "/";
  }

  // A directory whose name (with its trailing '/') is exactly `length`
  // characters, holding links to the good libraries when `withLibs`.
  std::string MakeDirOfLength(size_t length, bool withLibs) {
    std::string dir = dir_ + "/";
    while (dir.size() < length) {
      size_t rest = length - dir.size();
      // With a 28-character start and length 248, 220 remain: a name of 150 plus '/' gives 179,
      // then 68 plus '/' gives 248. Splitting only above 200 keeps every name below the file
      // system's limit of 255 and leaves at least 51 characters for the next one.
      size_t part = rest - 1 > 200 ? 150 : rest - 1;
      // One missing character cannot be filled, as a name and its '/' need two. EXPECT is used
      // because ASSERT needs a function returning void.
      EXPECT_GT(part, 0u) << "cannot make a directory of length " << length;
      if (part == 0) return dir;
      dir += std::string(part, 'd') + "/";
      mkdir(dir.c_str(), 0755);
    }
    if (withLibs) {
      // The loader recognises a library by its file, so IsLoaded on the "good" path also notices
      // one loaded through these links.
      for (const char* lib : {"OVSCL.DLL", "K4R7DB60.DLL"})
        symlink((LibDir("good") + lib).c_str(), (dir + lib).c_str());
    }
    return dir;
  }

  static bool IsLoaded(const std::string& path) {
    // RTLD_NOLOAD yields a handle only if the library is already resident, but it still adds a
    // reference. Without the dlclose the check itself would keep the library loaded.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
  }

  // No library of any variant directory is still loaded.
  static bool AnyTestLibLoaded() {
    for (const char* variant :
         {"good", "wtc_noexport", "anz_missing", "anz_noexport"})
      for (const char* lib : {"OVSCL.DLL", "K4R7DB60.DLL"})
        if (IsLoaded(LibDir(variant) + lib)) return true;
    return false;
  }

  // Leaves pfnDbgEnd out, because the early failures keep it while a tear-down clears it.
  static void ExpectNothingHeld() {
    EXPECT_EQ($Pvbasdata.hDbgMapping, 0u);
    EXPECT_EQ($Pvbasdata.pDbgView, 0u);
    EXPECT_EQ($Pvbasdata.hWtcLib, 0u);
    EXPECT_EQ($Pvbasdata.pfnDbgWtc, 0u);
    EXPECT_EQ($Pvbasdata.hAnzLib, 0u);
    EXPECT_EQ($Pvbasdata.pfnDbgAnzPcode, 0u);
    EXPECT_EQ($Pvbasdata.hDbgWork, 0u);
    EXPECT_FALSE(AnyTestLibLoaded());
  }

  static bool MmfNameIsZero() {
    for (char c : MmfName)
      if (c != 0) return false;
    return true;
  }

  // fDbgMode stays 1 even after a full tear-down; only the held resources, the name and pfnDbgEnd
  // are cleared.
  static void ExpectTornDown() {
    ExpectNothingHeld();
    EXPECT_EQ($Pvbasdata.pfnDbgEnd, 0u);
    EXPECT_TRUE(MmfNameIsZero());
    EXPECT_EQ($Pvbasdata.fDbgMode, 1u);
  }

  // Also holds after kDbgInitFailed, so it says that everything is held, not that the runtime
  // accepted.
  static void ExpectAttached() {
    EXPECT_NE($Pvbasdata.hDbgMapping, 0u);
    EXPECT_NE($Pvbasdata.pDbgView, 0u);
    EXPECT_NE($Pvbasdata.hWtcLib, 0u);
    EXPECT_NE($Pvbasdata.pfnDbgWtc, 0u);
    EXPECT_NE($Pvbasdata.hAnzLib, 0u);
    EXPECT_NE($Pvbasdata.pfnDbgAnzPcode, 0u);
    EXPECT_NE($Pvbasdata.hDbgWork, 0u);
    EXPECT_EQ($Pvbasdata.pDbgGlobal, reinterpret_cast<uintptr_t>(&$PvDbgGlobal));
    EXPECT_EQ($Pvbasdata.pfnDbgEnd, reinterpret_cast<uintptr_t>(&$PdDbgEnd));
  }

  std::string dir_;
  std::string name_;
  // Null means nothing to release. A test that releases these two itself must set them back to
  // null.
  HANDLE mapping_ = nullptr;
  unsigned char* view_ = nullptr;
};
