// The main frame: services started in order, the global array walk, and
// END landing from any depth with the caller's context intact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "image/statements.h"
#include "runtime/call_record.h"
#include "runtime/errors.h"
#include "startup/main_frame.h"

extern "C" int CallWithPreservedCheck(void (*f)());

namespace {

using kamvo::runtime::BasError;
using kamvo::runtime::CallRecorder;

// The main program the frame runs in these tests.
void (*g_program)() = nullptr;
// Set by the programs below and read by the tests after the run; SetUp resets it together with
// g_resumed_after_end.
int g_deepest = 0;
// Turns true when a statement runs that lies behind an END, a failed statement or a GOSUB that
// must not return.
bool g_resumed_after_end = false;

long CountOf(const std::vector<std::string>& calls, const std::string& call) {
  return std::count(calls.begin(), calls.end(), call);
}

void RunsOffTheEnd() {
  BAS_LINE(10);
  BAS_LINE(20);
  $PbCheckTrapMsg();
}

// 10 GOSUB 100 / 20 (never reached) / 100 GOSUB 200 / 200 GOSUB 300 /
// 300 END
void EndsThreeGosubsDeep() {
  BAS_LINE(10);
  BAS_GOSUB(100);
  BAS_LINE(20);
  // Each line that follows a GOSUB sets the flag, so a return to any of the three levels is
  // noticed, not just one to the outermost.
  g_resumed_after_end = true;
  BAS_RETURN();
  BAS_LINE(100);
  g_deepest = 1;
  BAS_GOSUB(200);
  BAS_LINE(110);
  g_resumed_after_end = true;
  BAS_RETURN();
  BAS_LINE(200);
  g_deepest = 2;
  BAS_GOSUB(300);
  BAS_LINE(210);
  g_resumed_after_end = true;
  BAS_RETURN();
  BAS_LINE(300);
  g_deepest = 3;
  $PsEND(0);
  // Reached only if $PsEND comes back to its caller.
  g_resumed_after_end = true;
}

// The quotient is thrown away because only the error matters; the flag is set if IntDiv returns.
void DividesByZeroAt141() {
  BAS_LINE(141);
  int32_t b = 0;
  (void)bas::IntDiv(7, b);
  g_resumed_after_end = true;
}

void ReturnsWithoutGosub() {
  BAS_LINE(5);
  BAS_RETURN();
}

void OverflowsAt60() {
  BAS_LINE(60);
  bas::Single big;
  // 3e38 still fits a 32-bit float, whose largest value is about 3.4e38, but its square, 9e76, is
  // far outside. The statement therefore has to fail before the flag is set.
  big = 3e38f;
  bas::Single cell;
  bas::Store(cell, bas::Calc(bas::V(big) * bas::V(big)));
  g_resumed_after_end = true;
}

class MainFrame : public ::testing::Test {
 protected:
  // The exit code and the last error are global and outlast a run, so without this a test could
  // pass on what the previous one left.
  void SetUp() override {
    g_deepest = 0;
    g_resumed_after_end = false;
    $Pvbasdata.wExitCode = 0;
    kamvo::runtime::ClearLastError();
  }
  bool Run(void (*program)()) {
    // Must be set before the call: $PbBMAIN gets to the test's program through $BAS_MAIN at the
    // end of this file, which calls this pointer. The result is true only when the checked call
    // gives exactly 1.
    g_program = program;
    return CallWithPreservedCheck($PbBMAIN) == 1;
  }
};

TEST_F(MainFrame, StartsTheServicesInOrderThenRunsTheProgram) {
  CallRecorder recorder;
  ASSERT_TRUE(Run(RunsOffTheEnd));
  const std::vector<std::string> expected = {
      "$PxKeyInit()", "$PxLptInit()", "$PxGrpInit()", "$PxComInit()",
      "$PxTxtInit()", "$PxScrInit()", "$PxCalInit()",
      "$PbCheckTrapMsg()", "$PbSetCurLineDbg(10)",
      "$PbCheckTrapMsg()", "$PbSetCurLineDbg(20)",
      "$PbCheckTrapMsg()", "$PbBasEnd()"};
  EXPECT_EQ(recorder.calls(), expected);
  EXPECT_EQ($Pvbasdata.pfnBasEnd, reinterpret_cast<uintptr_t>(&$PbBAS_END));
}

TEST_F(MainFrame, EndFromThreeGosubLevelsLandsOnceWithTheCallerIntact) {
  CallRecorder recorder;
  ASSERT_TRUE(Run(EndsThreeGosubsDeep)) << "stack or preserved registers changed";
  EXPECT_EQ(g_deepest, 3);
  EXPECT_FALSE(g_resumed_after_end);
  // One count rules out a second landing, and the two checks after it show that nothing was
  // recorded between END and the landing.
  EXPECT_EQ(CountOf(recorder.calls(), "$PbBasEnd()"), 1);
  EXPECT_EQ(recorder.calls().back(), "$PbBasEnd()");
  EXPECT_EQ(recorder.calls()[recorder.calls().size() - 2], "$PsEND(0)");
}

TEST_F(MainFrame, TheFrameCanBeEnteredAgainAfterAnEnd) {
  // The GOSUB return points left by END are abandoned with the frames.
  ASSERT_TRUE(Run(EndsThreeGosubsDeep));
  CallRecorder recorder;
  // A bare RETURN is the probe: if a return point of the first run were still in force, it would
  // jump there and raise no error.
  ASSERT_TRUE(Run(ReturnsWithoutGosub));
  EXPECT_EQ(kamvo::runtime::LastError(), BasError::kReturnWithoutGosub);
}

// One failing program with the error and line it must report; name becomes the suffix of the
// test's name.
struct ErrorCase {
  const char* name;
  void (*program)();
  BasError error;
  uint16_t line;
};

class RuntimeErrors : public MainFrame,
                      public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(RuntimeErrors, EndTheProgramThroughTheLandingWithAnExitCode) {
  const ErrorCase& c = GetParam();
  CallRecorder recorder;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(Run(c.program));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(kamvo::runtime::LastError(), c.error);
  EXPECT_EQ(kamvo::runtime::LastErrorLine(), c.line);
  // SetUp stored 0, so any other value shows that the failing run set the code.
  EXPECT_NE($Pvbasdata.wExitCode, 0);
  EXPECT_FALSE(g_resumed_after_end);
  EXPECT_EQ(CountOf(recorder.calls(), "$PbBasEnd()"), 1);
  EXPECT_NE(err.find(std::string(kamvo::runtime::ErrorText(c.error)) + " in " +
                     std::to_string(c.line)),
            std::string::npos)
      << err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimeErrors,
    ::testing::Values(
        ErrorCase{"DivisionByZero", DividesByZeroAt141, BasError::kDivisionByZero, 141},
        ErrorCase{"ReturnWithoutGosub", ReturnsWithoutGosub, BasError::kReturnWithoutGosub, 5},
        ErrorCase{"Overflow", OverflowsAt60, BasError::kOverflow, 60}),
    [](const auto& info) { return std::string(info.param.name); });

// The walk on lists of our own; the image's list is empty.
struct __attribute__((packed)) Record {
  // Packed, a record takes 10 bytes: b0 and b1 at 0 and 1, target at 2, value at 6. Without
  // packing, target would move to offset 4.
  uint8_t b0, b1;
  uint32_t target;
  uint32_t value;
};

TEST(GlobalArrayWalk, AZeroFirstWordPutsTheRecordsFourBytesOn) {
  alignas(4) static unsigned char headers[2][10];
  // The filler differs from the bytes expected below, so a header the walk did not touch fails the
  // test.
  std::memset(headers, 0xEE, sizeof headers);
  static struct __attribute__((packed)) {
    uint32_t first;
    Record records[3];
  } list = {0,
            {{0x12, 0x34, 0, 0xCAFEBABE}, {0x56, 0x78, 0, 7}, {0, 0, 0, 0}}};
  // Addresses are filled in at run time; the third record stays all zero and has no header.
  list.records[0].target = bas::Addr(headers[0]);
  list.records[1].target = bas::Addr(headers[1]);
  $PbWalkGlobalArrays(&list);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(headers[i][0], list.records[i].b0);
    EXPECT_EQ(headers[i][1], list.records[i].b1);
    uint32_t ptr, value;
    // The pointer sits at offset 2, which is not aligned for a 32-bit read, hence memcpy.
    std::memcpy(&ptr, headers[i] + 2, 4);
    std::memcpy(&value, headers[i] + 6, 4);
    // The stored pointer leads just past the header's own 10 bytes: headers[0] points to where
    // headers[1] begins.
    EXPECT_EQ(ptr, bas::Addr(headers[i]) + 10);
    EXPECT_EQ(value, list.records[i].value);
  }
}

TEST(GlobalArrayWalk, ANonZeroFirstWordStartsTheRecordsAtTheListItself) {
  alignas(4) static unsigned char header[10];
  std::memset(header, 0, sizeof header);
  static Record list[2] = {{0x01, 0x02, 0, 0x99}, {0, 0, 0, 0}};
  list[0].target = bas::Addr(header);  // b0, b1 make the first word non-zero
  // No extra word precedes the records here, so the first word is made of b0, b1 and the low half
  // of target.
  $PbWalkGlobalArrays(list);
  EXPECT_EQ(header[0], 0x01);
  EXPECT_EQ(header[1], 0x02);
  uint32_t ptr;
  std::memcpy(&ptr, header + 2, 4);
  EXPECT_EQ(ptr, bas::Addr(header) + 10);
}

TEST(GlobalArrayWalk, TheImagesListIsEmpty) {
  const unsigned char before[15] = {};
  $PbWalkGlobalArrays(&$PvGARY);
  // Ten bytes are the size of one header; the empty list must leave them zero.
  EXPECT_EQ(std::memcmp(&Q$, before, 10), 0);
}

}  // namespace

// The main program that the frame calls; forwarding to the pointer lets each test choose its own.
extern "C" void $BAS_MAIN() { g_program(); }
