// The main thread's queue: order, filters, WM_QUIT, key messages, the
// keyboard hook calls and TranslateMessage.
#include <gtest/gtest.h>

#include <vector>

#include "win/class.h"
#include "win/hook.h"
#include "win/input.h"
#include "win/keyboard.h"
#include "win/message.h"
#include "win/system.h"
#include "win/window.h"

namespace {

using kamvo::platform::DeliverKey;

// Gives each test a top-level window with the focus, where key messages go, and a child of it for
// the tests of window families and destruction.
class Queue : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before the class and the windows are made, as they belong to the state the test
    // starts from.
    kamvo::platform::ResetWindowingState();
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "TestWindow";
    RegisterClassA(&wc);
    top = CreateWindowExA(0, "TestWindow", "top", WS_VISIBLE, 0, 0, 1, 1,
                          nullptr, nullptr, nullptr, nullptr);
    child = CreateWindowExA(0, "TestWindow", "", WS_CHILD, 0, 0, 1, 1, top,
                            nullptr, nullptr, nullptr);
    SetFocus(top);
  }
  // Removes the matching messages and returns their numbers in the order taken; a range of 0 to 0
  // means no range filter. Taking key messages also brings GetKeyState up to date, so several
  // tests call this and drop the result.
  std::vector<UINT> TakeAll(HWND filter = nullptr, UINT lo = 0, UINT hi = 0) {
    std::vector<UINT> out;
    MSG m;
    while (PeekMessageA(&m, filter, lo, hi, PM_REMOVE)) out.push_back(m.message);
    return out;
  }
  HWND top = nullptr, child = nullptr;
};

// Sends key, quit and posted messages in the reverse of the order expected back, so plain arrival
// order can't pass.
TEST_F(Queue, PostedMessagesComeBeforeQuitAndQuitBeforeInput) {
  DeliverKey('1', 2, true, false);
  PostQuitMessage(5);
  PostMessageA(top, WM_USER, 0, 0);
  PostMessageA(nullptr, WM_USER + 1, 0, 0);
  MSG m;
  std::vector<UINT> got;
  BOOL r;
  while ((r = GetMessageA(&m, nullptr, 0, 0)) != 0) got.push_back(m.message);
  EXPECT_EQ(got, (std::vector<UINT>{WM_USER, WM_USER + 1}));
  // GetMessageA fills in the message before it returns 0, so m still holds the quit message that
  // ended the loop, with the exit code in wParam.
  EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(m.wParam, 5u);
  EXPECT_EQ(TakeAll(), std::vector<UINT>{WM_KEYDOWN});  // the key waited
}

// Each TakeAll removes what it matches, so the calls depend on their order. A window filter takes
// that window and its children, -1 takes only messages without a window, and the range call then
// finds the one left for the other window.
TEST_F(Queue, FiltersByWindowFamilyRangeAndThreadMessages) {
  HWND other = CreateWindowExA(0, "TestWindow", "", 0, 0, 0, 1, 1, nullptr,
                               nullptr, nullptr, nullptr);
  PostMessageA(other, WM_USER + 1, 0, 0);
  PostMessageA(child, WM_USER + 2, 0, 0);
  PostMessageA(nullptr, WM_USER + 3, 0, 0);
  PostMessageA(top, WM_TIMER, 0, 0);
  EXPECT_EQ(TakeAll(top), (std::vector<UINT>{WM_USER + 2, WM_TIMER}));
  EXPECT_EQ(TakeAll(reinterpret_cast<HWND>(-1)), std::vector<UINT>{WM_USER + 3});
  EXPECT_EQ(TakeAll(nullptr, WM_USER + 1, WM_USER + 1), std::vector<UINT>{WM_USER + 1});
  EXPECT_FALSE(PostMessageA(reinterpret_cast<HWND>(0x999998), WM_USER, 0, 0));
}

