// HookKeyMsg on forms built in the platform's window model.
//
// The hook is driven through the platform's real queue: a key delivered by
// the driver side is taken with PeekMessageA, which calls the hook chain.
// For cases that need flags or codes a driver cannot produce, a first hook
// in the chain calls HookKeyMsg with them instead. A last hook records
// what was passed on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "fake_runtime.h"
#include "startup/winmain.h"
#include "win/class.h"
#include "win/hook.h"
#include "win/input.h"
#include "win/keyboard.h"
#include "win/message.h"
#include "win/system.h"
#include "win/window.h"
#include "winsvc/window_services.h"

namespace {

using kamvo::platform::DeliverKey;

constexpr uint32_t kReleased = 0xC0000001;   // bits 30, 31
constexpr uint32_t kRepeat = 0x40000001;     // bit 30
constexpr uint32_t kPressed = 0x00000001;

struct PassedOn {
  int code;
  WPARAM vk;
  LPARAM flags;
  bool operator==(const PassedOn&) const = default;
};

std::vector<PassedOn> passedOn;
LRESULT LastHook(int code, WPARAM vk, LPARAM flags) {
  passedOn.push_back({code, vk, flags});
  return 0;
}

// What the first hook hands HookKeyMsg in place of the real keystroke.
struct Injected {
  int code;
  WPARAM vk;
  LPARAM flags;
} injected;
LRESULT injectedResult;
LRESULT InjectingHook(int, WPARAM, LPARAM) {
  injectedResult = HookKeyMsg(injected.code, injected.vk, injected.flags);
  return injectedResult;
}

class KeyboardHook : public ::testing::Test {
 protected:
  void SetUp() override {
    kamvo::platform::ResetWindowingState();
    winsvc_test::Reset();
    passedOn.clear();
    Register("K4R7WCFORM");
    Register("K4R7BmpBClass");
    Register("K4R7CLASS");
    form = Make("K4R7WCFORM", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    w["A"] = Make("Button", child, form);
    w["edit"] = Make("Edit", child, form);
    w["disabled"] = Make("Button", child | WS_DISABLED, form);
    w["hidden"] = Make("Edit", WS_CHILD | WS_TABSTOP, form);
    w["static"] = Make("Static", WS_CHILD | WS_VISIBLE, form);
    w["bmp"] = Make("K4R7BmpBClass", child, form);
    w["combo"] = Make("ComboBox", child, form);
    w["comboEdit"] = Make("Edit", WS_CHILD | WS_VISIBLE, w["combo"]);
    w["inner"] = Make("K4R7WCFORM", child, form);   // a form's own control
    w["B"] = Make("Button", child, form);
    w["grandchild"] = Make("Button", child, w["inner"]);
    w["form"] = form;
    SetForegroundWindow(form);
  }
  void TearDown() override { hhook = nullptr; }

  static void Register(const char* name) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = name;
    RegisterClassA(&wc);
  }
  static HWND Make(const char* cls, DWORD style, HWND parent) {
    return CreateWindowExA(0, cls, "", style, 0, 0, 10, 10, parent, nullptr,
                           nullptr, nullptr);
  }
  std::string NameOf(HWND h) {
    for (auto& [n, v] : w)
      if (v == h) return n;
    return h ? "?" : "none";
  }

  // Holds a modifier down as the thread's key state sees it.
  void Hold(UINT vk) {
    DeliverKey(vk, 0, true, false);
    Drain();
  }

  // Takes everything off the queue: the keys that came through and the
  // messages posted to windows, as text.
  std::vector<std::string> Drain() {
    std::vector<std::string> out;
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      const char* what = m.message == WM_CHAR       ? "WM_CHAR"
                         : m.message == BM_SETSTATE ? "BM_SETSTATE"
                         : m.message == BM_CLICK    ? "BM_CLICK"
                         : m.message == WM_KEYDOWN  ? "WM_KEYDOWN"
                         : m.message == WM_KEYUP    ? "WM_KEYUP"
                                                    : "other";
      out.push_back(std::string(what) + " " + NameOf(m.hwnd) + " " +
                    std::to_string(m.wParam));
    }
    return out;
  }

