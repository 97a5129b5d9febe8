// Start-up, the main window and its procedure, and the services the
// program's own start-up, window and debugger code ask of the runtime.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "basic/runtime.h"
#include "runtime/call_record.h"
#include "runtime/errors.h"
#include "runtime/session.h"
#include "runtime/string_space.h"
#include "program_icon.h"
#include "win/display.h"
#include "win/windows.h"

using namespace kamvo::runtime;

namespace {

// Start-up error numbers, as the status record carries them.
enum : uint16_t {
  kIniErrAddressSpace = 1,
  kIniErrMainWindow = 2,
  kIniErrClasses = 3,
};

const void* s_bet = nullptr;
// Zero means no signal is waiting. The handler writes it and EndIfInterrupted reads it in normal
// program flow, hence volatile sig_atomic_t.
volatile sig_atomic_t s_interrupt_signal = 0;

// Key codes that INKEY$ gives for keys without a character of their own.
uint8_t SpecialKeyCode(WPARAM vk) {
  switch (vk) {
    case VK_RIGHT: return 0x1C;
    case VK_LEFT: return 0x1D;
    case VK_UP: return 0x1E;
    case VK_DOWN: return 0x1F;
    case VK_HOME: return 0x0B;
    case VK_END: return 0x0C;
    case VK_INSERT: return 0x12;
    case VK_DELETE: return 0x7F;
    case VK_PRIOR: return 0x0E;
    case VK_NEXT: return 0x0F;
    // Zero tells $PbDefWndProc to store nothing for this key.
    default: return 0;
  }
}

constexpr size_t kKeyBufferLimit = 4096;

void PutKey(Session& s, uint8_t key) {
  // Once 4096 bytes wait, further keys are dropped and the older ones keep their place.
  if (s.keys.size() < kKeyBufferLimit) s.keys.push_back(key);
}

// Only notes the signal. The program is ended later by EndIfInterrupted, since printing, writing
// files or leaving through END does not belong in a signal handler. With the countdown at 0, the
// next check decrements it to -1 and enters the slow path.
void OnInterrupt(int signo) {
  s_interrupt_signal = signo;
  g_checks_until_service = 0;  // the next statement check services
}

// Exits the process directly with status 2, bypassing the END landing point and the exit files.
[[noreturn]] void ExitForUsage(const std::string& message) {
  std::fprintf(stderr, "kamvo: %s\n", message.c_str());
  std::exit(kExitUsage);
}

bool FitsIn32Bits(const void* p) {
  return reinterpret_cast<uintptr_t>(p) <= UINT32_MAX;
}

bool HasDisplayEnvironment() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x && *x) || (w && *w);
}

}  // namespace

namespace kamvo::runtime {
// Checked at every service: an interrupt ends the program cleanly, with
// the exit files written.
void EndIfInterrupted() {
  if (s_interrupt_signal == 0) return;
  Session& s = CurrentSession();
  s.exit_reason = s_interrupt_signal == SIGINT ? "interrupted" : "terminated";
  // Follows the shell convention of 128 plus the signal number: SIGINT (2) gives 130, SIGTERM (15)
  // gives 143.
  $Pvbasdata.wExitCode = static_cast<uint16_t>(128 + s_interrupt_signal);
  // Cleared before leaving, so a service that runs during the ending does not start it again.
  s_interrupt_signal = 0;
  LeaveThroughEnd();
}
}  // namespace kamvo::runtime