// The second peek shows that the first left the message in place. Destroying the parent destroys
// the child too, and the child's waiting message goes with it.
TEST_F(Queue, NoRemoveLeavesTheMessageAndDestroyDropsAWindowsMessages) {
  PostMessageA(child, WM_USER, 1, 2);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.hwnd, child);
  DestroyWindow(top);
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

struct KeyFlagCase {
  const char* name;
  std::vector<std::pair<UINT, bool>> before;  // keys down/up first
  UINT vk;
  bool down;
  bool extended;
  UINT message;
  uint32_t lParam;
};

class KeyMessages : public Queue, public ::testing::WithParamInterface<KeyFlagCase> {};

TEST_P(KeyMessages, CarryTheDocumentedFlags) {
  const auto& c = GetParam();
  // The preparing keys must be taken off the queue, or the peek below would return one of them
  // instead of the key under test.
  for (auto [vk, down] : c.before) DeliverKey(vk, 0, down, false);
  TakeAll();
  DeliverKey(c.vk, 0x1C, c.down, c.extended);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, c.message);
  EXPECT_EQ(m.hwnd, top);
  // A release sets bit 31, so the comparison is made on 32 unsigned bits, free of sign extension
  // in a wider LPARAM.
  EXPECT_EQ(static_cast<uint32_t>(m.lParam), c.lParam);
}

// The expected lParam is a repeat count of 1, the scan code 0x1C in bits 16 to 23, and flags: bit
// 24 extended, 29 Alt held, 30 key was down before, 31 release. Releasing Tab with Alt held sets
// the last three, which gives 0xE01C0001.
INSTANTIATE_TEST_SUITE_P(
    Flags, KeyMessages,
    ::testing::Values(
        KeyFlagCase{"FirstPress", {}, VK_RETURN, true, false, WM_KEYDOWN, 0x001C0001},
        KeyFlagCase{"KeypadEnter", {}, VK_RETURN, true, true, WM_KEYDOWN, 0x011C0001},
        KeyFlagCase{"AutoRepeat", {{VK_RETURN, true}}, VK_RETURN, true, false, WM_KEYDOWN, 0x401C0001},
        KeyFlagCase{"Release", {{VK_RETURN, true}}, VK_RETURN, false, false, WM_KEYUP, 0xC01C0001},
        KeyFlagCase{"AltHeld", {{VK_MENU, true}}, VK_TAB, true, false, WM_SYSKEYDOWN, 0x201C0001},
        KeyFlagCase{"AltHeldRelease", {{VK_MENU, true}, {VK_TAB, true}}, VK_TAB, false, false, WM_SYSKEYUP, 0xE01C0001}),
    [](const auto& info) { return std::string(info.param.name); });

// GetAsyncKeyState follows a key as soon as it is delivered, GetKeyState only once its message is
// taken. The down state is the top bit of a signed 16-bit result, so a held key reads as negative.
TEST_F(Queue, KeyStateFollowsTheMessagesTakenAndCombinesBothSides) {
  DeliverKey(VK_LSHIFT, 0x2A, true, false);
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);  // not taken yet
  EXPECT_NE(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);
  TakeAll();
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  DeliverKey(VK_RSHIFT, 0x36, true, false);
  DeliverKey(VK_LSHIFT, 0x2A, false, false);
  TakeAll();
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);  // right Shift still down
  DeliverKey(VK_RSHIFT, 0x36, false, false);
  DeliverKey(VK_CONTROL, 0x1D, true, true);  // right Ctrl, reported generically
  TakeAll();
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
  EXPECT_LT(GetKeyState(VK_CONTROL), 0);
  EXPECT_LT(GetKeyState(VK_RCONTROL), 0);
  // The low bit toggles with each press.
  DeliverKey(VK_CAPITAL, 0x3A, true, false);
  DeliverKey(VK_CAPITAL, 0x3A, false, false);
  TakeAll();
  // After a press and a release the down bit is clear and one toggle remains, which makes the
  // whole value 1.
  EXPECT_EQ(GetKeyState(VK_CAPITAL), 1);
}

