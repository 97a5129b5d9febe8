// A session with a running program's debugger bridge: the program's main
// thread held under ptrace and steered into the bridge's entry sequences.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>

#include "tracee.h"

class BridgeSession {
 public:
  explicit BridgeSession(pid_t pid) : pid_(pid), tracee_(pid) {}

  // Finds the entry points in the program's symbol table and stops its
  // main thread.
  bool Begin(std::string* error);

  // $BAS_DBGINIT with `name` written into MmfName at its first breakpoint.
  // The set-up code, or -1 with `error` when the program could not be run.
  int Init(const std::string& name, std::string* error);

  // $BAS_DBGVALUECALC over the request already in the shared block.
  bool ValueCalc(std::string* error);

  // $BAS_DBGREDRAW with `flag` in the result register.
  bool Redraw(int32_t flag, std::string* error);

  // $BAS_DBGEND. True with *ended when the program ended.
  bool End(bool* ended, std::string* error);

  // $PdDbgEnd(0), called directly: detaches the bridge without ending the
  // program.
  bool TearDown(std::string* error);

  // True when the bridge still holds something of an earlier session.
  bool BridgeHoldsSomething();

  // Gives the thread back as it was found.
  bool Finish(std::string* error);

 private:
  bool Run(uint64_t rip, uint64_t rax, uint64_t rdi, uint64_t returnTo,
           std::string* error);
  bool Outcome(Tracee::Stop stop, std::string* error);

  pid_t pid_;
  Tracee tracee_;
  uint64_t init_ = 0, valueCalc_ = 0, redraw_ = 0, end_ = 0, dbgEnd_ = 0,
           basdata_ = 0;
  user_regs_struct atTrap_{};
};