  // Calls HookKeyMsg with exactly these values through the chain.
  LRESULT Call(int code, WPARAM vk, uint32_t flags) {
    injected = {code, vk, static_cast<LPARAM>(flags)};
    HHOOK last = SetWindowsHookExA(WH_KEYBOARD, LastHook, nullptr, GetCurrentThreadId());
    hhook = SetWindowsHookExA(WH_KEYBOARD, InjectingHook, nullptr, GetCurrentThreadId());
    DeliverKey(VK_F1, 0x3B, true, false);
    MSG m;
    injectedResult = -1;
    bool cameThrough = PeekMessageA(&m, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
    UnhookWindowsHookEx(hhook);
    UnhookWindowsHookEx(last);
    EXPECT_EQ(cameThrough, injectedResult == 0) << "the platform honours the result";
    return injectedResult;
  }

  HWND form = nullptr;
  std::map<std::string, HWND> w;
};

// One keystroke on the form, and what it must do.
struct KeyCase {
  const char* name;
  const char* focus;
  std::vector<UINT> held;  // modifiers down
  UINT vk;
  uint32_t flags;
  bool handled;            // 1 returned; otherwise passed on unchanged
  const char* focusAfter;
  std::vector<std::string> posted;
};

class KeyboardHookCases : public KeyboardHook,
                          public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardHookCases, DecidesAsTheNavigationRulesSay) {
  const KeyCase& c = GetParam();
  SetFocus(w.at(c.focus));
  for (UINT vk : c.held) Hold(vk);
  LRESULT result = Call(HC_ACTION, c.vk, c.flags);
  EXPECT_EQ(result, c.handled ? 1 : 0);
  if (c.handled) {
    EXPECT_TRUE(passedOn.empty());
  } else {
    EXPECT_EQ(passedOn, (std::vector<PassedOn>{{HC_ACTION, c.vk, static_cast<LPARAM>(c.flags)}}));
  }
  EXPECT_EQ(NameOf(GetFocus()), c.focusAfter);
  EXPECT_EQ(Drain(), c.posted);
}