// One recorded hook call. The code -99 is no hook code; it marks a message that PumpingHook took
// from the queue itself.
struct HookCall {
  int code;
  WPARAM vk;
  LPARAM flags;
  bool operator==(const HookCall&) const = default;
};
// Kept at namespace scope because a hook procedure is a plain function pointer and can carry no
// state. Hooks::SetUp resets both variables before each test.
std::vector<HookCall> hookCalls;
LRESULT hookAnswer = 0;
// A non-zero answer is returned at once, without asking older hooks; zero hands the call down the
// chain.
LRESULT RecordingHook(int code, WPARAM vk, LPARAM flags) {
  hookCalls.push_back({code, vk, flags});
  return hookAnswer ? hookAnswer : CallNextHookEx(nullptr, code, vk, flags);
}
// Empties the queue from within the hook call, so it is entered again for each key it takes.
LRESULT PumpingHook(int code, WPARAM vk, LPARAM flags) {
  hookCalls.push_back({code, vk, flags});
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) hookCalls.push_back({-99, m.wParam, 0});
  return 0;
}

class Hooks : public Queue {
 protected:
  void SetUp() override {
    Queue::SetUp();
    hookCalls.clear();
    hookAnswer = 0;
  }
  // The hook is bound to the calling thread, the only scope that OnlyKeyboardHooksOfThisThread
  // finds accepted.
  HHOOK Install(HOOKPROC p) {
    return SetWindowsHookExA(WH_KEYBOARD, p, nullptr, GetCurrentThreadId());
  }
};

TEST_F(Hooks, CalledWithNoRemoveWhenLookedAtAndActionWhenTaken) {
  Install(RecordingHook);
  DeliverKey('5', 6, true, false);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(hookCalls, (std::vector<HookCall>{{HC_NOREMOVE, '5', 0x00060001},
                                              {HC_ACTION, '5', 0x00060001}}));
  // Not for posted messages, such as the character.
  TranslateMessage(&m);
  hookCalls.clear();
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_CHAR));
  EXPECT_TRUE(hookCalls.empty());
}

TEST_F(Hooks, ANonZeroAnswerDiscardsTheKeyAndTheNextMessageComes) {
  Install(RecordingHook);
  hookAnswer = 1;
  DeliverKey(VK_TAB, 15, true, false);
  PostQuitMessage(0);
  MSG m;
  EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), 0);  // WM_QUIT came first anyway
  DeliverKey('A', 30, true, false);
  // A refused key is dropped even by a peek that removes nothing. Tab and A are offered once each,
  // hence the two recorded calls.
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));  // both gone
  EXPECT_EQ(hookCalls.size(), 2u);
}

TEST_F(Hooks, TheChainRunsNewestFirstAndCallNextHookExReachesTheOlder) {
  std::vector<int> order;
  // Only a lambda without captures converts to a hook procedure, so the local vector is reached
  // through a static pointer, which needs no capture.
  static std::vector<int>* sink;
  sink = &order;
  Install([](int c, WPARAM w, LPARAM l) -> LRESULT {
    sink->push_back(1);
    return CallNextHookEx(nullptr, c, w, l);
  });
  HHOOK second = Install([](int c, WPARAM w, LPARAM l) -> LRESULT {
    sink->push_back(2);
    return CallNextHookEx(nullptr, c, w, l);
  });
  DeliverKey('A', 30, true, false);
  TakeAll();
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  EXPECT_TRUE(UnhookWindowsHookEx(second));
  // The handle is spent after the first removal, so the second one fails; the older hook stays and
  // alone sees the release of the key.
  EXPECT_FALSE(UnhookWindowsHookEx(second));
  order.clear();
  DeliverKey('A', 30, false, false);
  TakeAll();
  EXPECT_EQ(order, (std::vector<int>{1}));
}