extern "C" {

void $PbGetBetData(const void* bet) {
  KAMVO_RECORD("$PbGetBetData", "%s", "bet");
  s_bet = bet;
}

void $PbSetCTRL_C() {
  KAMVO_RECORD("$PbSetCTRL_C", "%s", "");
  struct sigaction sa {};
  sa.sa_handler = OnInterrupt;
  // The flags stay zero, so SA_RESTART is off and a blocking read interrupted by the signal
  // returns with EINTR instead of resuming.
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

// Start-up fails in two ways. Bad options, an unwritable trace file or an unusable display print a
// message and exit with status 2; an address or window failure returns FALSE with its number in
// the status record. Options are read first because the later steps depend on them.
BOOL $PbInitInst(HINSTANCE instance, int showCommand, void* status) {
  KAMVO_RECORD("$PbInitInst", "%d", showCommand);
  // The caller's status record must have room for 16 bytes. It is zeroed and the 16-bit error
  // number goes in at byte offset 8, so a main window failure leaves 2 there.
  auto fail = [status](uint16_t error) {
    std::memset(status, 0, 16);
    std::memcpy(static_cast<char*>(status) + 8, &error, sizeof error);
    return FALSE;
  };
  Session& s = CurrentSession();
  const char* tail = reinterpret_cast<const char*>($Pvbasdata.lpCmdLine);
  ParsedOptions parsed = ParseOptions(tail ? tail : "");
  if (!parsed.error.empty()) ExitForUsage(parsed.error + " (try --help)");
  if (parsed.options.help) {
    std::fputs(UsageText().c_str(), stdout);
    std::exit(kExitNormal);
  }
  if (parsed.options.version) {
    std::printf("kamvo 1.0.0\n");
    std::exit(kExitNormal);
  }
  s.options = parsed.options;
  if (const char* line = std::getenv("KAMVO_TEST_FAULT_AT_LINE"))
    g_fault_test_line = static_cast<uint32_t>(std::strtoul(line, nullptr, 10));
  // The session was built with the default rate before the options were known, so its pacer is
  // replaced here.
  s.pacer = Pacer(s.options.checks_per_second);

  // Descriptors and array headers hold 32-bit addresses of texts.
  if (!SpacesFitIn32Bits() ||
      !FitsIn32Bits(reinterpret_cast<void*>($Pvbasdata.pMainMcb)))
    return fail(kIniErrAddressSpace);

  if (!s.options.trace.empty()) {
    s.trace = std::fopen(s.options.trace.c_str(), "w");
    if (s.trace == nullptr)
      ExitForUsage("cannot write the trace file " + s.options.trace + ": " +
                   std::strerror(errno));
  }

  kamvo::platform::DisplaySettings display;
  using Video = Options::Video;
  // Only the default video mode is refused here. An explicit window request goes on to OpenDisplay
  // and reports that call's own error, while --video=none needs no display at all.
  if (s.options.video == Video::kDefault && !HasDisplayEnvironment())
    ExitForUsage(
        "no display is available (DISPLAY is not set); use --video=none to "
        "run without one");
  display.video = s.options.video == Video::kNone ? kamvo::platform::Video::kNone
                                                   : kamvo::platform::Video::kWindow;
  display.fullscreen = s.options.fullscreen;
  display.scale = s.options.scale;
  display.mute = s.options.mute;
  display.title = $Pvbasdata.szAppName;
  std::string error;
  kamvo::platform::SetWindowIconSource(kamvo::platform::ProgramIconPixels);
  if (!kamvo::platform::OpenDisplay(display, &error))
    ExitForUsage("cannot open the display: " + error);
  // OpenDisplay also runs for --video=none, but the flag is true only when there is a real window.
  s.display_open = display.video == kamvo::platform::Video::kWindow;

  s.main_window = CreateWindowExA(0, "K4R7CLASS", $Pvbasdata.szAppName,
                                  WS_OVERLAPPEDWINDOW, 0, 0, 640, 400, nullptr,
                                  nullptr, instance, nullptr);
  if (s.main_window == nullptr) return fail(kIniErrMainWindow);
  ShowWindow(s.main_window, showCommand);
  SetForegroundWindow(s.main_window);
  SetFocus(s.main_window);

  // Comes last, so a start that failed earlier has taken nothing from the scripted keys or
  // standard input.
  OpenInputSources(s);
  return TRUE;
}

// The number passes through unchanged; $PbIniErr explains the same numbers that $PbInitInst
// stores.
uint32_t $PbCnvBErr(uint32_t error) {
  KAMVO_RECORD("$PbCnvBErr", "%u", error);
  return error;
}

void $PbIniErr(uint32_t code) {
  KAMVO_RECORD("$PbIniErr", "%u", code);
  const char* what = code == kIniErrAddressSpace
                         ? "the program's data does not lie below 4 GiB"
                     : code == kIniErrMainWindow ? "the main window cannot be created"
                     : code == kIniErrClasses    ? "the window classes cannot be registered"
                                                 : "unknown start-up failure";
  std::fprintf(stderr, "kamvo: cannot start (error %u): %s\n", code, what);
}

// The window goes before the display it belongs to. Clearing the handle lets a second call skip
// DestroyWindow.
void $PbFreeDCBArea() {
  KAMVO_RECORD("$PbFreeDCBArea", "%s", "");
  Session& s = CurrentSession();
  if (s.main_window) DestroyWindow(s.main_window);
  s.main_window = nullptr;
  kamvo::platform::CloseDisplay();
  s.display_open = false;
}

// The exit files are written first, while the main window and display have not yet been torn down.
void $PbExecuteOnTerminateProc(int32_t flag) {
  KAMVO_RECORD("$PbExecuteOnTerminateProc", "%d", flag);
  WriteExitFiles();
  $PbFreeDCBArea();
}

// Returns a pointer into the caller's text, not a copy, so it lives only as long as path does.
// Both separators count: "a\b/c.bas" gives "c.bas", and a path ending in a separator gives an
// empty name. path must not be null.
const char* $PbFileInPath(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  return name;
}

BOOL $PbRegisterCtrlClass(HINSTANCE instance) {
  KAMVO_RECORD("$PbRegisterCtrlClass", "%s", "");
  // The runtime's forms and controls. The drill opens none of them, but
  // they exist as the runtime's window classes do.
  for (const char* name : {"K4R7WCFORM", "K4R7WCEDIT", "K4R7BmpBClass"}) {
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = instance;
    wc.lpszClassName = name;
    // Stops at the first failure; classes registered before it stay registered.
    if (RegisterClassA(&wc) == 0) return FALSE;
  }
  return TRUE;
}

// Typed keys reach the buffer by two routes that do not overlap: characters come as WM_CHAR, and
// WM_KEYDOWN adds only the keys SpecialKeyCode knows. For other keys WM_KEYDOWN stores nothing, so
// a letter is not entered twice.
LRESULT $PbDefWndProc(HWND window, UINT message, WPARAM wParam,
                      LPARAM lParam) {
  Session& s = CurrentSession();
  switch (message) {
    case WM_CHAR:
      PutKey(s, static_cast<uint8_t>(wParam & 0xFF));
      return 0;
    case WM_KEYDOWN:
      if (uint8_t code = SpecialKeyCode(wParam)) PutKey(s, code);
      return 0;
    case WM_CLOSE:
      // Ended at the next statement check, outside any message procedure.
      s.close_requested = true;
      return 0;
    case WM_PAINT:
      // All ones is the session's initial value, before a picture has been shown. Restoring it
      // makes PresentIfChanged draw again even though the screen contents are the same.
      s.presented_generation = ~uint64_t{0};
      PresentIfChanged();
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

HWND $PbGetMain() { return CurrentSession().main_window; }

HWND $PbGetActWin() {
  HWND active = GetActiveWindow();
  // Falls back to the main window, which is itself null before $PbInitInst creates it and after
  // $PbFreeDCBArea.
  return active ? active : CurrentSession().main_window;
}

const char* $PbGetBasRegKey() { return "Software\\Kamvo\\BASIC"; }

BOOL $PcInit() { return TRUE; }

BOOL $PbAbort() {
  Session& s = CurrentSession();
  // Set before WriteExitFiles, so the reason is already in the session when the files are written.
  s.exit_reason = "ended by the debugger";
  WriteExitFiles();
  kamvo::platform::CloseDisplay();
  // Leaves without the END landing point, which is why the exit files and the display are dealt
  // with here first.
  std::exit($Pvbasdata.wExitCode);
}

BOOL $PbTransAccel(void* message) {
  (void)message;  // the drill has no accelerator table
  // FALSE means the message was not consumed, so the caller still has to translate and dispatch
  // it.
  return FALSE;
}

}  // extern "C"
