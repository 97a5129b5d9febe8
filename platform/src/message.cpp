// The main thread's message queue: posting, peeking, getting, translating,
// dispatching and sending.
//
// | Function          | Status                                             |
// |-------------------|----------------------------------------------------|
// | PostMessageA      | full (null window: a thread message)               |
// | PostThreadMessageA| full for the main thread                           |
// | PostQuitMessage   | full: WM_QUIT comes once the posted messages are   |
// |                   | taken, before queued input                         |
// | PeekMessageA      | full for PM_NOREMOVE / PM_REMOVE, window and range |
// |                   | filters; keyboard hooks as documented              |
// | GetMessageA       | full; waits for the display driver's events        |
// | TranslateMessage  | US layout: letters, digits, the punctuation of the |
// |                   | main block, space, Enter, Backspace, Tab, Escape,  |
// |                   | the keypad; Ctrl+letter gives control codes        |
// | DispatchMessageA  | full (no WM_TIMER callbacks)                       |
// | SendMessageA      | full (one thread: a direct call)                   |
// | DefWindowProcA    | partly: WM_CLOSE destroys the window; WM_SETTEXT,  |
// |                   | WM_GETTEXT, WM_GETTEXTLENGTH; everything else 0    |
//
// Order of retrieval, as on Windows: posted messages first, then WM_QUIT,
// then input (keyboard) messages. Messages posted while handling a key,
// such as its WM_CHAR, therefore come before the next key.
#include <time.h>

#include <algorithm>

#include "platform_state.h"
#include "win/display.h"
#include "win/hook.h"
#include "win/keyboard.h"
#include "win/message.h"
#include "win/system.h"
#include "win/text.h"
#include "win/window.h"

namespace kamvo::platform::internal {
namespace {

// How long GetMessageA lets the display driver wait in one go; it waits
// again until a message comes, so this only bounds one wait.
constexpr int kDisplayWaitMs = 100;

bool InFilter(const MSG& m, HWND window, UINT first, UINT last) {
  if (window == reinterpret_cast<HWND>(-1)) {
    if (m.hwnd) return false;
  } else if (window) {
    bool ours = false;
    for (Window* w = FindWindowObject(m.hwnd); w; w = FindWindowObject(w->parent))
      if (w->handle == window) ours = true;
    if (!ours) return false;
  }
  if (first == 0 && last == 0) return true;
  if (first > last) return true;
  return m.message >= first && m.message <= last;
}

void Enqueue(std::deque<QueuedMessage>& q, HWND window, UINT message,
             WPARAM wParam, LPARAM lParam) {
  State& s = state();
  MSG m{window, message, wParam, lParam, GetTickCount(), {0, 0}};
  q.push_back({m, s.nextMessageSerial++});
}

bool EraseSerial(std::deque<QueuedMessage>& q, uint64_t serial) {
  auto it = std::find_if(q.begin(), q.end(),
                         [serial](const auto& e) { return e.serial == serial; });
  if (it == q.end()) return false;
  q.erase(it);
  return true;
}

// One attempt to retrieve a message; false when none matches.
bool RetrieveMessage(MSG* out, HWND window, UINT first, UINT last, bool remove) {
  State& s = state();
  for (;;) {
    auto posted = std::find_if(s.posted.begin(), s.posted.end(), [&](auto& e) {
      return InFilter(e.msg, window, first, last);
    });
    if (posted != s.posted.end()) {
      *out = posted->msg;
      if (remove) s.posted.erase(posted);
      return true;
    }
    if (s.quitPending) {
      *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(s.quitCode), 0,
                 GetTickCount(), {0, 0}};
      if (remove) s.quitPending = false;
      return true;
    }
    auto in = std::find_if(s.input.begin(), s.input.end(), [&](auto& e) {
      return InFilter(e.msg, window, first, last);
    });
    if (in == s.input.end()) return false;
    QueuedMessage taken = *in;
    MSG m = taken.msg;
    uint64_t serial = taken.serial;
    if (!IsKeyboardMessage(m.message)) {
      *out = m;
      if (remove) s.input.erase(in);
      return true;
    }
    if (remove) {
      // Off the queue first, then the hooks: a hook that pumps messages
      // must not see this keystroke a second time.
      s.input.erase(in);
      UpdateThreadKeyState(taken);
      if (CallKeyboardHooks(HC_ACTION, m.wParam, m.lParam)) continue;
      *out = m;
      return true;
    }
    if (CallKeyboardHooks(HC_NOREMOVE, m.wParam, m.lParam)) {
      // A discarded keystroke leaves the queue even when only looked at;
      // the hook may already have taken it itself.
      EraseSerial(s.input, serial);
      continue;
    }
    *out = m;
    return true;
  }
}

struct CharKey {
  UINT vk;
  char plain;
  char shifted;
};

// The US layout's characters for the keys that give one.
constexpr CharKey kCharKeys[] = {
    {'0', '0', ')'},         {'1', '1', '!'},         {'2', '2', '@'},
    {'3', '3', '#'},         {'4', '4', '$'},         {'5', '5', '%'},
    {'6', '6', '^'},         {'7', '7', '&'},         {'8', '8', '*'},
    {'9', '9', '('},         {VK_SPACE, ' ', ' '},    {VK_RETURN, 13, 13},
    {VK_BACK, 8, 8},         {VK_TAB, 9, 9},          {VK_ESCAPE, 27, 27},
    {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},   {VK_OEM_1, ';', ':'},
    {VK_MULTIPLY, '*', '*'}, {VK_ADD, '+', '+'},      {VK_SUBTRACT, '-', '-'},
    {VK_DECIMAL, '.', '.'},  {VK_DIVIDE, '/', '/'},
};

// The character a key gives, or -1.
int CharacterFor(UINT vk) {
  bool shift = GetKeyState(VK_SHIFT) < 0;
  bool ctrl = GetKeyState(VK_CONTROL) < 0;
  bool caps = GetKeyState(VK_CAPITAL) & 1;
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl) return static_cast<int>(vk - 'A' + 1);
    return (shift != caps) ? static_cast<int>(vk) : static_cast<int>(vk - 'A' + 'a');
  }
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
    return ctrl ? -1 : static_cast<int>('0' + vk - VK_NUMPAD0);
  for (const CharKey& k : kCharKeys) {
    if (k.vk != vk) continue;
    if (ctrl && vk != VK_RETURN && vk != VK_BACK && vk != VK_ESCAPE) return -1;
    return static_cast<unsigned char>(shift ? k.shifted : k.plain);
  }
  return -1;
}

}  // namespace

