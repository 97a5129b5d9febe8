// Set-up's result codes, and what each leaves held.
#include <fcntl.h>

#include "bridge_fixture.h"

namespace {

using Attach = BridgeTest;

// MmfName is still all zeros from the reset in SetUp, so there is no name to open. Init gives up
// early but still leaves fDbgMode and pfnDbgEnd set, which is why the check is ExpectNothingHeld
// and not ExpectTornDown, which wants pfnDbgEnd back at zero.
TEST_F(Attach, EmptyNameYieldsOneAndHoldsNothing) {
  EXPECT_EQ($PdDbgInit(), kDbgNoName);
  EXPECT_EQ($Pvbasdata.fDbgMode, 1u);
  EXPECT_EQ($Pvbasdata.pfnDbgEnd, reinterpret_cast<uintptr_t>(&$PdDbgEnd));
  ExpectNothingHeld();
}

TEST_F(Attach, NameWithoutMappingYieldsTwoAndKeepsTheName) {
  struct Case {
    const char* label;
    std::string name;
  };
  // CreateMapping fills only name_, not MmfName, so the bridge sees just what the loop copies in.
  CreateMapping();  // exists, but under another name than the ones below
  const Case cases[] = {
      {"no such object", "kamvo-bridge-test-none"},
      // A path would reach some other object: refused like a missing name.
      {"slash", "/" + name_},
      {"slash inside", "x/" + name_},
      // All 262 bytes used: read no further than the buffer.
      {"unterminated", std::string(sizeof MmfName, 'n')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The reset must come before the copy: memcpy brings no terminator, so the shorter names end
    // at the zeros left here. The last case fills the whole buffer and has no terminator at all.
    ResetFakeRuntime();
    std::memcpy(MmfName, c.name.data(), std::min(c.name.size(), sizeof MmfName));
    char before[sizeof MmfName];
    std::memcpy(before, MmfName, sizeof MmfName);
    EXPECT_EQ($PdDbgInit(), kDbgNoMapping);
    EXPECT_EQ(std::memcmp(before, MmfName, sizeof MmfName), 0);
    EXPECT_EQ($Pvbasdata.pfnDbgEnd, reinterpret_cast<uintptr_t>(&$PdDbgEnd));
    ExpectNothingHeld();
  }
}

// The limit is checked from both sides: 275 bytes are refused and 276 are enough.
TEST_F(Attach, BlockSmallerThanTheAnswerYieldsThreeAfterTearDown) {
  // Written once for all rounds: the registry lives in files, which ResetFakeRuntime does not
  // touch.
  SetValue(HKEY_CURRENT_USER, LibDir("good"));
  struct Case {
    DWORD size;
    uint32_t code;
  };
  for (Case c : {Case{1, kDbgNoView}, Case{275, kDbgNoView},
                 Case{276, kDbgAttached}}) {
    SCOPED_TRACE(c.size);
    ResetFakeRuntime();
    CreateNamedMapping(c.size);
    // Recording starts after the test has made its own mapping, so the log holds only what the
    // bridge releases.
    g_fake.recording = true;
    EXPECT_EQ($PdDbgInit(), c.code);
    if (c.code == kDbgNoView) {
      ExpectTornDown();
      // The view goes before the handle. No FreeLibrary or GlobalFree entry may appear, so the
      // size is judged before a library is loaded or the work buffer is allocated.
      EXPECT_EQ(g_fake.log, (std::vector<std::string>{"UnmapViewOfFile",
                                                      "CloseHandle"}));
    } else {
      ExpectAttached();
    }
    // In the failed rounds this is a second tear-down, with nothing left to release.
    $PdDbgEnd(0);
    UnmapViewOfFile(view_);
    CloseHandle(mapping_);
    // The members are cleared because the fixture's TearDown releases whatever is not null, and
    // these have just been released.
    view_ = nullptr;
    mapping_ = nullptr;
  }
}

// The fresh directory has no machine file, so the first search finds nothing and the value below
// the user decides.
TEST_F(Attach, ValueBelowCurrentUserAttachesThroughTheSecondSearch) {
  CreateNamedMapping();
  SetValue(HKEY_CURRENT_USER, LibDir("good"));
  EXPECT_EQ($PdDbgInit(), kDbgAttached);
  ExpectAttached();
  EXPECT_TRUE(IsLoaded(LibDir("good") + "OVSCL.DLL"));
  EXPECT_TRUE(IsLoaded(LibDir("good") + "K4R7DB60.DLL"));
  EXPECT_EQ(g_fake.initCalls, 1);
  // $PcInit copied this word when it was called, so the check proves pDbgGlobal was set before the
  // runtime was started, not merely by the end.
  EXPECT_EQ(g_fake.dbgGlobalAtInit, reinterpret_cast<uintptr_t>(&$PvDbgGlobal));
  EXPECT_EQ(std::strcmp(MmfName, name_.c_str()), 0);
}

// The user file is deliberately unreadable as a registry. Attaching all the same shows that a hit
// below the machine root ends the search.
TEST_F(Attach, MachineValueWinsAndTheUserFileIsNotRead) {
  CreateNamedMapping();
  SetValue(HKEY_LOCAL_MACHINE, LibDir("good"));
  std::FILE* user = std::fopen((dir_ + "/hkcu").c_str(), "w");
  std::fputs("this is not a registry file\n", user);
  std::fclose(user);
  EXPECT_EQ($PdDbgInit(), kDbgAttached);
  ExpectAttached();
}

// Each row prepares the registry and names the code expected. In the second row the machine value
// has the wrong type, yet the result is kDbgNoKey: the first search's failure is dropped in favour
// of the second's.
TEST_F(Attach, FailedSearchesReportTheSecondSearchsCode) {
  struct Case {
    const char* label;
    void (*prepare)(BridgeTest*);
    uint32_t code;
  };
  const Case cases[] = {
      {"key in neither root", [](BridgeTest*) {}, kDbgNoKey},
      {"first search fails otherwise, key missing below the user",
       [](BridgeTest*) { SetValue(HKEY_LOCAL_MACHINE, "x", REG_EXPAND_SZ); },
       kDbgNoKey},
      {"key without the value",
       [](BridgeTest*) {
         HKEY key;
         RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Kamvo\\BASIC", 0,
                         nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
         RegCloseKey(key);
       },
       kDbgNoValue},
      {"value of another key only",
       [](BridgeTest*) {
         // Only the parent and a child of the wanted key get a value. The wanted key exists
         // because a key below it does, so the result is a missing value and not a missing key.
         SetValue(HKEY_CURRENT_USER, LibDir("good"), REG_SZ, "Software\\Kamvo");
         SetValue(HKEY_CURRENT_USER, LibDir("good"), REG_SZ,
                  "Software\\Kamvo\\BASIC\\Sub");
       },
       kDbgNoValue},
      {"expandable string",
       [](BridgeTest*) {
         SetValue(HKEY_CURRENT_USER, LibDir("good"), REG_EXPAND_SZ);
       },
       kDbgValueNotText},
      {"number",
       [](BridgeTest*) {
         HKEY key;
         DWORD number = 7;
         RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Kamvo\\BASIC", 0,
                         nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
         RegSetValueExA(key, "ORVELD", 0, REG_DWORD,
                        reinterpret_cast<BYTE*>(&number), 4);
         RegCloseKey(key);
       },
       kDbgValueNotText},
      {"directory without the libraries",
       [](BridgeTest* t) { SetValue(HKEY_CURRENT_USER, t->dir_ + "/"); },
       kDbgNoWtcLib},
      {"no trailing separator",
       [](BridgeTest*) {
         // The file name is appended directly to the text, so without the '/' the path ends in
         // "goodOVSCL.DLL", which does not exist.
         std::string dir = LibDir("good");
         dir.pop_back();
         SetValue(HKEY_CURRENT_USER, dir);
       },
       kDbgNoWtcLib},
      {"no SC_DbgWtc",
       [](BridgeTest*) { SetValue(HKEY_CURRENT_USER, LibDir("wtc_noexport")); },
       kDbgNoWtcProc},
      {"no K4R7DB60.DLL",
       [](BridgeTest*) { SetValue(HKEY_CURRENT_USER, LibDir("anz_missing")); },
       kDbgNoAnzLib},
      {"no DbgAnzPcode",
       [](BridgeTest*) { SetValue(HKEY_CURRENT_USER, LibDir("anz_noexport")); },
       kDbgNoAnzProc},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Values written by one row would be found by the next, so both files are removed before every
    // round.
    std::filesystem::remove(dir_ + "/hklm");
    std::filesystem::remove(dir_ + "/hkcu");
    ResetFakeRuntime();
    // After the reset, never before it: the reset clears MmfName, which this call fills.
    CreateNamedMapping();
    c.prepare(this);
    EXPECT_EQ($PdDbgInit(), c.code);
    ExpectTornDown();
    EXPECT_EQ(g_fake.initCalls, 0);
    UnmapViewOfFile(view_);
    CloseHandle(mapping_);
    view_ = nullptr;
    mapping_ = nullptr;
  }
}

TEST_F(Attach, DirectoryLengthsDecideWhichPathIsTooLong) {
  struct Case {
    size_t length;
    uint32_t code;
  };
  // Paths may have 260 characters without the terminator. "K4R7DB60.DLL" has 12, so 248 + 12 = 260
  // fits and 249 does not; "OVSCL.DLL" has 9, so 251 + 9 = 260 fits and 252 does not. The value
  // itself has to fit 260 bytes with its terminator: 259 characters are read, 260 are not.
  const Case cases[] = {
      {248, kDbgAttached},       {249, kDbgAnzPathTooLong},
      {251, kDbgAnzPathTooLong}, {252, kDbgWtcPathTooLong},
      {259, kDbgWtcPathTooLong}, {260, kDbgNoValue},
      {400, kDbgNoValue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    ResetFakeRuntime();
    CreateNamedMapping();
    // From 260 characters on the value is refused before it is used as a path, so no real
    // directory is needed.
    std::string dir = c.length < 260 ? MakeDirOfLength(c.length, true)
                                     : std::string(c.length - 1, 'd') + "/";
    ASSERT_EQ(dir.size(), c.length);
    SetValue(HKEY_CURRENT_USER, dir);
    EXPECT_EQ($PdDbgInit(), c.code);
    if (c.code == kDbgAttached) {
      ExpectAttached();
      // Only the attached case still holds anything; the failed ones must have cleaned up by
      // themselves before the common check below.
      $PdDbgEnd(0);
    }
    ExpectTornDown();
    UnmapViewOfFile(view_);
    CloseHandle(mapping_);
    view_ = nullptr;
    mapping_ = nullptr;
  }
}

TEST_F(Attach, WorkBufferFailureYieldsTenAfterTearDown) {
  CreateNamedMapping();
  SetValue(HKEY_CURRENT_USER, LibDir("good"));
  g_fake.failGlobalAlloc = true;
  EXPECT_EQ($PdDbgInit(), kDbgNoWork);
  ExpectTornDown();
  // No call to $PcInit: the work buffer is allocated before the runtime is started.
  EXPECT_EQ(g_fake.initCalls, 0);
}

// Unlike the earlier failures, a refusal by $PcInit does not tear down. Everything stays held
// until $PdDbgEnd is called.
TEST_F(Attach, RuntimeRefusalYieldsElevenWithEverythingHeld) {
  CreateNamedMapping();
  SetValue(HKEY_CURRENT_USER, LibDir("good"));
  g_fake.initResult = FALSE;
  EXPECT_EQ($PdDbgInit(), kDbgInitFailed);
  ExpectAttached();
  EXPECT_EQ(g_fake.initCalls, 1);
  $PdDbgEnd(0);
  ExpectTornDown();
}

TEST_F(Attach, InheritableMappingHandleSurvivesExec) {
  CreateNamedMapping();
  SetValue(HKEY_CURRENT_USER, LibDir("good"));
  ASSERT_EQ($PdDbgInit(), kDbgAttached);
  // Our stand-in's handle is the object behind it; its descriptor is the
  // one the bridge opened, the highest of the shared memory descriptors.
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    auto target = std::filesystem::read_symlink(entry.path(), error);
    // Entries that cannot be resolved are skipped, such as a descriptor closed since it was
    // listed. The others are matched by the mapping's unique name in the link target.
    if (error || target.string().find(name_) == std::string::npos) continue;
    int fd = std::stoi(entry.path().filename().string());
    if (!(fcntl(fd, F_GETFD) & FD_CLOEXEC)) ++found;
  }
  // The test's own descriptor for the same object carries FD_CLOEXEC, so exactly one, the
  // bridge's, may lack it.
  EXPECT_EQ(found, 1);
}

}  // namespace
