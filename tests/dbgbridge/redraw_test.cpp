// The redraw request over the platform's real message queue and windows.
#include <gtest/gtest.h>

#include <vector>

#include "dbgbridge/bridge.h"
#include "fake_runtime.h"
#include "win/class.h"
#include "win/message.h"
#include "win/window.h"

namespace {

// Filled by s_RecordingProc and emptied by SetUp, so it holds only what was dispatched to a window
// during the current test.
std::vector<UINT> s_dispatched;

LRESULT CALLBACK s_RecordingProc(HWND window, UINT message, WPARAM wParam,
                                 LPARAM lParam) {
  // Only WM_USER and above are kept, because the system's own messages would upset the exact
  // comparisons below.
  if (message >= WM_USER) s_dispatched.push_back(message);
  return DefWindowProcA(window, message, wParam, lParam);
}

class Redraw : public ::testing::Test {
 public:
  void SetUp() override {
    ResetFakeRuntime();
    s_dispatched.clear();
    // A static initialiser registers the class once per process; a second RegisterClassA under the
    // same name would fail and return 0.
    static ATOM atom = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = s_RecordingProc;
      wc.lpszClassName = "KamvoRedrawTest";
      return RegisterClassA(&wc);
    }();
    ASSERT_NE(atom, 0);
    for (HWND* window : {&program_, &other_}) {
      *window = CreateWindowExA(0, "KamvoRedrawTest", "", WS_OVERLAPPED | WS_VISIBLE,
                                0, 0, 100, 100, nullptr, nullptr, nullptr,
                                nullptr);
      ASSERT_NE(*window, nullptr);
    }
    // Removes whatever creating the windows queued, so each test starts from an empty queue.
    Drain();
    g_fake.activeWindow = program_;
  }

  void TearDown() override {
    DestroyWindow(program_);
    DestroyWindow(other_);
    Drain();
  }

  // Takes messages off without dispatching them, so s_dispatched stays as it was and the result is
  // exactly what a redraw left behind.
  static std::vector<UINT> Drain() {
    std::vector<UINT> left;
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
      left.push_back(message.message);
    return left;
  }

  HWND program_ = nullptr;
  HWND other_ = nullptr;
};

TEST_F(Redraw, EmptyQueueReturnsAtOnce) {
  $PdDbgRedraw(0);
  EXPECT_TRUE(g_fake.transAccelSeen.empty());
  EXPECT_TRUE(s_dispatched.empty());
}

TEST_F(Redraw, QuitEndsTheLoopAndWhatFollowsStaysQueued) {
  PostMessageA(program_, WM_USER + 1, 0, 0);
  PostMessageA(nullptr, WM_QUIT, 0, 0);
  PostMessageA(program_, WM_USER + 2, 0, 0);
  $PdDbgRedraw(0);
  // The quit itself is missing from this list: the loop ends before offering it to the runtime.
  EXPECT_EQ(g_fake.transAccelSeen, std::vector<UINT>{WM_USER + 1});
  EXPECT_EQ(s_dispatched, std::vector<UINT>{WM_USER + 1});
  EXPECT_EQ(Drain(), std::vector<UINT>{WM_USER + 2});  // the quit is gone
}

TEST_F(Redraw, MessagesTheRuntimeTakesAreNotDispatched) {
  // Both messages are offered to the runtime, but it claims WM_USER + 3, so only WM_USER + 4 may
  // reach the window procedure.
  g_fake.acceptedMessage = WM_USER + 3;
  PostMessageA(program_, WM_USER + 3, 0, 0);
  PostMessageA(program_, WM_USER + 4, 0, 0);
  $PdDbgRedraw(0);
  EXPECT_EQ(g_fake.transAccelSeen,
            (std::vector<UINT>{WM_USER + 3, WM_USER + 4}));
  EXPECT_EQ(s_dispatched, std::vector<UINT>{WM_USER + 4});
  EXPECT_TRUE(Drain().empty());
}

TEST_F(Redraw, FlagBringsOnlyAWindowThatIsNotMinimisedToTheFront) {
  struct Case {
    const char* label;
    int32_t flag;
    bool minimised;
    bool toFront;
  };
  const Case cases[] = {
      {"flag 0", 0, false, false},
      {"flag 1, minimised", 1, true, false},
      {"flag 1", 1, false, true},
      {"any nonzero flag", -5, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The windows are shared by all cases, so SW_RESTORE has to undo the minimising done by the
    // second case before the third runs.
    ShowWindow(program_, c.minimised ? SW_MINIMIZE : SW_RESTORE);
    // Starting with the other window in front means that program_ can only get there through the
    // redraw request.
    SetForegroundWindow(other_);
    Drain();
    ASSERT_EQ(GetForegroundWindow(), other_);
    $PdDbgRedraw(c.flag);
    EXPECT_EQ(GetForegroundWindow(), c.toFront ? program_ : other_);
  }
}

}  // namespace