const uint32_t kAlt = 1u << 29;
const uint32_t kReserved = 1u << 28;
using V = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardHookCases,
    ::testing::Values(
        // Tab walks the eligible direct children in window order, skipping
        // disabled, hidden and non-tab-stop windows and the children of
        // children; after the last comes the form, then the first again.
        KeyCase{"TabSkipsDisabledAndHidden", "edit", {}, VK_TAB, kPressed, true, "bmp", {}},
        KeyCase{"TabFromA", "A", {}, VK_TAB, kPressed, true, "edit", {}},
        KeyCase{"TabFromLastGoesToForm", "B", {}, VK_TAB, kPressed, true, "form", {}},
        KeyCase{"TabFromFormGoesToFirst", "form", {}, VK_TAB, kPressed, true, "A", {}},
        KeyCase{"ShiftTabFromFormGoesToLast", "form", {VK_SHIFT}, VK_TAB, kPressed, true, "B", {}},
        KeyCase{"ShiftTabFromFirstGoesToForm", "A", {VK_SHIFT}, VK_TAB, kPressed, true, "form", {}},
        KeyCase{"ShiftTabSkipsBack", "bmp", {VK_SHIFT}, VK_TAB, kPressed, true, "edit", {}},
        KeyCase{"TabRepeatSwallowedWithoutMoving", "A", {}, VK_TAB, kRepeat, true, "A", {}},
        KeyCase{"TabReleaseSwallowedWithoutMoving", "A", {}, VK_TAB, kReleased, true, "A", {}},
        // Ctrl+Tab types a Tab in edit fields and the runtime's own controls.
        KeyCase{"CtrlTabInEditTypesTab", "edit", {VK_CONTROL}, VK_TAB, kPressed, true, "edit", V{"WM_CHAR edit 9"}},
        KeyCase{"CtrlTabRepeatInEditSwallowed", "edit", {VK_CONTROL}, VK_TAB, kRepeat, true, "edit", {}},
        KeyCase{"CtrlTabReleaseInEditSwallowed", "edit", {VK_CONTROL}, VK_TAB, kReleased, true, "edit", {}},
        KeyCase{"CtrlTabInRuntimeControlTypesTab", "inner", {VK_CONTROL}, VK_TAB, kPressed, true, "inner", V{"WM_CHAR inner 9"}},
        KeyCase{"CtrlTabOnButtonNavigates", "A", {VK_CONTROL}, VK_TAB, kPressed, true, "edit", {}},
        // A combo box stands for its edit field: Tab and Ctrl+Tab navigate.
        KeyCase{"TabInComboEdit", "comboEdit", {}, VK_TAB, kPressed, true, "inner", {}},
        KeyCase{"CtrlTabInComboEditNavigates", "comboEdit", {VK_CONTROL}, VK_TAB, kPressed, true, "inner", {}},
        KeyCase{"ShiftTabInComboEdit", "comboEdit", {VK_SHIFT}, VK_TAB, kPressed, true, "bmp", {}},
        KeyCase{"EnterInComboEditPassesOn", "comboEdit", {}, VK_RETURN, kPressed, false, "comboEdit", {}},
        // Enter and Space press buttons; other controls pass them on.
        KeyCase{"EnterPressesButton", "A", {}, VK_RETURN, kPressed, true, "A", V{"BM_SETSTATE A 1"}},
        KeyCase{"SpacePressesBitmapButton", "bmp", {}, VK_SPACE, kPressed, true, "bmp", V{"BM_SETSTATE bmp 1"}},
        KeyCase{"CtrlShiftDoNotChangeEnter", "A", {VK_CONTROL, VK_SHIFT}, VK_RETURN, kPressed, true, "A", V{"BM_SETSTATE A 1"}},
        KeyCase{"EnterRepeatOnButtonPostsNothing", "A", {}, VK_RETURN, kRepeat, true, "A", {}},
        KeyCase{"ReleaseWithoutPressOnlyUnpresses", "A", {}, VK_SPACE, kReleased, true, "A", V{"BM_SETSTATE A 0"}},
        KeyCase{"EnterInEditPassesOn", "edit", {}, VK_RETURN, kPressed, false, "edit", {}},
        KeyCase{"EnterOnFormPassesOn", "form", {}, VK_RETURN, kPressed, false, "form", {}},
        KeyCase{"SpaceOnFormPassesOn", "form", {}, VK_SPACE, kPressed, false, "form", {}},
        // Never touched.
        KeyCase{"AltTabPassesOn", "A", {}, VK_TAB, kPressed | kAlt, false, "A", {}},
        KeyCase{"AltEnterPassesOn", "A", {}, VK_RETURN, kPressed | kAlt, false, "A", {}},
        KeyCase{"ReservedBitPassesOn", "A", {}, VK_TAB, kPressed | kReserved, false, "A", {}},
        KeyCase{"OtherKeysPassOn", "A", {}, 'A', kPressed, false, "A", {}},
        KeyCase{"EscapePassesOn", "A", {}, VK_ESCAPE, kPressed, false, "A", {}},
        KeyCase{"FocusInAGrandchildPassesOn", "grandchild", {}, VK_TAB, kPressed, false, "grandchild", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardHook, NegativeCodesAndNoRemovePassOnUnchanged) {
  SetFocus(w["A"]);
  for (int code : {-1, HC_NOREMOVE}) {
    passedOn.clear();
    EXPECT_EQ(Call(code, VK_TAB, kPressed), 0);
    EXPECT_EQ(passedOn, (std::vector<PassedOn>{{code, VK_TAB, kPressed}}));
    EXPECT_EQ(GetFocus(), w["A"]);
  }
}

TEST_F(KeyboardHook, MouseCapturePassesTabEnterAndSpaceOn) {
  SetFocus(w["A"]);
  SetCapture(w["A"]);
  for (UINT vk : {VK_TAB, VK_RETURN, VK_SPACE}) EXPECT_EQ(Call(HC_ACTION, vk, kPressed), 0);
  EXPECT_EQ(passedOn.size(), 3u);
  EXPECT_EQ(GetFocus(), w["A"]);
  EXPECT_TRUE(Drain().empty());
}

TEST_F(KeyboardHook, OnlyFormsOfTheRuntimePrefixAreServed) {
  // The default form class and a lower-case prefix do not begin "K4R7WC".
  Register("k4r7wcother");
  for (const char* cls : {"K4R7CLASS", "k4r7wcother"}) {
    HWND other = Make(cls, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
    HWND button = Make("Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP, other);
    SetForegroundWindow(other);
    SetFocus(button);
    passedOn.clear();
    EXPECT_EQ(Call(HC_ACTION, VK_TAB, kPressed), 0) << cls;
    EXPECT_EQ(Call(HC_ACTION, VK_RETURN, kPressed), 0) << cls;
    EXPECT_EQ(passedOn.size(), 2u) << cls;
    EXPECT_EQ(GetFocus(), button);
  }
}

TEST_F(KeyboardHook, WithoutFocusOrForegroundEveryKeyPassesOn) {
  SetFocus(nullptr);
  EXPECT_EQ(Call(HC_ACTION, VK_TAB, kPressed), 0);
  SetActiveWindow(nullptr);
  EXPECT_EQ(GetForegroundWindow(), nullptr);
  EXPECT_EQ(Call(HC_ACTION, VK_RETURN, kPressed), 0);
  EXPECT_EQ(passedOn.size(), 2u);
}

TEST_F(KeyboardHook, PressReleaseClicksTheSameButtonOnly) {
  SetFocus(w["A"]);
  EXPECT_EQ(Call(HC_ACTION, VK_RETURN, kPressed), 1);
  EXPECT_EQ(Call(HC_ACTION, VK_RETURN, kRepeat), 1);
  EXPECT_EQ(Call(HC_ACTION, VK_RETURN, kReleased), 1);
  EXPECT_EQ(Drain(), (V{"BM_SETSTATE A 1", "BM_SETSTATE A 0", "BM_CLICK A 0"}));
  // The click leaves the button stored: a second release clicks again.
  EXPECT_EQ(Call(HC_ACTION, VK_RETURN, kReleased), 1);
  EXPECT_EQ(Drain(), (V{"BM_SETSTATE A 0", "BM_CLICK A 0"}));
}

TEST_F(KeyboardHook, MovingTheFocusBeforeTheReleaseForgetsThePressedButton) {
  SetFocus(w["A"]);
  EXPECT_EQ(Call(HC_ACTION, VK_RETURN, kPressed), 1);
  SetFocus(w["B"]);
  EXPECT_EQ(Call(HC_ACTION, VK_RETURN, kReleased), 1);
  EXPECT_EQ(Drain(), (V{"BM_SETSTATE A 1", "BM_SETSTATE B 0"}));
  // Forgotten for good: back on A, a release does not click A either.
  SetFocus(w["A"]);
  EXPECT_EQ(Call(HC_ACTION, VK_SPACE, kReleased), 1);
  EXPECT_EQ(Drain(), (V{"BM_SETSTATE A 0"}));
}

TEST_F(KeyboardHook, AFormWithOneEligibleControlAlternates) {
  for (auto& [name, h] : w)
    if (h != form && h != w["edit"] && GetParent(h) == form) EnableWindow(h, FALSE);
  SetFocus(w["edit"]);
  const char* expected[] = {"form", "edit", "form", "edit"};
  for (const char* name : expected) {
    EXPECT_EQ(Call(HC_ACTION, VK_TAB, kPressed), 1);
    EXPECT_EQ(NameOf(GetFocus()), name);
  }
}

TEST_F(KeyboardHook, WithNothingEligibleTabOnTheFormPassesOn) {
  for (auto& [name, h] : w)
    if (GetParent(h) == form) SetWindowLongA(h, GWL_STYLE, GetWindowLongA(h, GWL_STYLE) & ~WS_TABSTOP);
  SetFocus(form);
  EXPECT_EQ(Call(HC_ACTION, VK_TAB, kPressed), 0);
  EXPECT_EQ(Call(HC_ACTION, VK_TAB, kPressed), 0);
  EXPECT_EQ(GetFocus(), form);
  EXPECT_EQ(passedOn.size(), 2u);
}

// The platform's own path: HookKeyMsg installed as WinMain installs it.
TEST_F(KeyboardHook, ThePlatformQueueCallsItAndDiscardsWhatItHandles) {
  hhook = SetWindowsHookExA(WH_KEYBOARD, HookKeyMsg, nullptr, GetCurrentThreadId());
  ASSERT_NE(hhook, nullptr);
  SetFocus(w["A"]);
  // Held Tab: one move, the repeats and the release swallowed.
  DeliverKey(VK_TAB, 0x0F, true, false);
  DeliverKey(VK_TAB, 0x0F, true, false);
  DeliverKey(VK_TAB, 0x0F, false, false);
  EXPECT_TRUE(Drain().empty());
  EXPECT_EQ(GetFocus(), w["edit"]);
  // A key it does not handle comes through, once.
  DeliverKey('7', 0x08, true, false);
  EXPECT_EQ(Drain(), (V{"WM_KEYDOWN edit 55"}));
  // Looked at without removal, Tab is passed on and stays queued.
  DeliverKey(VK_TAB, 0x0F, true, false);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_KEYDOWN));
  EXPECT_EQ(GetFocus(), w["edit"]);
  EXPECT_TRUE(Drain().empty());  // now taken: handled and discarded
  EXPECT_EQ(GetFocus(), w["bmp"]);
  UnhookWindowsHookEx(hhook);
}

TEST_F(KeyboardHook, HeldCtrlTabInAnEditGivesOneTab) {
  hhook = SetWindowsHookExA(WH_KEYBOARD, HookKeyMsg, nullptr, GetCurrentThreadId());
  SetFocus(w["edit"]);
  DeliverKey(VK_CONTROL, 0x1D, true, false);
  for (int i = 0; i < 3; ++i) DeliverKey(VK_TAB, 0x0F, true, false);
  DeliverKey(VK_TAB, 0x0F, false, false);
  DeliverKey(VK_CONTROL, 0x1D, false, false);
  EXPECT_EQ(Drain(), (V{"WM_KEYDOWN edit 17", "WM_CHAR edit 9", "WM_KEYUP edit 17"}));
  UnhookWindowsHookEx(hhook);
}

}  // namespace
