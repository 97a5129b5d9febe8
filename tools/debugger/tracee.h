// One thread of another process, held under ptrace while kamvo-dbg runs
// pieces of that process's own code on it, and given back exactly as it
// was found: every register (general, x87/SSE/AVX state), the stack and
// its red zone, and a system call it was blocked in, which the kernel then
// restarts as if the thread had never stopped.
#pragma once
#include <sys/types.h>
#include <sys/user.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class Tracee {
 public:
  enum class Stop { kTrap, kExited, kFault, kTimeout, kError };

  explicit Tracee(pid_t tid) : tid_(tid) {}
  ~Tracee();
  Tracee(const Tracee&) = delete;
  Tracee& operator=(const Tracee&) = delete;

  // Seizes and interrupts the thread and saves its state.
  bool Attach(std::string* error);

  // Breakpoints that end a run: the int3 bytes of the entry sequences.
  void AddTrap(uint64_t int3Address) { traps_.insert(int3Address); }

  // Runs the thread from `rip` on a scratch stack below the interrupted
  // code's red zone (16-byte aligned; with `returnTo`, that address is
  // pushed as a return address first), with rax and rdi as given, until a
  // breakpoint. `atStop` receives the registers there.
  Stop RunFrom(uint64_t rip, uint64_t rax, uint64_t rdi, uint64_t returnTo,
               user_regs_struct* atStop);
  // Resumes past the breakpoint the thread stopped at.
  Stop Continue(user_regs_struct* atStop);

  bool Read(uint64_t address, void* data, size_t length);
  bool Write(uint64_t address, const void* data, size_t length);

  // Puts every register back, hands back signals that arrived meanwhile
  // and lets go of the thread.
  bool RestoreAndDetach(std::string* error);

  bool attached() const { return attached_; }
  const std::string& what() const { return what_; }  // of the last bad stop
  int timeoutMs = 10000;

 private:
  Stop Wait(user_regs_struct* atStop);

  pid_t tid_;
  bool attached_ = false;
  user_regs_struct saved_{};
  std::vector<unsigned char> savedExtended_;  // NT_X86_XSTATE or FP regs
  bool savedXstate_ = false;
  uint64_t scratchTop_ = 0;
  std::set<uint64_t> traps_;
  std::vector<int> deferredSignals_;
  std::string what_;
};
