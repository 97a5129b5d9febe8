// The one authoritative state behind our Windows stand-in: classes,
// windows and their order, the main thread's queues, key state, focus,
// foreground, capture and hooks. Every area file reads and changes the
// state only through this object, as the single owner a server would be.
#pragma once
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "win/class.h"
#include "win/message.h"
#include "win/types.h"

namespace kamvo::platform::internal {

struct WindowClass {
  ATOM atom = 0;
  std::string name;
  WNDCLASSA record{};  // lpszClassName/lpszMenuName point at our copies
  std::string menuName;
  bool hasMenuName = false;
};

struct Window {
  HWND handle = nullptr;
  WindowClass* cls = nullptr;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;  // WS_CHILD windows: the parent
  HWND owner = nullptr;   // top-level windows: the owner
  std::vector<HWND> children;  // sibling order: creation order
  WNDPROC proc = nullptr;
  std::vector<uint8_t> extra;
  HINSTANCE instance = nullptr;
  uintptr_t id = 0;
  LONG userData = 0;
};

struct Hook {
  HHOOK handle = nullptr;
  HOOKPROC proc = nullptr;
  bool live = true;
};

// A queued message with the serial number that lets a message peeked by
// PM_NOREMOVE be found again after a hook has run.
struct QueuedMessage {
  MSG msg;
  uint64_t serial;
  // Key messages report VK_SHIFT, VK_CONTROL, VK_MENU; the key state also
  // keeps which of the two keys it was.
  uint8_t sideKey = 0;
};

struct State {
  std::list<std::unique_ptr<WindowClass>> classes;
  ATOM nextAtom = 0xC000;

  std::map<HWND, std::unique_ptr<Window>> windows;
  std::vector<HWND> topLevel;  // creation order
  uintptr_t nextWindowSerial = 1;

  std::deque<QueuedMessage> posted;  // PostMessageA, TranslateMessage
  std::deque<QueuedMessage> input;   // keys from the drivers
  uint64_t nextMessageSerial = 1;
  bool quitPending = false;
  int quitCode = 0;

  HWND focus = nullptr;
  HWND active = nullptr;  // the foreground window: one thread, one desktop
  HWND capture = nullptr;

  // 256 virtual keys: bit 7 down, bit 0 toggled.
  uint8_t asyncKeys[256] = {};
  uint8_t threadKeys[256] = {};

  std::list<Hook> keyboardHooks;  // first entry is called first
  uintptr_t nextHookSerial = 1;
  int hookCallDepth = 0;
};

State& state();

// A name or type that is an atom or a numeric identifier.
inline bool IsIntName(LPCSTR p) {
  return (reinterpret_cast<uintptr_t>(p) >> 16) == 0;
}

void EnsureSystemClasses();

Window* FindWindowObject(HWND handle);
WindowClass* FindClassByName(LPCSTR name);
void SetLastErrorCode(DWORD error);

// Calls the keyboard hook chain; true when a hook discarded the keystroke.
bool CallKeyboardHooks(int code, WPARAM virtualKey, LPARAM flags);

// Thread key state follows the keyboard messages as they are taken from the
// queue, so that a hook sees the Ctrl and Shift state of its own keystroke.
void UpdateThreadKeyState(const QueuedMessage& key);

// Drops queued messages for a window that is going away.
void DropMessagesFor(HWND window);

bool IsKeyboardMessage(UINT message);

// Queues a message from a driver behind the posted ones.
void PostInputMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                      uint8_t sideKey);

// Resets of the parts that live outside State.
void ResetClasses();
void ResetIcons();

}  // namespace kamvo::platform::internal
