// Windows: creation and destruction, family, state, focus, foreground,
// capture and text.
//
// | Function              | Status                                         |
// |-----------------------|------------------------------------------------|
// | CreateWindowExA       | partly: sends WM_CREATE only (a -1 result      |
// |                       | destroys the window and fails); no geometry    |
// | DestroyWindow         | full: WM_DESTROY parent first, then children;  |
// |                       | focus, foreground, capture and queued messages |
// |                       | of the window and its children are dropped     |
// | IsWindow              | full                                           |
// | ShowWindow            | partly: visibility and minimised state; the    |
// |                       | showing commands activate a top-level window   |
// | GetParent, GetWindow  | full (sibling order is creation order)         |
// | Get/SetWindowLongA    | style, extended style, id, user data, parent,  |
// |                       | instance and the window's extra bytes          |
// | IsWindowEnabled,      | full (WS_DISABLED); disabling the focus window |
// | EnableWindow          | takes the focus away                           |
// | IsWindowVisible       | full (WS_VISIBLE of the window and ancestors)  |
// | IsIconic              | full (WS_MINIMIZE)                             |
// | SetFocus, GetFocus    | full: WM_KILLFOCUS, then WM_SETFOCUS; focusing |
// |                       | a child activates its top-level window         |
// | Set/GetForegroundWindow, Set/GetActiveWindow | one thread, so the     |
// |                       | active window is the foreground window         |
// | Set/Get/ReleaseCapture| full (no mouse messages are routed by it)      |
// | Set/GetWindowTextA,   | the stored text is read and written directly:  |
// | GetWindowTextLengthA  | WM_SETTEXT/WM_GETTEXT are not sent             |
#include <algorithm>
#include <cstring>

#include "platform_state.h"
#include "win/system.h"
#include "win/text.h"
#include "win/window.h"

namespace kamvo::platform::internal {
namespace {

std::vector<HWND>& SiblingsOf(Window* w) {
  State& s = state();
  if (w->parent) return FindWindowObject(w->parent)->children;
  return s.topLevel;
}

bool IsSelfOrDescendant(HWND ancestor, HWND window) {
  for (Window* w = FindWindowObject(window); w;
       w = FindWindowObject(w->parent))
    if (w->handle == ancestor) return true;
  return false;
}

HWND TopLevelOf(HWND window) {
  Window* w = FindWindowObject(window);
  while (w && w->parent) w = FindWindowObject(w->parent);
  return w ? w->handle : nullptr;
}

void SendFocusChange(HWND from, HWND to) {
  if (from) SendMessageA(from, WM_KILLFOCUS, reinterpret_cast<WPARAM>(to), 0);
  if (to) SendMessageA(to, WM_SETFOCUS, reinterpret_cast<WPARAM>(from), 0);
}

void ChangeFocus(HWND to) {
  State& s = state();
  HWND from = s.focus;
  if (from == to) return;
  s.focus = to;
  SendFocusChange(from, to);
}

// Activation gives the focus to the activated window unless the focus is
// already inside it, as the default handling of WM_ACTIVATE does.
void Activate(HWND window) {
  State& s = state();
  s.active = window;
  if (window && !IsSelfOrDescendant(window, s.focus)) ChangeFocus(window);
}

void CollectFamily(HWND window, std::vector<HWND>* out) {
  out->push_back(window);
  for (HWND c : FindWindowObject(window)->children) CollectFamily(c, out);
}

LONG* ExtraSlot(Window* w, int index) {
  if (index < 0 || static_cast<size_t>(index) + sizeof(LONG) > w->extra.size())
    return nullptr;
  return reinterpret_cast<LONG*>(w->extra.data() + index);
}

}  // namespace

Window* FindWindowObject(HWND handle) {
  if (!handle) return nullptr;
  auto& windows = state().windows;
  auto it = windows.find(handle);
  return it == windows.end() ? nullptr : it->second.get();
}

}  // namespace kamvo::platform::internal

using namespace kamvo::platform::internal;

