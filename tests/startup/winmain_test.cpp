// WinMain's order of calls on every path, and its exit code.
#include <gtest/gtest.h>

#include "fake_runtime.h"
#include "basic/basdata.h"
#include "image/program_image.h"
#include "startup/winmain.h"
#include "win/class.h"
#include "win/hook.h"
#include "win/system.h"
#include "win/window.h"
#include "winsvc/window_services.h"

namespace {

using startup_test::Call;
using startup_test::record;
using startup_test::script;

const auto kInstance = reinterpret_cast<HINSTANCE>(0x400000);
char cmdTail[] = "--video=none";

// Three overloads let data addresses, the exception filter and the hook procedure be written alike
// in the expected lists, where arguments are plain integers.
uintptr_t U(const void* p) { return reinterpret_cast<uintptr_t>(p); }
uintptr_t U(LONG (*f)(EXCEPTION_POINTERS*)) { return reinterpret_cast<uintptr_t>(f); }
uintptr_t U(LRESULT (*f)(int, WPARAM, LPARAM)) { return reinterpret_cast<uintptr_t>(f); }

// The five calls that come first on the paths tested, whatever happens later. Tests append the
// calls that follow, and one of them relies on there being five.
std::vector<Call> Preparing() {
  return {{"SetErrorMode", {0x8001}},
          {"GetModuleFileNameA", {U(kInstance), 262}},
          {"$PbFileInPath", {}},
          {"$PbGetBetData", {U($PvBET)}},
          {"$PbSetCTRL_C", {}}};
}

std::vector<Call> Concat(std::vector<std::vector<Call>> parts) {
  std::vector<Call> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class WinMainTest : public ::testing::Test {
 protected:
  // The windowing state, the recording and hhook outlive a test, so they are cleared here. The
  // module path is set after Reset, which would otherwise erase it.
  void SetUp() override {
    kamvo::platform::ResetWindowingState();
    startup_test::Reset();
    // WinMain leaves the old handle in place at the end of a run, so without this line a later
    // test expecting a null hook could see the previous one.
    hhook = nullptr;
    script.modulePath = "C:\\KAMVO\\kamvo.exe";
  }
  int Run(HINSTANCE prev = nullptr) {
    return WinMain(kInstance, prev, cmdTail, SW_SHOWDEFAULT);
  }
};

TEST_F(WinMainTest, NormalRunFollowsTheStartUpAndShutdownOrder) {
  script.exitCode = 7;
  EXPECT_EQ(Run(), 7);
  // The handle is known only after the run; it stands in the expected list as the argument of the
  // removal.
  HHOOK installed = hhook;
  ASSERT_NE(installed, nullptr);
  EXPECT_EQ(record.calls,
            Concat({Preparing(),
                    {{"$PbRegisterCtrlClass", {U(kInstance)}},
                     {"$PbInitInst", {U(kInstance), SW_SHOWDEFAULT}},
                     {"SetWindowsHookExA", {WH_KEYBOARD, U(HookKeyMsg), 0, 1}},
                     {"SetUnhandledExceptionFilter", {U(ExceptionHandler)}},
                     {"$PbBMAIN", {}},
                     {"$PbExecuteOnTerminateProc", {0}},
                     {"SetUnhandledExceptionFilter", {0}},
                     {"UnhookWindowsHookEx", {U(installed)}}}}));
  // Published for the runtime before anything ran.
  EXPECT_EQ($Pvbasdata.lpCmdLine, U(cmdTail));
  EXPECT_EQ($Pvbasdata.pMainMcb, U(&$PvMCB));
  EXPECT_EQ($Pvbasdata.hInst, U(kInstance));
  EXPECT_STREQ($Pvbasdata.szAppName, "kamvo");
  // The default form class stays registered.
  WNDCLASSA wc;
  EXPECT_TRUE(GetClassInfoA(kInstance, "K4R7CLASS", &wc));
  // hhook keeps its value after the removal.
  EXPECT_EQ(hhook, installed);
}

// Neither the instance set-up nor the release of the DCB area appears, since the run stops before
// the step that would need undoing. The exit code is 0.
TEST_F(WinMainTest, ClassRegistrationFailureReportsError3AndUndoesNothing) {
  script.registerCtrlClassResult = 0;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(record.calls, Concat({Preparing(),
                                  {{"$PbRegisterCtrlClass", {U(kInstance)}},
                                   {"$PbIniErr", {3}}}}));
}

// The fake puts 0x34 in byte 8 and 0x12 in byte 9, so the caller must join them low byte first to
// get 0x1234. The reported code is the converted one, and the area is released after the report.
TEST_F(WinMainTest, InstanceFailureReportsTheConvertedErrorFromBytes8And9) {
  script.initInstResult = 0;
  script.initInstError = 0x1234;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(record.calls,
            Concat({Preparing(),
                    {{"$PbRegisterCtrlClass", {U(kInstance)}},
                     {"$PbInitInst", {U(kInstance), SW_SHOWDEFAULT}},
                     {"$PbCnvBErr", {0x1234}},
                     {"$PbIniErr", {0x1234 + 1000}},
                     {"$PbFreeDCBArea", {}}}}));
  EXPECT_EQ(hhook, nullptr);
}

// A failed hook is not fatal: the main program still runs and its exit code comes back. The list
// ends with the filter's removal because there is no handle to unhook.
TEST_F(WinMainTest, WithoutAHookTheProgramRunsAndSkipsTheRemoval) {
  script.hookFails = true;
  script.exitCode = 3;
  EXPECT_EQ(Run(), 3);
  EXPECT_EQ(hhook, nullptr);
  EXPECT_EQ(record.calls,
            Concat({Preparing(),
                    {{"$PbRegisterCtrlClass", {U(kInstance)}},
                     {"$PbInitInst", {U(kInstance), SW_SHOWDEFAULT}},
                     {"SetWindowsHookExA", {WH_KEYBOARD, U(HookKeyMsg), 0, 1}},
                     {"SetUnhandledExceptionFilter", {U(ExceptionHandler)}},
                     {"$PbBMAIN", {}},
                     {"$PbExecuteOnTerminateProc", {0}},
                     {"SetUnhandledExceptionFilter", {0}}}}));
}

TEST_F(WinMainTest, APreviousInstanceSkipsClassRegistrationOnly) {
  Run(reinterpret_cast<HINSTANCE>(0x12340000));
  ASSERT_GE(record.calls.size(), 6u);
  // Indexes 0 to 4 are the preparing calls. Index 5 would be the class registration in a first
  // instance, so finding the instance set-up there proves that it was skipped.
  EXPECT_EQ(record.calls[5], (Call{"$PbInitInst", {U(kInstance), SW_SHOWDEFAULT}}));
  WNDCLASSA wc;
  EXPECT_FALSE(GetClassInfoA(kInstance, "K4R7CLASS", &wc));
}

// The field is an unsigned 16-bit value; widening it through a signed 16-bit type would return -1.
TEST_F(WinMainTest, ExitCode65535IsNotNegative) {
  script.exitCode = 65535;
  EXPECT_EQ(Run(), 65535);
}

TEST_F(WinMainTest, TheHookIsReallyGoneAfterShutdown) {
  Run();
  // hhook still holds the old handle, so a second removal can be tried, and it fails because the
  // first one took effect.
  EXPECT_FALSE(UnhookWindowsHookEx(hhook));
}

}  // namespace