// The hook's own peek must not find '1' again, though the hook is still deciding on it. The nested
// call for '2' finds the queue empty and returns, and only then does the outer loop record -99 for
// '2'.
TEST_F(Hooks, AHookThatPumpsDoesNotSeeItsKeyTwice) {
  Install(PumpingHook);
  DeliverKey('1', 2, true, false);
  DeliverKey('2', 3, true, false);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  // '1' reached the hook, which took '2' (through the hook again) itself.
  EXPECT_EQ(hookCalls, (std::vector<HookCall>{{HC_ACTION, '1', 0x00020001},
                                              {HC_ACTION, '2', 0x00030001},
                                              {-99, '2', 0}}));
  EXPECT_EQ(m.wParam, static_cast<WPARAM>('1'));
}

// Thread id 0 would mean a hook on every thread, and 4 is a different hook type; these and a
// foreign thread id are refused with null.
TEST_F(Hooks, OnlyKeyboardHooksOfThisThread) {
  EXPECT_EQ(SetWindowsHookExA(WH_KEYBOARD, RecordingHook, nullptr, 0), nullptr);
  EXPECT_EQ(SetWindowsHookExA(WH_KEYBOARD, RecordingHook, nullptr, GetCurrentThreadId() + 1), nullptr);
  EXPECT_EQ(SetWindowsHookExA(4, RecordingHook, nullptr, GetCurrentThreadId()), nullptr);
}

struct CharCase {
  std::vector<UINT> held;
  UINT vk;
  int ch;  // -1: no character
};

class Translate : public Queue, public ::testing::WithParamInterface<CharCase> {};

TEST_P(Translate, GivesTheUsLayoutsCharacter) {
  const auto& c = GetParam();
  for (UINT vk : c.held) DeliverKey(vk, 0, true, false);
  // Takes the held keys off the queue so that they count as down and the next message is the key
  // to translate.
  TakeAll();
  DeliverKey(c.vk, 0, true, c.vk == VK_DIVIDE);
  MSG key;
  ASSERT_TRUE(PeekMessageA(&key, nullptr, 0, 0, PM_REMOVE));
  // The result is true for a key message even when it yields no character, as with F1, so only the
  // queue tells whether one was posted.
  EXPECT_TRUE(TranslateMessage(&key));
  MSG ch;
  if (c.ch < 0) {
    EXPECT_FALSE(PeekMessageA(&ch, nullptr, 0, 0, PM_REMOVE));
    return;
  }
  ASSERT_TRUE(PeekMessageA(&ch, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(ch.message, static_cast<UINT>(WM_CHAR));
  EXPECT_EQ(ch.wParam, static_cast<WPARAM>(c.ch));
  // The character carries the lParam of the key message it came from, scan code and flags
  // included.
  EXPECT_EQ(ch.lParam, key.lParam);
}

// Letters come out in lower case unless Shift is held. Ctrl with a letter gives its control code,
// 3 for C, whereas Ctrl with the digit 5 gives no character.
INSTANTIATE_TEST_SUITE_P(
    Keys, Translate,
    ::testing::Values(CharCase{{}, '7', '7'}, CharCase{{VK_SHIFT}, '1', '!'},
                      CharCase{{}, 'Q', 'q'}, CharCase{{VK_SHIFT}, 'Q', 'Q'},
                      CharCase{{VK_CONTROL}, 'C', 3}, CharCase{{}, VK_OEM_MINUS, '-'},
                      CharCase{{}, VK_OEM_PERIOD, '.'}, CharCase{{}, VK_SPACE, ' '},
                      CharCase{{}, VK_RETURN, 13}, CharCase{{}, VK_BACK, 8},
                      CharCase{{}, VK_TAB, 9}, CharCase{{}, VK_ESCAPE, 27},
                      CharCase{{}, VK_NUMPAD0 + 4, '4'}, CharCase{{}, VK_SUBTRACT, '-'},
                      CharCase{{}, VK_DECIMAL, '.'}, CharCase{{}, VK_DIVIDE, '/'},
                      CharCase{{}, VK_F1, -1}, CharCase{{}, VK_LEFT, -1},
                      CharCase{{VK_CONTROL}, '5', -1}));

}  // namespace