// Creates a window of a registered class; null for an unknown class or
// parent, or when WM_CREATE answers -1.
extern "C" HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className,
                                       LPCSTR windowName, DWORD style, int x,
                                       int y, int width, int height,
                                       HWND parent, HMENU menu,
                                       HINSTANCE instance, LPVOID param) {
  State& s = state();
  WindowClass* cls = FindClassByName(className);
  if (!cls) {
    SetLastErrorCode(ERROR_CLASS_DOES_NOT_EXIST);
    return nullptr;
  }
  if (parent && !FindWindowObject(parent)) {
    SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if ((style & WS_CHILD) && !parent) {
    SetLastErrorCode(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Handles are small even numbers: they fit in the 32-bit slots where the
  // runtime and the program keep them, and a destroyed handle is not reused.
  auto w = std::make_unique<Window>();
  w->handle = reinterpret_cast<HWND>(0x10000 + 4 * s.nextWindowSerial++);
  w->cls = cls;
  w->text = windowName ? windowName : "";
  w->style = style;
  w->exStyle = exStyle;
  w->proc = cls->record.lpfnWndProc;
  w->extra.assign(static_cast<size_t>(cls->record.cbWndExtra), 0);
  w->instance = instance;
  if (style & WS_CHILD) {
    w->parent = parent;
    w->id = reinterpret_cast<uintptr_t>(menu);
  } else {
    w->owner = parent;
  }
  HWND handle = w->handle;
  Window* raw = w.get();
  s.windows.emplace(handle, std::move(w));
  SiblingsOf(raw).push_back(handle);

  CREATESTRUCTA cs{param,   instance, menu,     parent,
                   height,  width,    y,        x,
                   static_cast<LONG>(style), windowName, className, exStyle};
  if (SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  return handle;
}

// Destroys a window and its children.
extern "C" BOOL WINAPI DestroyWindow(HWND window) {
  State& s = state();
  if (!FindWindowObject(window)) {
    SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  std::vector<HWND> family;
  CollectFamily(window, &family);
  // The focus, activation and capture leave the family before WM_DESTROY,
  // so that no window procedure sees a dying window as still focused.
  if (std::find(family.begin(), family.end(), s.focus) != family.end())
    ChangeFocus(nullptr);
  if (std::find(family.begin(), family.end(), s.active) != family.end())
    s.active = nullptr;
  if (std::find(family.begin(), family.end(), s.capture) != family.end())
    s.capture = nullptr;
  for (HWND h : family)
    if (FindWindowObject(h)) SendMessageA(h, WM_DESTROY, 0, 0);
  if (Window* w = FindWindowObject(window)) {
    auto& siblings = SiblingsOf(w);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window),
                   siblings.end());
  }
  for (auto it = family.rbegin(); it != family.rend(); ++it) {
    DropMessagesFor(*it);
    s.windows.erase(*it);
  }
  // Owned windows lose their owner with it.
  for (auto& [h, w] : s.windows)
    if (w->owner == window) w->owner = nullptr;
  return TRUE;
}

// Whether the handle names an existing window.
extern "C" BOOL WINAPI IsWindow(HWND window) {
  return FindWindowObject(window) != nullptr;
}

// Shows, hides or minimises a window; whether it was visible before.
extern "C" BOOL WINAPI ShowWindow(HWND window, int command) {
  Window* w = FindWindowObject(window);
  if (!w) return FALSE;
  BOOL wasVisible = (w->style & WS_VISIBLE) != 0;
  switch (command) {
    case SW_HIDE:
      w->style &= ~WS_VISIBLE;
      if (IsSelfOrDescendant(window, state().focus)) ChangeFocus(nullptr);
      return wasVisible;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
      w->style |= WS_VISIBLE | WS_MINIMIZE;
      w->style &= ~WS_MAXIMIZE;
      break;
    case SW_SHOWMAXIMIZED:
      w->style |= WS_VISIBLE | WS_MAXIMIZE;
      w->style &= ~WS_MINIMIZE;
      break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
      w->style |= WS_VISIBLE;
      w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
      break;
    default:  // SW_SHOW, SW_SHOWNA, SW_SHOWNOACTIVATE
      w->style |= WS_VISIBLE;
      break;
  }
  bool activates = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE &&
                   command != SW_SHOWMINNOACTIVE && command != SW_MINIMIZE;
  if (activates && !w->parent) Activate(window);
  return wasVisible;
}

// The parent of a child window, the owner of a top-level one.
extern "C" HWND WINAPI GetParent(HWND window) {
  Window* w = FindWindowObject(window);
  if (!w) return nullptr;
  return w->parent ? w->parent : w->owner;
}

// A window related to the given one; null where there is none.
extern "C" HWND WINAPI GetWindow(HWND window, UINT relation) {
  Window* w = FindWindowObject(window);
  if (!w) {
    SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return w->owner;
  const auto& siblings = SiblingsOf(w);
  auto pos = std::find(siblings.begin(), siblings.end(), window);
  switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return pos + 1 == siblings.end() ? nullptr : *(pos + 1);
    case GW_HWNDPREV: return pos == siblings.begin() ? nullptr : *(pos - 1);
    default: SetLastErrorCode(ERROR_INVALID_PARAMETER); return nullptr;
  }
}

// A 32-bit window value or the 32-bit value at an offset in the extra bytes.
extern "C" LONG WINAPI GetWindowLongA(HWND window, int index) {
  Window* w = FindWindowObject(window);
  if (!w) {
    SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  switch (index) {
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWL_ID: return static_cast<LONG>(w->id);
    case GWL_USERDATA: return w->userData;
    case GWL_HWNDPARENT:
      return static_cast<LONG>(reinterpret_cast<uintptr_t>(GetParent(window)));
    case GWL_HINSTANCE:
      return static_cast<LONG>(reinterpret_cast<uintptr_t>(w->instance));
    default:
      if (LONG* slot = ExtraSlot(w, index)) {
        LONG v;
        std::memcpy(&v, slot, sizeof v);
        return v;
      }
      SetLastErrorCode(ERROR_INVALID_PARAMETER);  // includes GWL_WNDPROC
      return 0;
  }
}

// Sets a 32-bit window value; the previous value, 0 on failure.
extern "C" LONG WINAPI SetWindowLongA(HWND window, int index, LONG value) {
  Window* w = FindWindowObject(window);
  if (!w) {
    SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  LONG old = GetWindowLongA(window, index);
  switch (index) {
    case GWL_STYLE: w->style = static_cast<DWORD>(value); break;
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
    case GWL_ID: w->id = static_cast<uintptr_t>(value); break;
    case GWL_USERDATA: w->userData = value; break;
    default:
      if (LONG* slot = ExtraSlot(w, index)) {
        std::memcpy(slot, &value, sizeof value);
        break;
      }
      SetLastErrorCode(ERROR_INVALID_PARAMETER);
      return 0;
  }
  return old;
}

// Whether the window takes input (no WS_DISABLED).
extern "C" BOOL WINAPI IsWindowEnabled(HWND window) {
  Window* w = FindWindowObject(window);
  return w && !(w->style & WS_DISABLED);
}

// Enables or disables a window; non-zero if it was disabled before.
extern "C" BOOL WINAPI EnableWindow(HWND window, BOOL enable) {
  Window* w = FindWindowObject(window);
  if (!w) return FALSE;
  BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    w->style |= WS_DISABLED;
    if (IsSelfOrDescendant(window, state().focus)) ChangeFocus(nullptr);
  }
  return wasDisabled;
}

// Whether the window and all its ancestors carry WS_VISIBLE.
extern "C" BOOL WINAPI IsWindowVisible(HWND window) {
  Window* w = FindWindowObject(window);
  if (!w) return FALSE;
  for (; w; w = FindWindowObject(w->parent))
    if (!(w->style & WS_VISIBLE)) return FALSE;
  return TRUE;
}

// Whether the window is minimised.
extern "C" BOOL WINAPI IsIconic(HWND window) {
  Window* w = FindWindowObject(window);
  return w && (w->style & WS_MINIMIZE);
}

// Gives the keyboard focus to a window (null: to none); the previous focus.
extern "C" HWND WINAPI SetFocus(HWND window) {
  State& s = state();
  if (window && !FindWindowObject(window)) {
    SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  HWND previous = s.focus;
  if (window) {
    HWND top = TopLevelOf(window);
    if (s.active != top) s.active = top;
  }
  ChangeFocus(window);
  return previous;
}

// The window with the keyboard focus, or null.
extern "C" HWND WINAPI GetFocus() { return state().focus; }

// Makes a top-level window the foreground window.
extern "C" BOOL WINAPI SetForegroundWindow(HWND window) {
  if (!FindWindowObject(window)) return FALSE;
  Activate(TopLevelOf(window));
  return TRUE;
}

// The foreground window, or null.
extern "C" HWND WINAPI GetForegroundWindow() { return state().active; }

// Activates a top-level window; the previously active one.
extern "C" HWND WINAPI SetActiveWindow(HWND window) {
  HWND previous = state().active;
  if (window && !FindWindowObject(window)) return nullptr;
  Activate(window ? TopLevelOf(window) : nullptr);
  return previous;
}

// The active window, or null.
extern "C" HWND WINAPI GetActiveWindow() { return state().active; }

// Gives the mouse capture to a window; the previous holder.
extern "C" HWND WINAPI SetCapture(HWND window) {
  State& s = state();
  HWND previous = s.capture;
  if (FindWindowObject(window)) s.capture = window;
  return previous;
}

// The window holding the mouse capture, or null.
extern "C" HWND WINAPI GetCapture() { return state().capture; }

// Ends the mouse capture.
extern "C" BOOL WINAPI ReleaseCapture() {
  state().capture = nullptr;
  return TRUE;
}

// Replaces the window's text.
extern "C" BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text) {
  Window* w = FindWindowObject(window);
  if (!w) {
    SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  w->text = text ? text : "";
  return TRUE;
}

// Copies the window's text, cut to maxCount-1 characters, and returns its
// length; an invalid window gives an empty text and 0.
extern "C" int WINAPI GetWindowTextA(HWND window, LPSTR buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  buffer[0] = '\0';
  Window* w = FindWindowObject(window);
  if (!w) {
    SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  lstrcpynA(buffer, w->text.c_str(), maxCount);
  return lstrlenA(buffer);
}

// The length of the window's text.
extern "C" int WINAPI GetWindowTextLengthA(HWND window) {
  Window* w = FindWindowObject(window);
  return w ? static_cast<int>(w->text.size()) : 0;
}
