// Tear-down: its order, the flag, and a second run that finds nothing.
#include "bridge_fixture.h"

namespace {

using Detach = BridgeTest;

// Expected log, oldest call first: the view goes before the handle of its mapping, and the work
// memory goes last.
const std::vector<std::string> kFullRelease = {
    "UnmapViewOfFile",      "CloseHandle", "FreeLibrary OVSCL",
    "FreeLibrary K4R7DB60", "GlobalFree"};

TEST_F(Detach, ReleasesInOrderAndAbortsOnlyForFlagOne) {
  SetValue(HKEY_CURRENT_USER, LibDir("good"));
  // The values 2 and -1 show that the abort needs exactly 1; being nonzero is not enough.
  for (int32_t flag : {0, 1, 2, -1}) {
    SCOPED_TRACE(flag);
    ResetFakeRuntime();
    CreateNamedMapping();
    ASSERT_EQ($PdDbgInit(), kDbgAttached);
    // Kept for comparison, since tear-down has to leave this one field as it found it.
    uintptr_t dbgGlobal = $Pvbasdata.pDbgGlobal;
    // Recording starts after the attach, so the log holds tear-down calls only.
    g_fake.recording = true;
    $PdDbgEnd(flag);
    std::vector<std::string> expected = kFullRelease;
    if (flag == 1) expected.push_back("$PbAbort");
    EXPECT_EQ(g_fake.log, expected);
    ExpectTornDown();
    EXPECT_EQ($Pvbasdata.pDbgGlobal, dbgGlobal);

    g_fake.log.clear();
    $PdDbgEnd(flag);  // nothing left: no handle is released twice
    // The abort does not depend on having something to release, so flag 1 still logs it on the
    // second run.
    EXPECT_EQ(g_fake.log, flag == 1 ? std::vector<std::string>{"$PbAbort"}
                                    : std::vector<std::string>{});
    // The test's own view and handle outlive the bridge's tear-down. They are released and nulled
    // here so that the next round can create a fresh mapping and the fixture keeps no stale
    // values.
    UnmapViewOfFile(view_);
    CloseHandle(mapping_);
    view_ = nullptr;
    mapping_ = nullptr;
  }
}

TEST_F(Detach, EntryPointEndsWithAbortAfterEveryRelease) {
  CreateNamedMapping();
  SetValue(HKEY_CURRENT_USER, LibDir("good"));
  ASSERT_EQ($PdDbgInit(), kDbgAttached);
  g_fake.recording = true;
  // What $BAS_DBGEND does, short of its breakpoint.
  $PdDbgEnd(1);
  // Stops the test on an empty log, where back() would be undefined.
  ASSERT_FALSE(g_fake.log.empty());
  EXPECT_EQ(g_fake.log.back(), "$PbAbort");
  EXPECT_EQ(g_fake.abortCalls, 1);
}

TEST_F(Detach, AttachesAgainUnderANewName) {
  SetValue(HKEY_CURRENT_USER, LibDir("good"));
  CreateNamedMapping();
  ASSERT_EQ($PdDbgInit(), kDbgAttached);
  $PdDbgEnd(0);
  UnmapViewOfFile(view_);
  CloseHandle(mapping_);
  // The test's old mapping is gone by now, so the second attach has to find this one.
  CreateNamedMapping();
  EXPECT_EQ($PdDbgInit(), kDbgAttached);
  ExpectAttached();
  EXPECT_EQ(g_fake.initCalls, 2);
}

TEST(EntrySequences, AreACallAndABreakpointEach) {
  struct Case {
    const char* label;
    const unsigned char* code;
    // Where present, these bytes load edi, the first integer argument in the System V x86-64
    // convention: DBGREDRAW forwards eax, DBGEND passes the constant 1.
    std::vector<unsigned char> prefix;  // bytes before the first call
    void* callee;
  };
  const Case cases[] = {
      {"DBGINIT", reinterpret_cast<const unsigned char*>(&$BAS_DBGINIT), {},
       reinterpret_cast<void*>(&$PdDbgGetMmfNameAdr)},
      {"DBGVALUECALC",
       reinterpret_cast<const unsigned char*>(&$BAS_DBGVALUECALC), {},
       reinterpret_cast<void*>(&$PdDbgValueCalc)},
      {"DBGREDRAW", reinterpret_cast<const unsigned char*>(&$BAS_DBGREDRAW),
       {0x89, 0xC7},  // mov %eax, %edi
       reinterpret_cast<void*>(&$PdDbgRedraw)},
      {"DBGEND", reinterpret_cast<const unsigned char*>(&$BAS_DBGEND),
       {0xBF, 1, 0, 0, 0},  // mov $1, %edi
       reinterpret_cast<void*>(&$PdDbgEnd)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const unsigned char* at = c.code;
    for (unsigned char byte : c.prefix) EXPECT_EQ(*at++, byte);
    ASSERT_EQ(at[0], 0xE8);  // call rel32
    int32_t relative;
    // The operand sits at an odd offset in the code, so it is copied out instead of being read
    // through an int32_t pointer.
    std::memcpy(&relative, at + 1, 4);
    // A rel32 target counts from the end of the five-byte call: a call at 0x1000 with operand 0x20
    // goes to 0x1025.
    EXPECT_EQ(at + 5 + relative, c.callee);
    EXPECT_EQ(at[5], 0xCC);  // int3
  }
  // DBGINIT holds two such pairs back to back. The first takes 5 bytes of call and 1 of int3, so
  // the second begins at offset 6.
  const unsigned char* second =
      reinterpret_cast<const unsigned char*>(&$BAS_DBGINIT) + 6;
  ASSERT_EQ(second[0], 0xE8);
  int32_t relative;
  std::memcpy(&relative, second + 1, 4);
  EXPECT_EQ(second + 5 + relative, reinterpret_cast<void*>(&$PdDbgInit));
  EXPECT_EQ(second[5], 0xCC);
}

}  // namespace
