// The default form class "K4R7CLASS" and its window procedure.
#include <gtest/gtest.h>

#include "fake_runtime.h"
#include "win/class.h"
#include "win/message.h"
#include "win/resource.h"
#include "win/system.h"
#include "win/window.h"
#include "winsvc/window_services.h"

namespace {

// Both resets run before each test because window classes and the fake's counters outlive a single
// test: a K4R7CLASS left registered would make the next registration fail as a duplicate.
class DefaultFormClass : public ::testing::Test {
 protected:
  void SetUp() override {
    kamvo::platform::ResetWindowingState();
    winsvc_test::Reset();
  }
  HINSTANCE self = GetModuleHandleA(nullptr);
};

TEST_F(DefaultFormClass, RegistersTheDocumentedRecordWithTheProgramsIcon) {
  ASSERT_EQ($PbInitApp(self), 1);
  EXPECT_EQ(winsvc_test::registerCtrlClassCalls, 1);
  WNDCLASSA wc;
  ASSERT_TRUE(GetClassInfoA(self, "K4R7CLASS", &wc));
  EXPECT_EQ(wc.style, 8u);
  EXPECT_EQ(wc.lpfnWndProc, $PbMainWndProc);
  EXPECT_EQ(wc.cbClsExtra, 0);
  EXPECT_EQ(wc.cbWndExtra, 4);
  EXPECT_EQ(wc.hInstance, self);
  EXPECT_EQ(wc.hIcon, LoadIconA(self, "K4R7DFLT"));
  // Guards the check above: if both names loaded the same icon, a fallback to the standard one
  // would go unnoticed.
  EXPECT_NE(wc.hIcon, LoadIconA(nullptr, IDI_APPLICATION));
  EXPECT_EQ(wc.hCursor, nullptr);
  EXPECT_EQ(static_cast<void*>(wc.hbrBackground), static_cast<void*>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(wc.lpszMenuName, nullptr);
}

TEST_F(DefaultFormClass, WithoutTheIconResourceTheStandardIconIsUsed) {
  // An instance that carries no resources of its own.
  auto other = reinterpret_cast<HINSTANCE>(0x7000000);
  ASSERT_EQ($PbRegisterDefaultFormClass(other), 1);
  WNDCLASSA wc;
  ASSERT_TRUE(GetClassInfoA(other, "K4R7CLASS", &wc));
  // Without this, two null handles would satisfy the comparison that follows.
  EXPECT_NE(wc.hIcon, nullptr);
  EXPECT_EQ(wc.hIcon, LoadIconA(nullptr, IDI_APPLICATION));
}

TEST_F(DefaultFormClass, AFailedRegistrationSkipsTheRuntimesClasses) {
  WNDCLASSA taken{};
  taken.lpfnWndProc = DefWindowProcA;
  taken.lpszClassName = "k4r7class";  // class names ignore case
  ASSERT_NE(RegisterClassA(&taken), 0);
  EXPECT_EQ($PbInitApp(self), 0);
  // A count of zero shows that $PbInitApp stops once the form class is refused.
  EXPECT_EQ(winsvc_test::registerCtrlClassCalls, 0);
}

TEST_F(DefaultFormClass, ARuntimeClassFailureFailsButKeepsTheFormClass) {
  winsvc_test::registerCtrlClassResult = 0;
  EXPECT_EQ($PbInitApp(self), 0);
  WNDCLASSA wc;
  // The form class is registered before the runtime's classes and is not rolled back when they
  // fail.
  EXPECT_TRUE(GetClassInfoA(self, "K4R7CLASS", &wc));
}

TEST_F(DefaultFormClass, EveryMessageReachesTheRuntimeUnchangedWithItsResult) {
  ASSERT_EQ($PbInitApp(self), 1);
  HWND w = CreateWindowExA(0, "K4R7CLASS", "kamvo", WS_OVERLAPPEDWINDOW, 0, 0,
                           640, 400, nullptr, nullptr, self, nullptr);
  ASSERT_NE(w, nullptr);
  // Creating the window has already sent messages through the procedure, so the record is emptied
  // to hold just those sent below.
  winsvc_test::defWndProcCalls.clear();
  winsvc_test::defWndProcResult = -12345;
  const winsvc_test::WndProcCall sent[] = {
      {w, WM_PAINT, 0, 0},
      {w, WM_LBUTTONDBLCLK, 1, 0x00200010},
      {w, WM_USER + 7, ~WPARAM{0}, -1}};
  for (const auto& c : sent)
    EXPECT_EQ(SendMessageA(c.window, c.message, c.wParam, c.lParam), -12345);
  // Posting covers the second route to the procedure, through the queue and DispatchMessageA
  // rather than a direct send.
  PostMessageA(w, WM_CHAR, '7', 0x80000001);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(DispatchMessageA(&m), -12345);
  DestroyWindow(w);
  std::vector<winsvc_test::WndProcCall> expected(std::begin(sent), std::end(sent));
  expected.push_back({w, WM_CHAR, '7', 0x80000001});
  expected.push_back({w, WM_DESTROY, 0, 0});
  // Comparing whole vectors also checks order and count, so a message delivered twice or an extra
  // one fails the test.
  EXPECT_EQ(winsvc_test::defWndProcCalls, expected);
}

}  // namespace