bool IsKeyboardMessage(UINT message) {
  return message == WM_KEYDOWN || message == WM_KEYUP ||
         message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

void DropMessagesFor(HWND window) {
  State& s = state();
  auto same = [window](const QueuedMessage& e) { return e.msg.hwnd == window; };
  s.posted.erase(std::remove_if(s.posted.begin(), s.posted.end(), same),
                 s.posted.end());
  s.input.erase(std::remove_if(s.input.begin(), s.input.end(), same),
                s.input.end());
}

void PostInputMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                      uint8_t sideKey) {
  Enqueue(state().input, window, message, wParam, lParam);
  state().input.back().sideKey = sideKey;
}

}  // namespace kamvo::platform::internal

using namespace kamvo::platform::internal;

// Milliseconds since an arbitrary start, wrapping at 2^32.
extern "C" DWORD WINAPI GetTickCount() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<DWORD>(ts.tv_sec * 1000ull + ts.tv_nsec / 1000000);
}

// Queues a message for a window (null: for the thread); FALSE for a window
// that does not exist.
extern "C" BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) {
  if (window && !FindWindowObject(window)) {
    SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  Enqueue(state().posted, window, message, wParam, lParam);
  return TRUE;
}

// Queues a thread message; only the main thread has a queue.
extern "C" BOOL WINAPI PostThreadMessageA(DWORD threadId, UINT message,
                                          WPARAM wParam, LPARAM lParam) {
  if (threadId != GetCurrentThreadId()) {
    SetLastErrorCode(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return PostMessageA(nullptr, message, wParam, lParam);
}

// Asks the message loop to end: WM_QUIT with the code comes later.
extern "C" void WINAPI PostQuitMessage(int exitCode) {
  State& s = state();
  s.quitPending = true;
  s.quitCode = exitCode;
}

// Looks for a message without waiting; TRUE and the message if there is one.
extern "C" BOOL WINAPI PeekMessageA(MSG* msg, HWND window, UINT filterMin,
                                    UINT filterMax, UINT removeFlags) {
  kamvo::platform::PumpDisplayEvents();
  MSG m;
  if (!RetrieveMessage(&m, window, filterMin, filterMax,
                       (removeFlags & PM_REMOVE) != 0))
    return FALSE;
  if (msg) *msg = m;
  return TRUE;
}

// Waits for a message and takes it; 0 for WM_QUIT, 1 otherwise.
extern "C" BOOL WINAPI GetMessageA(MSG* msg, HWND window, UINT filterMin,
                                   UINT filterMax) {
  MSG m;
  kamvo::platform::PumpDisplayEvents();
  while (!RetrieveMessage(&m, window, filterMin, filterMax, true))
    kamvo::platform::WaitForDisplayEvents(kDisplayWaitMs);
  if (msg) *msg = m;
  return m.message == WM_QUIT ? 0 : 1;
}

// Posts WM_CHAR (WM_SYSCHAR with Alt) for a key-down that gives a character;
// non-zero for every key message.
extern "C" BOOL WINAPI TranslateMessage(const MSG* msg) {
  if (!msg || !IsKeyboardMessage(msg->message)) return FALSE;
  if (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) {
    int ch = CharacterFor(static_cast<UINT>(msg->wParam));
    if (ch >= 0) {
      UINT charMessage = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
      Enqueue(state().posted, msg->hwnd, charMessage,
              static_cast<WPARAM>(ch), msg->lParam);
    }
  }
  return TRUE;
}

// Calls the window procedure of the message's window; its result.
extern "C" LRESULT WINAPI DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  Window* w = FindWindowObject(msg->hwnd);
  if (!w || !w->proc) return 0;
  return w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// Calls the window procedure at once; its result, 0 for no window.
extern "C" LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) {
  Window* w = FindWindowObject(window);
  if (!w) {
    SetLastErrorCode(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (!w->proc) return 0;
  return w->proc(window, message, wParam, lParam);
}

// The default handling of a message.
extern "C" LRESULT WINAPI DefWindowProcA(HWND window, UINT message,
                                         WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SETTEXT:
      return SetWindowTextA(window, reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT:
      return GetWindowTextA(window, reinterpret_cast<LPSTR>(lParam),
                            static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
      return GetWindowTextLengthA(window);
    default:
      return 0;
  }
}
