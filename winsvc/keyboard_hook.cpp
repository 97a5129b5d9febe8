// Dialog-style keyboard navigation in the runtime's forms (window classes
// beginning "K4R7WC"): Tab and Shift+Tab move the focus among the form's
// direct children, Ctrl+Tab types a Tab into edit fields, Enter and Space
// press and click the focused push button. Every other keystroke passes
// down the hook chain unchanged.
#include "basic/runtime.h"
#include "startup/winmain.h"
#include "win/hook.h"
#include "win/keyboard.h"
#include "win/message.h"
#include "win/text.h"
#include "win/window.h"
#include "win/class.h"
#include "winsvc/window_services.h"

namespace {

// The keystroke flags the hook reads.
constexpr uint32_t kReservedBit = 1u << 28;
constexpr uint32_t kAltBit = 1u << 29;
constexpr uint32_t kPreviousStateBit = 1u << 30;
constexpr uint32_t kTransitionBit = 1u << 31;

enum class KeyEvent { kFirstPress, kRelease, kAutoRepeat };

// Class names are read with a limit of 17 characters, terminator included.
constexpr int kClassNameChars = 17;

}  // namespace

static HWND s_hwndButtonPushed = nullptr;
static char s_szFormClass[kClassNameChars];
static char s_szParentClass[kClassNameChars];
static char s_szFocusClass[kClassNameChars];

// The first six characters of the runtime's form classes, compared exactly.
static bool s_IsRuntimeFormClass(const char* name) {
  const char prefix[] = "K4R7WC";
  for (int i = 0; i < 6; ++i)
    if (name[i] != prefix[i]) return false;
  return true;
}

static bool s_IsEligible(HWND w) {
  return (GetWindowLongA(w, GWL_STYLE) & WS_TABSTOP) && IsWindowEnabled(w) &&
         IsWindowVisible(w);
}

static HWND s_NextItem2(HWND form, HWND w) {
  HWND next = w == form ? GetWindow(form, GW_CHILD) : GetWindow(w, GW_HWNDNEXT);
  return next ? next : form;
}

static HWND s_PrevItem2(HWND form, HWND w) {
  HWND prev;
  if (w == form) {
    HWND first = GetWindow(form, GW_CHILD);
    if (!first) return form;
    prev = GetWindow(first, GW_HWNDLAST);
  } else {
    prev = GetWindow(w, GW_HWNDPREV);
  }
  return prev ? prev : form;
}

static HWND s_NextItem(HWND form, HWND w) {
  for (HWND c = s_NextItem2(form, w); c && c != form; c = s_NextItem2(form, c))
    if (s_IsEligible(c)) return c;
  return form;
}

static HWND s_PrevItem(HWND form, HWND w) {
  for (HWND c = s_PrevItem2(form, w); c && c != form; c = s_PrevItem2(form, c))
    if (s_IsEligible(c)) return c;
  return form;
}

extern "C" LRESULT CALLBACK HookKeyMsg(int code, WPARAM virtualKey,
                                       LPARAM lParam) {
  auto passOn = [&] { return CallNextHookEx(hhook, code, virtualKey, lParam); };
  uint32_t flags = static_cast<uint32_t>(lParam);

  if (code < 0) return passOn();
  if (code == HC_NOREMOVE) return passOn();
  if (flags & kReservedBit) return passOn();
  if (flags & kAltBit) return passOn();
  if (GetCapture()) return passOn();
  if (virtualKey != VK_TAB && virtualKey != VK_RETURN && virtualKey != VK_SPACE)
    return passOn();

  HWND form = GetForegroundWindow();
  if (!form) return passOn();
  GetClassNameA(form, s_szFormClass, kClassNameChars);
  if (!s_IsRuntimeFormClass(s_szFormClass)) return passOn();

  HWND focus = GetFocus();
  if (focus != form) {
    HWND parent = GetParent(focus);
    GetClassNameA(parent, s_szParentClass, kClassNameChars);
    if (lstrcmpiA(s_szParentClass, "ComboBox") == 0) {
      // The combo box stands for its edit field.
      focus = parent;
      parent = GetParent(focus);
    }
    if (parent != form) return passOn();
  }

  if (s_hwndButtonPushed != focus) s_hwndButtonPushed = nullptr;

  GetClassNameA(focus, s_szFocusClass, kClassNameChars);
  KeyEvent event = (flags & kTransitionBit)      ? KeyEvent::kRelease
                   : (flags & kPreviousStateBit) ? KeyEvent::kAutoRepeat
                                                 : KeyEvent::kFirstPress;
  bool ctrl = GetKeyState(VK_CONTROL) < 0;
  bool shift = GetKeyState(VK_SHIFT) < 0;

  if (virtualKey == VK_TAB) {
    if (ctrl && (lstrcmpiA(s_szFocusClass, "EDIT") == 0 ||
                 s_IsRuntimeFormClass(s_szFocusClass))) {
      if (event == KeyEvent::kFirstPress) PostMessageA(focus, WM_CHAR, 9, 0);
      return 1;
    }
    HWND target = shift ? s_PrevItem(form, focus) : s_NextItem(form, focus);
    if (target == focus) return passOn();
    if (event == KeyEvent::kFirstPress) SetFocus(target);
    return 1;
  }

  // Enter or Space.
  if (lstrcmpiA(s_szFocusClass, "BUTTON") != 0 &&
      lstrcmpiA(s_szFocusClass, "K4R7BmpBClass") != 0)
    return passOn();
  switch (event) {
    case KeyEvent::kFirstPress:
      PostMessageA(focus, BM_SETSTATE, 1, 0);
      s_hwndButtonPushed = focus;
      return 1;
    case KeyEvent::kRelease:
      PostMessageA(focus, BM_SETSTATE, 0, 0);
      // Only the button that this hook pressed is clicked: the focus may
      // have come to this one with the key already down.
      if (s_hwndButtonPushed == focus) PostMessageA(focus, BM_CLICK, 0, 0);
      return 1;
    case KeyEvent::kAutoRepeat:
      return 1;
  }
  return 1;
}
