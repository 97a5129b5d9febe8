// The value request: its three outcomes and the bytes each leaves alone.
#include "bridge_fixture.h"
#include "libs/test_probe.h"
#include "win/memory.h"

namespace {

// Starts each test attached, with both libraries' probes at hand and the shared block filled with
// a known pattern.
class ValueRequest : public BridgeTest {
 public:
  void SetUp() override {
    BridgeTest::SetUp();
    CreateNamedMapping();
    SetValue(HKEY_CURRENT_USER, LibDir("good"));
    ASSERT_EQ($PdDbgInit(), kDbgAttached);
    $Pvbasdata.pCurMcb = reinterpret_cast<uintptr_t>(&$PvMCB);
    // The two parameters differ so that a mix-up between the libraries would show.
    $Pvbasdata.dwWtcParam = 0x1111;
    $Pvbasdata.dwAnzParam = 0x2222;
    // Looked up through the handles the bridge stored, so these are the probes of the very library
    // instances it calls.
    wtc_ = static_cast<WtcProbe*>(
        dlsym(reinterpret_cast<void*>($Pvbasdata.hWtcLib), "g_wtcProbe"));
    anz_ = static_cast<AnzProbe*>(
        dlsym(reinterpret_cast<void*>($Pvbasdata.hAnzLib), "g_anzProbe"));
    ASSERT_NE(wtc_, nullptr);
    ASSERT_NE(anz_, nullptr);
    // Neighbouring bytes differ (0x5A, 0x5B, 0x58, ...), so a stray write or a shifted copy shows
    // up against before_.
    for (size_t i = 0; i < 4096; ++i) view_[i] = static_cast<unsigned char>(0x5A ^ i);
    std::memcpy(before_, view_, sizeof before_);
  }

  uint32_t Word(size_t offset) const {
    uint32_t value;
    std::memcpy(&value, view_ + offset, 4);
    return value;
  }

  // Compares the half-open range from..to, so Unchanged(12, 4096) begins right after the third
  // word.
  bool Unchanged(size_t from, size_t to) const {
    return std::memcmp(view_ + from, before_ + from, to - from) == 0;
  }

  WtcProbe* wtc_ = nullptr;
  AnzProbe* anz_ = nullptr;
  unsigned char before_[4096];
};

TEST_F(ValueRequest, LibraryFailuresNameTheStepAndKeepTheRestOfTheBlock) {
  struct Case {
    const char* label;
    int32_t wtcResult, anzResult;
    uint32_t step, error;
    // Zero for the first case: once SC_DbgWtc has failed, the second library must not be called.
    int anzCalls;
  };
  const Case cases[] = {
      {"SC_DbgWtc fails", 5, 0, kDbgFailedWtc, 5, 0},
      {"DbgAnzPcode fails", 0, -7, kDbgFailedAnz, uint32_t(-7), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Puts back the words the previous case overwrote; otherwise its answer could satisfy this
    // one.
    std::memcpy(view_, before_, sizeof before_);
    wtc_->result = c.wtcResult;
    anz_->result = c.anzResult;
    anz_->calls = 0;
    $PdDbgValueCalc();
    EXPECT_EQ(Word(0), kDbgStatusAnswered);
    // On failure the block carries status at 0, step at 4 and error at 8. The library's -7 is
    // stored unsigned, as 0xFFFFFFF9.
    EXPECT_EQ(Word(4), c.step);
    EXPECT_EQ(Word(8), c.error);
    EXPECT_EQ(anz_->calls, c.anzCalls);
    EXPECT_TRUE(Unchanged(12, 4096));
    // A lock count of zero shows that the work buffer is unlocked on the failure paths too.
    EXPECT_EQ(GlobalFlags(reinterpret_cast<HGLOBAL>($Pvbasdata.hDbgWork)) &
                  GMEM_LOCKCOUNT,
              0u);
  }
}

TEST_F(ValueRequest, SuccessCopiesTheWholeAnswerWithNoError) {
  $PdDbgValueCalc();
  EXPECT_EQ(Word(0), kDbgStatusAnswered);
  EXPECT_EQ(Word(8), 0u);  // the bridge's own store over the library's marker
  for (size_t i = 0; i < kDbgAnswerSize; ++i) {
    // The answer lands at block offset 4, so its bytes 4 to 7 fall on the error word at 8, which
    // the bridge sets to zero. The other bytes hold their index plus one: answer byte 8 is 9, at
    // block offset 12.
    if (i >= 4 && i < 8) continue;
    ASSERT_EQ(view_[4 + i], static_cast<unsigned char>(i + 1)) << "byte " << i;
  }
  EXPECT_TRUE(Unchanged(kDbgBlockMinSize, 4096));
  EXPECT_EQ(GlobalFlags(reinterpret_cast<HGLOBAL>($Pvbasdata.hDbgWork)) &
                GMEM_LOCKCOUNT,
            0u);
}

TEST_F(ValueRequest, LibrariesGetTheirArgumentsAndAClearedWorkBuffer) {
  $PdDbgValueCalc();
  $PdDbgValueCalc();  // the first call left the buffer dirty
  EXPECT_EQ(wtc_->calls, 2);
  EXPECT_TRUE(wtc_->workWasZero);
  // The libraries receive addresses inside the bridge's own view, which need not equal the test's
  // view_ of the same memory.
  auto* bridgeView = reinterpret_cast<unsigned char*>($Pvbasdata.pDbgView);
  EXPECT_EQ(wtc_->area, bridgeView + 4);
  EXPECT_EQ(wtc_->second, bridgeView + 264);
  EXPECT_EQ(wtc_->dbgGlobal, reinterpret_cast<uintptr_t>(&$PvDbgGlobal));
  EXPECT_EQ(wtc_->debugTable, $PvMCB.dwDebugTable);
  EXPECT_EQ(wtc_->wtcParam, 0x1111u);
  EXPECT_EQ(anz_->area, bridgeView + 4);
  // Both libraries must share one work buffer, since the second continues from what the first left
  // there.
  EXPECT_EQ(anz_->work, wtc_->work);
  EXPECT_EQ(anz_->anzParam, 0x2222u);
  EXPECT_NE(anz_->answer, nullptr);
  EXPECT_NE(anz_->answer, bridgeView + 4);  // assembled apart, copied once
}

}  // namespace
