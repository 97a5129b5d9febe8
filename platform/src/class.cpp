// Window classes and stock objects.
//
// | Function          | Status                                             |
// |-------------------|----------------------------------------------------|
// | RegisterClassA    | full for the record's fields; names are matched    |
// |                   | without regard to case; one namespace for all      |
// |                   | instances (a second class of the same name fails)  |
// | UnregisterClassA  | full (fails while windows of the class exist)      |
// | GetClassInfoA     | full                                               |
// | GetClassNameA     | full                                               |
// | GetClassLongPtrA  | style, procedure, extra sizes, instance, icon,     |
// |                   | cursor, brush, menu name                           |
// | GetStockObject    | the six stock brushes, as opaque handles           |
//
// The system control classes "Button", "Edit", "ComboBox", "Static" and
// "ListBox" exist from the start with DefWindowProcA as their procedure:
// windows of those classes can be created and queried, but draw nothing
// and have no control behaviour of their own.
#include <strings.h>

#include <cstring>

#include "platform_state.h"
#include "win/system.h"
#include "win/text.h"

namespace kamvo::platform::internal {
namespace {

bool systemClassesRegistered = false;

const char* const kSystemClasses[] = {"Button", "Edit", "ComboBox", "Static",
                                      "ListBox"};

ATOM AddClass(State& s, const WNDCLASSA& wc) {
  auto cls = std::make_unique<WindowClass>();
  cls->atom = s.nextAtom++;
  cls->name = wc.lpszClassName;
  cls->record = wc;
  if (wc.lpszMenuName && !IsIntName(wc.lpszMenuName)) {
    cls->menuName = wc.lpszMenuName;
    cls->hasMenuName = true;
  }
  cls->record.lpszClassName = cls->name.c_str();
  if (cls->hasMenuName) cls->record.lpszMenuName = cls->menuName.c_str();
  ATOM atom = cls->atom;
  s.classes.push_back(std::move(cls));
  return atom;
}

void RegisterSystemClasses(State& s) {
  for (const char* name : kSystemClasses) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = name;
    AddClass(s, wc);
  }
}

}  // namespace

WindowClass* FindClassByName(LPCSTR name) {
  EnsureSystemClasses();
  State& s = state();
  if (!name) return nullptr;
  if (IsIntName(name)) {
    ATOM atom = static_cast<ATOM>(reinterpret_cast<uintptr_t>(name));
    for (auto& c : s.classes)
      if (c->atom == atom) return c.get();
    return nullptr;
  }
  for (auto& c : s.classes)
    if (strcasecmp(c->name.c_str(), name) == 0) return c.get();
  return nullptr;
}

void EnsureSystemClasses() {
  if (systemClassesRegistered) return;
  systemClassesRegistered = true;
  RegisterSystemClasses(state());
}

void ResetClasses() {
  State& s = state();
  s.classes.clear();
  s.nextAtom = 0xC000;
  systemClassesRegistered = true;
  RegisterSystemClasses(s);
}

}  // namespace kamvo::platform::internal

using namespace kamvo::platform::internal;

// Registers a class; the atom, or 0 for a bad record or a name in use.
extern "C" ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
  EnsureSystemClasses();
  if (!wc || !wc->lpszClassName || IsIntName(wc->lpszClassName) ||
      !*wc->lpszClassName || wc->cbClsExtra < 0 || wc->cbWndExtra < 0) {
    SetLastErrorCode(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (FindClassByName(wc->lpszClassName)) {
    SetLastErrorCode(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  return AddClass(state(), *wc);
}

// Removes a class of which no window exists any more.
extern "C" BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE) {
  EnsureSystemClasses();
  State& s = state();
  WindowClass* cls = FindClassByName(className);
  if (!cls) {
    SetLastErrorCode(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  for (auto& [h, w] : s.windows)
    if (w->cls == cls) return FALSE;
  s.classes.remove_if([cls](const auto& c) { return c.get() == cls; });
  return TRUE;
}

// Copies a class's registration record.
extern "C" BOOL WINAPI GetClassInfoA(HINSTANCE, LPCSTR className,
                                     WNDCLASSA* wc) {
  EnsureSystemClasses();
  WindowClass* cls = FindClassByName(className);
  if (!cls || !wc) {
    SetLastErrorCode(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  *wc = cls->record;
  return TRUE;
}

// The window's class name, cut to maxCount-1 characters; its length.
extern "C" int WINAPI GetClassNameA(HWND window, LPSTR buffer, int maxCount) {
  Window* w = FindWindowObject(window);
  if (!w || !buffer || maxCount <= 0) {
    SetLastErrorCode(w ? ERROR_INSUFFICIENT_BUFFER : ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  lstrcpynA(buffer, w->cls->name.c_str(), maxCount);
  return lstrlenA(buffer);
}

// One value of the window's class record; 0 for an unknown index.
extern "C" uintptr_t WINAPI GetClassLongPtrA(HWND window, int index) {
  Window* w = FindWindowObject(window);
  if (!w) return 0;
  const WNDCLASSA& r = w->cls->record;
  switch (index) {
    case GCL_STYLE: return r.style;
    case GCLP_WNDPROC: return reinterpret_cast<uintptr_t>(r.lpfnWndProc);
    case GCL_CBCLSEXTRA: return static_cast<uintptr_t>(r.cbClsExtra);
    case GCL_CBWNDEXTRA: return static_cast<uintptr_t>(r.cbWndExtra);
    case GCLP_HMODULE: return reinterpret_cast<uintptr_t>(r.hInstance);
    case GCLP_HICON: return reinterpret_cast<uintptr_t>(r.hIcon);
    case GCLP_HCURSOR: return reinterpret_cast<uintptr_t>(r.hCursor);
    case GCLP_HBRBACKGROUND: return reinterpret_cast<uintptr_t>(r.hbrBackground);
    case GCLP_MENUNAME: return reinterpret_cast<uintptr_t>(r.lpszMenuName);
    default: SetLastErrorCode(ERROR_INVALID_PARAMETER); return 0;
  }
}

// A stock brush; null for any other object.
extern "C" HGDIOBJ WINAPI GetStockObject(int object) {
  // Stock objects are fixed handles that nothing frees; the value only has
  // to be non-null and tell the brushes apart.
  static char brushes[NULL_BRUSH + 1];
  if (object < WHITE_BRUSH || object > NULL_BRUSH) return nullptr;
  return reinterpret_cast<HGDIOBJ>(&brushes[object]);
}
