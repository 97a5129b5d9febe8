// Windows: sibling order, state, focus and its loss, text limits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "win/class.h"
#include "win/message.h"
#include "win/system.h"
#include "win/window.h"

namespace {

std::vector<std::pair<HWND, UINT>> seen;
// Logs the four messages the tests compare, in arrival order, and leaves all handling to
// DefWindowProcA. Other messages are not logged, so the expected lists stay short.
LRESULT Recording(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_SETFOCUS || m == WM_KILLFOCUS || m == WM_DESTROY || m == WM_CREATE)
    seen.push_back({w, m});
  return DefWindowProcA(w, m, wp, lp);
}

// Gives each test a visible top-level form with three visible children, all of a class whose
// procedure is Recording.
class Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before RegisterClassA: a "Rec" class left from an earlier test would make the
    // registration fail.
    kamvo::platform::ResetWindowingState();
    seen.clear();
    WNDCLASSA wc{};
    wc.lpfnWndProc = Recording;
    wc.cbWndExtra = 4;
    wc.lpszClassName = "Rec";
    ASSERT_NE(RegisterClassA(&wc), 0);
    form = Make(WS_VISIBLE, nullptr);
    for (auto& c : kids) c = Make(WS_CHILD | WS_VISIBLE, form);
    // Drops what was logged while the fixture built its own windows, so a test sees only messages
    // it causes.
    seen.clear();
  }
  HWND Make(DWORD style, HWND parent) {
    // The class was registered as "Rec"; creating by "rec" relies on class names ignoring case.
    return CreateWindowExA(0, "rec", "", style, 0, 0, 1, 1, parent, nullptr,
                           nullptr, nullptr);
  }
  HWND form = nullptr;
  HWND kids[3] = {};
};

