/*
 * Steers a traced program's main thread through its debugger entry sequences, each run up to a
 * known breakpoint. Begin resolves the addresses, stops the thread and registers the breakpoints,
 * so it has to succeed before the sequences can be run. Init, ValueCalc, Redraw, End and TearDown
 * then load registers and wait for a trap, and Finish hands the thread back. The registers seen at
 * the latest trap stay in atTrap_, which is how Init gets its buffer address and its result.
 */
#include "bridge_session.h"

#include <cstddef>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include "basic/basdata.h"
#include "elf_symbols.h"

namespace {

// Offsets of the breakpoints in the entry sequences: call rel32 is 5
// bytes, mov %eax,%edi 2, mov $1,%edi 5.
constexpr uint64_t kInitFirstTrap = 5, kInitSecondTrap = 11;
// Each offset is the summed length of the instructions before the breakpoint: 5 for a lone call, 2
// + 5 = 7 for the short move and a call, 5 + 5 = 10 for the long move and a call.
constexpr uint64_t kValueCalcTrap = 5, kRedrawTrap = 7, kEndTrap = 10;
constexpr size_t kMmfNameBytes = 262;

// A missing or unreadable setting, or scope 0, gives an empty hint, so Yama is mentioned only when
// it is restricting ptrace.
std::string s_YamaHint() {
  std::ifstream in("/proc/sys/kernel/yama/ptrace_scope");
  int scope = -1;
  if (!(in >> scope) || scope == 0) return "";
  return " (kernel.yama.ptrace_scope is " + std::to_string(scope) +
         ": run kamvo-dbg as root, or as the program's parent, or set "
         "kernel.yama.ptrace_scope to 0)";
}

}  // namespace

bool BridgeSession::Begin(std::string* error) {
  std::map<std::string, uint64_t> found;
  const std::vector<std::string> names = {
      "$BAS_DBGINIT", "$BAS_DBGVALUECALC", "$BAS_DBGREDRAW",
      "$BAS_DBGEND",  "$PdDbgEnd",         "$Pvbasdata"};
  if (!ReadSymbols(pid_, names, &found, error)) return false;
  for (const std::string& name : names) {
    if (!found.count(name)) {
      *error = "the program has no symbol " + name +
               " (not a kamvo program, or a stripped one)";
      return false;
    }
  }
  init_ = found["$BAS_DBGINIT"];
  valueCalc_ = found["$BAS_DBGVALUECALC"];
  redraw_ = found["$BAS_DBGREDRAW"];
  end_ = found["$BAS_DBGEND"];
  dbgEnd_ = found["$PdDbgEnd"];
  basdata_ = found["$Pvbasdata"];

  if (!tracee_.Attach(error)) {
    if (errno == EPERM) *error += s_YamaHint();
    return false;
  }
  // Each trap must be a breakpoint byte where the sequences have theirs.
  for (uint64_t trap : {init_ + kInitFirstTrap, init_ + kInitSecondTrap,
                        valueCalc_ + kValueCalcTrap, redraw_ + kRedrawTrap,
                        end_ + kEndTrap}) {
    unsigned char byte = 0;
    if (!tracee_.Read(trap, &byte, 1) || byte != 0xCC) {
      *error = "the program's debugger entry sequences are not as expected";
      std::string ignored;
      tracee_.RestoreAndDetach(&ignored);
      return false;
    }
    tracee_.AddTrap(trap);
  }
  return true;
}

// Only a registered trap counts as success; every other stop takes its message from the tracee.
bool BridgeSession::Outcome(Tracee::Stop stop, std::string* error) {
  if (stop == Tracee::Stop::kTrap) return true;
  *error = tracee_.what();
  return false;
}

bool BridgeSession::Run(uint64_t rip, uint64_t rax, uint64_t rdi,
                        uint64_t returnTo, std::string* error) {
  return Outcome(tracee_.RunFrom(rip, rax, rdi, returnTo, &atTrap_), error);
}

int BridgeSession::Init(const std::string& name, std::string* error) {
  if (!Run(init_, 0, 0, 0, error)) return -1;
  // The CPU has already stepped over the one-byte breakpoint, so rip is one past it: a trap at
  // init_ + 5 reports init_ + 6.
  if (atTrap_.rip - 1 != init_ + kInitFirstTrap) {
    *error = "$BAS_DBGINIT stopped at the wrong breakpoint";
    return -1;
  }
  uint64_t mmfName = atTrap_.rax;
  // The whole buffer, so that nothing of an earlier name is left behind it;
  // a name of 262 bytes or more fills it without a terminator.
  std::vector<char> bytes(kMmfNameBytes, '\0');
  std::memcpy(bytes.data(), name.data(), std::min(name.size(), kMmfNameBytes));
  if (!tracee_.Write(mmfName, bytes.data(), bytes.size())) {
    *error = "cannot write the mapping's name into MmfName";
    return -1;
  }
  // Continues from the first trap instead of calling Run, which would start again from the saved
  // registers. The set-up code is then the low 32 bits of rax.
  if (!Outcome(tracee_.Continue(&atTrap_), error)) return -1;
  return int(uint32_t(atTrap_.rax));
}

bool BridgeSession::ValueCalc(std::string* error) {
  return Run(valueCalc_, 0, 0, 0, error);
}

bool BridgeSession::Redraw(int32_t flag, std::string* error) {
  return Run(redraw_, uint32_t(flag), 0, 0, error);
}

// The program exiting is a success here. A trap means the sequence came back with the program
// still alive: the result is true with *ended false.
bool BridgeSession::End(bool* ended, std::string* error) {
  Tracee::Stop stop = tracee_.RunFrom(end_, 0, 0, 0, &atTrap_);
  *ended = stop == Tracee::Stop::kExited;
  return *ended || Outcome(stop, error);
}

bool BridgeSession::TearDown(std::string* error) {
  // A real call: its return lands on the breakpoint of $BAS_DBGVALUECALC.
  return Run(dbgEnd_, 0, 0, valueCalc_ + kValueCalcTrap, error);
}

// A failed read counts as holding nothing, so the caller then goes straight to set-up without a
// teardown.
bool BridgeSession::BridgeHoldsSomething() {
  uintptr_t words[8] = {};  // pfnDbgEnd to hDbgWork
  if (!tracee_.Read(basdata_ + offsetof(BasData, pfnDbgEnd), words, sizeof words))
    return false;
  for (size_t i = 1; i < 8; ++i)  // pfnDbgEnd alone holds nothing
    if (words[i] != 0) return true;
  return false;
}

bool BridgeSession::Finish(std::string* error) {
  return tracee_.RestoreAndDetach(error);
}
