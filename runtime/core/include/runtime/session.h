// The running program's runtime state: options, screen, keyboard, pacing,
// the main window. One per process, owned here; the BASIC entry points
// reach it through CurrentSession().
#pragma once
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>

#include "runtime/options.h"
#include "runtime/pacer.h"
#include "screen/screen.h"
#include "win/types.h"

namespace kamvo::runtime {

struct Session {
  Options options;
  kamvo::screen::Screen screen;
  Pacer pacer{kDefaultChecksPerSecond};

  std::deque<uint8_t> keys;      // the keyboard buffer: type-ahead bytes
  bool stdin_keys_open = false;  // --keys=-: more may come
  std::string stdin_escape;      // an escape split across two reads
  bool stdin_last_cr = false;    // the last byte read was a carriage return

  HWND main_window = nullptr;
  bool display_open = false;
  bool close_requested = false;  // the user closed the window
  uint64_t presented_generation = ~uint64_t{0};

  std::FILE* trace = nullptr;
  uint32_t trace_line = 0;
  uint64_t trace_count = 0;

  const char* exit_reason = "end";
};

Session& CurrentSession();

// Test aid: the line at which the program makes an invalid memory access
// (environment variable KAMVO_TEST_FAULT_AT_LINE); 0 for none.
extern uint32_t g_fault_test_line;

// Called by the statement check every kServiceInterval checks: handles
// pending messages, shows the picture, keeps the pace.
constexpr int32_t kServiceInterval = 1024;
extern int32_t g_checks_until_service;
void ServiceStatementChecks();

// Delivers whatever input is pending (window messages, standard input)
// without waiting; then, if `timeoutMs` > 0 and still no key is waiting,
// waits up to that long for one. Returns true when a key is waiting.
bool PollInput(int timeoutMs);

// Blocks until a key is waiting. When no key can ever come (scripted keys
// ran out and nothing else can type), ends the program with exit status 3.
void WaitForKey();

// When the keyboard buffer is empty and no key can ever come (scripted
// keys ran out and nothing else can type), ends the program: exit status
// kExitOutOfKeys, with the exit files written as at any end.
void EndIfNoKeyCanCome();

// Shows the picture now if it changed.
void PresentIfChanged();

// Writes --screen-dump, --screenshot, --trace and --summary.
void WriteExitFiles();

// Puts --keys=TEXT into the keyboard buffer, or opens standard input for
// --keys=-.
void OpenInputSources(Session& s);

// Ends the program cleanly when SIGINT or SIGTERM has come.
void EndIfInterrupted();

// Writes out the run of the trace still being counted.
void FinishTrace();

}  // namespace kamvo::runtime