TEST_F(Windows, SiblingOrderIsCreationOrder) {
  EXPECT_EQ(GetWindow(form, GW_CHILD), kids[0]);
  EXPECT_EQ(GetWindow(kids[0], GW_HWNDNEXT), kids[1]);
  EXPECT_EQ(GetWindow(kids[2], GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(kids[2], GW_HWNDPREV), kids[1]);
  EXPECT_EQ(GetWindow(kids[0], GW_HWNDPREV), nullptr);
  EXPECT_EQ(GetWindow(kids[1], GW_HWNDLAST), kids[2]);
  EXPECT_EQ(GetWindow(kids[1], GW_HWNDFIRST), kids[0]);
  EXPECT_EQ(GetWindow(kids[0], GW_CHILD), nullptr);
  EXPECT_EQ(GetParent(kids[1]), form);
  // Removing the middle child must link its neighbours to each other.
  DestroyWindow(kids[1]);
  EXPECT_EQ(GetWindow(kids[0], GW_HWNDNEXT), kids[2]);
}

TEST_F(Windows, StyleDrivesEnabledVisibleAndIconic) {
  EXPECT_TRUE(IsWindowEnabled(kids[0]));
  // EnableWindow returns whether the window was disabled before the call, so it gives FALSE here
  // and TRUE when the window is enabled again below.
  EXPECT_FALSE(EnableWindow(kids[0], FALSE));
  EXPECT_FALSE(IsWindowEnabled(kids[0]));
  EXPECT_TRUE(GetWindowLongA(kids[0], GWL_STYLE) & WS_DISABLED);
  EXPECT_TRUE(EnableWindow(kids[0], TRUE));
  // Visible only when every ancestor is.
  ShowWindow(form, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(kids[0]));
  ShowWindow(form, SW_SHOWMINIMIZED);
  // A minimized form still counts as visible, and so do its children; only hiding it changes that.
  EXPECT_TRUE(IsWindowVisible(kids[0]));
  EXPECT_TRUE(IsIconic(form));
  ShowWindow(form, SW_RESTORE);
  EXPECT_FALSE(IsIconic(form));
  // This replaces the whole style, so leaving out WS_VISIBLE hides the window without a ShowWindow
  // call.
  SetWindowLongA(kids[1], GWL_STYLE, WS_CHILD);
  EXPECT_FALSE(IsWindowVisible(kids[1]));
}

TEST_F(Windows, ExtraBytesHoldTheirValueAndRefuseOutOfRange) {
  // The return value is the previous one, and extra bytes start at zero.
  EXPECT_EQ(SetWindowLongA(form, 0, 0x12345678), 0);
  EXPECT_EQ(GetWindowLongA(form, 0), 0x12345678);
  // Offset 1 would need bytes 1 to 4, but cbWndExtra = 4 gives only 0 to 3. The refused write
  // returns 0 and must leave the stored value alone, which the last check confirms.
  EXPECT_EQ(SetWindowLongA(form, 1, 5), 0);  // would run past the 4 bytes
  EXPECT_EQ(GetWindowLongA(form, 4), 0);
  EXPECT_EQ(GetWindowLongA(form, 0), 0x12345678);
}

TEST_F(Windows, FocusMovesWithMessagesAndLeavesDisabledAndDestroyedWindows) {
  // SetFocus returns the previous holder. There was none, so the log below starts with WM_SETFOCUS
  // and no WM_KILLFOCUS.
  EXPECT_EQ(SetFocus(kids[0]), nullptr);
  EXPECT_EQ(GetForegroundWindow(), form);  // focusing a child activates its form
  EXPECT_EQ(SetFocus(kids[1]), kids[0]);
  EXPECT_EQ(seen, (std::vector<std::pair<HWND, UINT>>{
                      {kids[0], WM_SETFOCUS}, {kids[0], WM_KILLFOCUS}, {kids[1], WM_SETFOCUS}}));
  // Disabling the focused window leaves the focus with no window; it does not pass to a sibling or
  // the form.
  EnableWindow(kids[1], FALSE);
  EXPECT_EQ(GetFocus(), nullptr);
  SetFocus(kids[2]);
  SetCapture(kids[2]);
  // Leaves only the messages of the destruction in the log.
  seen.clear();
  DestroyWindow(form);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(GetForegroundWindow(), nullptr);
  EXPECT_FALSE(IsWindow(kids[0]));
  // WM_KILLFOCUS first, then WM_DESTROY parent before children.
  EXPECT_EQ(seen, (std::vector<std::pair<HWND, UINT>>{{kids[2], WM_KILLFOCUS},
                                                      {form, WM_DESTROY},
                                                      {kids[0], WM_DESTROY},
                                                      {kids[1], WM_DESTROY},
                                                      {kids[2], WM_DESTROY}}));
  EXPECT_EQ(SetFocus(kids[0]), nullptr);  // a dead handle changes nothing
}

TEST_F(Windows, ForegroundGivesTheFocusToTheWindowUnlessItHoldsItAlready) {
  HWND other = Make(WS_VISIBLE, nullptr);
  SetFocus(kids[1]);
  SetForegroundWindow(form);
  // The focus is already inside the form, on a child, so bringing the form forward must not pull
  // it up to the form itself.
  EXPECT_EQ(GetFocus(), kids[1]);
  SetForegroundWindow(other);
  EXPECT_EQ(GetFocus(), other);
  EXPECT_EQ(GetForegroundWindow(), other);
}

TEST_F(Windows, TextIsCutToTheBufferWithItsTerminator) {
  SetWindowTextA(form, "kamvo drill");
  char buf[6];
  // The size includes the terminator and the result does not: 6 bytes hold "kamvo" and return 5.
  // With size 1 only the terminator fits, so the result is 0.
  EXPECT_EQ(GetWindowTextA(form, buf, sizeof buf), 5);
  EXPECT_STREQ(buf, "kamvo");
  EXPECT_EQ(GetWindowTextA(form, buf, 1), 0);
  EXPECT_STREQ(buf, "");
  // Without old text in the buffer, the check for an empty result would pass even if the call
  // wrote nothing.
  std::strcpy(buf, "old");
  EXPECT_EQ(GetWindowTextA(nullptr, buf, sizeof buf), 0);
  EXPECT_STREQ(buf, "");  // no window: an empty text
  char name[17];
  EXPECT_EQ(GetClassNameA(kids[0], name, sizeof name), 3);
  // The name comes back as registered, not as spelled in the CreateWindowExA call.
  EXPECT_STREQ(name, "Rec");
}

TEST_F(Windows, ClassesAreUniqueByNameAndCreateWindowChecksIts) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  // Differs from the fixture's "Rec" only in case, so it counts as a duplicate.
  wc.lpszClassName = "REC";
  EXPECT_EQ(RegisterClassA(&wc), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr,
                            nullptr, nullptr),
            nullptr);
  char name[17];
  // This class exists although the test never registers it.
  HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD, 0, 0, 1, 1, form,
                               nullptr, nullptr, nullptr);
  GetClassNameA(combo, name, sizeof name);
  EXPECT_STREQ(name, "ComboBox");
  EXPECT_NE(GetStockObject(BLACK_BRUSH), nullptr);
  EXPECT_NE(GetStockObject(BLACK_BRUSH), GetStockObject(WHITE_BRUSH));
}

}  // namespace
