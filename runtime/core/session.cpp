// The session: where the BASIC program meets its host. Messages, input
// from the window or standard input, the pace of the statement check, the
// picture shown, and the files written at exit.
#include "runtime/session.h"

#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "basic/basdata.h"
#include "runtime/errors.h"
#include "win/display.h"
#include "win/message.h"

namespace kamvo::runtime {
namespace {

int64_t MonotonicUs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return int64_t{ts.tv_sec} * 1'000'000 + ts.tv_nsec / 1000;
}

void SleepUs(int64_t us) {
  timespec ts{static_cast<time_t>(us / 1'000'000),
              static_cast<long>((us % 1'000'000) * 1000)};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

// Takes what standard input has for us without waiting. At its end the
// source is closed for good.
void ReadStandardInput(Session& s) {
  if (!s.stdin_keys_open) return;
  char buffer[512];
  while (true) {
    ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) {
      // Line ends of a piped script are Enter: "\n" alone, and "\r\n" as
      // one Enter, not two (also when a read splits the pair).
      std::string text = s.stdin_escape;
      s.stdin_escape.clear();
      for (ssize_t i = 0; i < n; ++i) {
        char c = buffer[i];
        bool after_cr = s.stdin_last_cr;
        s.stdin_last_cr = c == '\r';
        if (c == '\n') {
          if (!after_cr) text += '\r';
          continue;
        }
        text += c;
      }
      // An escape cut in two by the read waits for its second half.
      size_t cut = text.size();
      size_t slashes = 0;
      while (slashes < cut && text[cut - 1 - slashes] == '\\') ++slashes;
      if (slashes % 2 == 1) {
        s.stdin_escape = "\\";
        text.pop_back();
      }
      std::string keys, error;
      if (!DecodeKeyText(text, &keys, &error))
        std::fprintf(stderr, "kamvo: standard input: %s (ignored)\n", error.c_str());
      for (char c : keys) s.keys.push_back(static_cast<uint8_t>(c));
      continue;
    }
    if (n == 0) {
      s.stdin_keys_open = false;
      return;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) s.stdin_keys_open = false;
    return;
  }
}

// Runs the window messages that are waiting, as the main loop of a
// Windows program would, and handles a close of the window afterwards,
// outside any message procedure.
void PumpMessages(Session& s) {
  EndIfInterrupted();
  if (s.display_open) kamvo::platform::PumpDisplayEvents();
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // A close that reached no window (the user closed it before the first
    // picture named its owner) still ends the program.
    if (msg.message == WM_QUIT || (msg.message == WM_CLOSE && msg.hwnd == nullptr)) {
      s.close_requested = true;
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  if (s.close_requested) {
    s.exit_reason = "window closed";
    $Pvbasdata.wExitCode = kExitNormal;
    LeaveThroughEnd();
  }
}

}  // namespace

Session& CurrentSession() {
  static Session* session = new Session();  // lives until the process ends
  return *session;
}

void PresentIfChanged() {
  Session& s = CurrentSession();
  uint64_t g = s.screen.generation();
  if (g == s.presented_generation || !s.display_open) return;
  s.presented_generation = g;
  const uint8_t* pixels = s.screen.pixels();
  if (s.screen.cursor_visible()) {
    static uint8_t composed[kamvo::screen::Screen::kWidth *
                            kamvo::screen::Screen::kHeight];
    kamvo::screen::compose(s.screen, composed);
    pixels = composed;
  }
  kamvo::platform::PresentPicture(s.main_window, pixels, s.screen.palette(), g);
}

void ServiceStatementChecks() {
  Session& s = CurrentSession();
  g_checks_until_service = kServiceInterval;
  ReadStandardInput(s);
  PumpMessages(s);
  PresentIfChanged();
  if (s.pacer.paced()) {
    int64_t sleep = s.pacer.AfterChecks(kServiceInterval, MonotonicUs());
    if (sleep > 0) SleepUs(sleep);
  }
}

bool PollInput(int timeoutMs) {
  Session& s = CurrentSession();
  ReadStandardInput(s);
  PumpMessages(s);
  if (!s.keys.empty() || timeoutMs <= 0) return !s.keys.empty();
  PresentIfChanged();
  if (s.display_open) {
    kamvo::platform::WaitForDisplayEvents(timeoutMs);
  } else if (s.stdin_keys_open) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    poll(&p, 1, timeoutMs);
  }
  ReadStandardInput(s);
  PumpMessages(s);
  // The time spent waiting for the user is not owed to the pace.
  s.pacer.Rebase(MonotonicUs());
  return !s.keys.empty();
}

void EndIfNoKeyCanCome() {
  Session& s = CurrentSession();
  if (!s.keys.empty() || s.display_open || s.stdin_keys_open) return;
  std::fprintf(stderr,
               "kamvo: no more keys: the program waits for a key at line %u\n",
               static_cast<unsigned>($Pvbasdata.wCurLine));
  s.exit_reason = "out of keys";
  $Pvbasdata.wExitCode = kExitOutOfKeys;
  LeaveThroughEnd();
}

void WaitForKey() {
  while (!PollInput(100)) EndIfNoKeyCanCome();
}

void WriteExitFiles() {
  Session& s = CurrentSession();
  FinishTrace();
  if (s.trace != nullptr) {
    std::fclose(s.trace);
    s.trace = nullptr;
  }
  if (!s.options.screen_dump.empty()) {
    if (std::FILE* f = std::fopen(s.options.screen_dump.c_str(), "w")) {
      for (int row = 0; row < kamvo::screen::Screen::kRows; ++row)
        std::fprintf(f, "%s\n", s.screen.row_utf8(row).c_str());
      std::fclose(f);
    } else {
      std::perror(("kamvo: " + s.options.screen_dump).c_str());
    }
  }
  if (!s.options.screenshot.empty() &&
      !kamvo::platform::WritePicturePng(s.options.screenshot, s.screen.pixels(),
                                        s.screen.palette()))
    std::perror(("kamvo: " + s.options.screenshot).c_str());
  if (!s.options.summary.empty()) {
    if (std::FILE* f = std::fopen(s.options.summary.c_str(), "w")) {
      std::fprintf(f, "exit_reason=%s\nexit_code=%u\nbeeps=%llu\nlast_line=%u\n",
                   s.exit_reason, static_cast<unsigned>($Pvbasdata.wExitCode),
                   static_cast<unsigned long long>(kamvo::platform::BeepCount()),
                   static_cast<unsigned>($Pvbasdata.wCurLine));
      if (LastError() != BasError::kNone)
        std::fprintf(f, "error=%s\nerror_line=%u\n", ErrorText(LastError()),
                     static_cast<unsigned>(LastErrorLine()));
      std::fclose(f);
    } else {
      std::perror(("kamvo: " + s.options.summary).c_str());
    }
  }
}

void OpenInputSources(Session& s) {
  if (!s.options.keys) return;
  if (s.options.keys_from_stdin()) {
    int flags = fcntl(STDIN_FILENO, F_GETFL);
    if (flags >= 0) fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK);
    s.stdin_keys_open = true;
    return;
  }
  std::string keys, error;
  DecodeKeyText(*s.options.keys, &keys, &error);  // checked when parsed
  for (char c : keys) s.keys.push_back(static_cast<uint8_t>(c));
}

}  // namespace kamvo::runtime
