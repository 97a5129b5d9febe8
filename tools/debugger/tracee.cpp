#include "tracee.h"

#include <elf.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Below the red zone (128 bytes) of whatever the thread was doing, with
// room to spare for a signal frame the kernel might be building there.
constexpr uint64_t kRedZone = 128;
constexpr uint64_t kScratchGap = 1024;
constexpr uint64_t kEflagsTrap = 0x100;
constexpr uint64_t kEflagsDirection = 0x400;

uint64_t s_NowMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return uint64_t(now.tv_sec) * 1000 + uint64_t(now.tv_nsec) / 1000000;
}

std::string s_Errno(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

bool s_IsFault(int sig) {
  return sig == SIGSEGV || sig == SIGBUS || sig == SIGILL || sig == SIGFPE ||
         sig == SIGSYS;
}

}  // namespace

Tracee::~Tracee() {
  std::string ignored;
  if (attached_) RestoreAndDetach(&ignored);
}

bool Tracee::Attach(std::string* error) {
  // Seize rather than attach: no SIGSTOP is sent that the program could
  // see afterwards.
  if (ptrace(PTRACE_SEIZE, tid_, nullptr, nullptr) != 0) {
    *error = s_Errno("cannot trace the process");
    return false;
  }
  attached_ = true;
  if (ptrace(PTRACE_INTERRUPT, tid_, nullptr, nullptr) != 0) {
    *error = s_Errno("cannot stop the process");
    ptrace(PTRACE_DETACH, tid_, nullptr, nullptr);
    attached_ = false;
    return false;
  }
  int status = 0;
  if (waitpid(tid_, &status, __WALL) != tid_ || !WIFSTOPPED(status)) {
    *error = "the process ended while being stopped";
    attached_ = false;
    return false;
  }
  // A signal that arrived first is held back and handed back at the end;
  // the pending interrupt then shows up as one more stop and is passed by.
  if ((status >> 16) == 0 && WSTOPSIG(status) != SIGSTOP)
    deferredSignals_.push_back(WSTOPSIG(status));

  if (ptrace(PTRACE_GETREGS, tid_, nullptr, &saved_) != 0) {
    *error = s_Errno("cannot read the registers");
    RestoreAndDetach(error);
    return false;
  }
  savedExtended_.assign(64 * 1024, 0);
  iovec vector{savedExtended_.data(), savedExtended_.size()};
  if (ptrace(PTRACE_GETREGSET, tid_, reinterpret_cast<void*>(NT_X86_XSTATE),
             &vector) == 0) {
    savedExtended_.resize(vector.iov_len);
    savedXstate_ = true;
  } else {
    savedExtended_.assign(sizeof(user_fpregs_struct), 0);
    if (ptrace(PTRACE_GETFPREGS, tid_, nullptr, savedExtended_.data()) != 0) {
      *error = s_Errno("cannot read the floating-point registers");
      savedExtended_.clear();
      RestoreAndDetach(error);
      return false;
    }
  }
  scratchTop_ = (saved_.rsp - kRedZone - kScratchGap) & ~uint64_t(15);
  return true;
}

Tracee::Stop Tracee::RunFrom(uint64_t rip, uint64_t rax, uint64_t rdi,
                             uint64_t returnTo, user_regs_struct* atStop) {
  user_regs_struct regs = saved_;
  regs.rsp = scratchTop_;
  if (returnTo != 0) {
    regs.rsp -= 8;
    if (!Write(regs.rsp, &returnTo, sizeof returnTo)) return Stop::kError;
  }
  regs.rip = rip;
  regs.rax = rax;
  regs.rdi = rdi;
  // Stopped inside a system call, the kernel would rewind rip to restart
  // the call as the thread resumes; with no call in progress it leaves our
  // rip alone. The saved orig_rax comes back at the end, and with it the
  // restart.
  regs.orig_rax = uint64_t(-1);
  regs.eflags &= ~(kEflagsTrap | kEflagsDirection);
  if (ptrace(PTRACE_SETREGS, tid_, nullptr, &regs) != 0) {
    what_ = s_Errno("cannot set the registers");
    return Stop::kError;
  }
  return Continue(atStop);
}

Tracee::Stop Tracee::Continue(user_regs_struct* atStop) {
  if (ptrace(PTRACE_CONT, tid_, nullptr, nullptr) != 0) {
    what_ = s_Errno("cannot resume the process");
    return Stop::kError;
  }
  return Wait(atStop);
}

Tracee::Stop Tracee::Wait(user_regs_struct* atStop) {
  uint64_t deadline = s_NowMs() + uint64_t(timeoutMs);
  bool interrupted = false;
  for (;;) {
    int status = 0;
    pid_t got = waitpid(tid_, &status, __WALL | WNOHANG);
    if (got < 0) {
      what_ = s_Errno("cannot wait for the process");
      attached_ = false;
      return Stop::kError;
    }
    if (got == 0) {
      if (!interrupted && s_NowMs() > deadline) {
        ptrace(PTRACE_INTERRUPT, tid_, nullptr, nullptr);
        interrupted = true;
      }
      usleep(1000);
      continue;
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      what_ = WIFEXITED(status)
                  ? "the program ended with status " +
                        std::to_string(WEXITSTATUS(status))
                  : "the program was killed by signal " +
                        std::to_string(WTERMSIG(status));
      attached_ = false;
      return Stop::kExited;
    }
    if (!WIFSTOPPED(status)) continue;
    int sig = WSTOPSIG(status);
    int event = status >> 16;
    if (interrupted) {
      what_ = "the program's code did not reach its breakpoint in time";
      return Stop::kTimeout;
    }
    if (event != 0) {  // an interrupt or a job-control stop: pass it by
      ptrace(PTRACE_CONT, tid_, nullptr, nullptr);
      continue;
    }
    if (sig == SIGTRAP) {
      user_regs_struct regs;
      ptrace(PTRACE_GETREGS, tid_, nullptr, &regs);
      if (traps_.count(regs.rip - 1)) {
        if (atStop) *atStop = regs;
        return Stop::kTrap;
      }
      what_ = "the program stopped at a breakpoint not of the bridge";
      return Stop::kFault;
    }
    if (s_IsFault(sig)) {
      user_regs_struct regs;
      ptrace(PTRACE_GETREGS, tid_, nullptr, &regs);
      char text[96];
      std::snprintf(text, sizeof text, "the program faulted (%s) at %#llx",
                    strsignal(sig), static_cast<unsigned long long>(regs.rip));
      what_ = text;
      return Stop::kFault;
    }
    // Anything else is the program's business, not the bridge's: held back
    // now, handed back when the thread is let go.
    deferredSignals_.push_back(sig);
    ptrace(PTRACE_CONT, tid_, nullptr, nullptr);
  }
}

bool Tracee::Read(uint64_t address, void* data, size_t length) {
  auto* out = static_cast<unsigned char*>(data);
  for (size_t done = 0; done < length;) {
    uint64_t word_address = (address + done) & ~uint64_t(7);
    size_t skip = (address + done) - word_address;
    errno = 0;
    long word = ptrace(PTRACE_PEEKDATA, tid_, word_address, nullptr);
    if (errno != 0) return false;
    size_t take = std::min(length - done, 8 - skip);
    std::memcpy(out + done, reinterpret_cast<unsigned char*>(&word) + skip, take);
    done += take;
  }
  return true;
}

bool Tracee::Write(uint64_t address, const void* data, size_t length) {
  const auto* in = static_cast<const unsigned char*>(data);
  for (size_t done = 0; done < length;) {
    uint64_t word_address = (address + done) & ~uint64_t(7);
    size_t skip = (address + done) - word_address;
    size_t take = std::min(length - done, 8 - skip);
    long word = 0;
    if (skip != 0 || take != 8) {  // keep the bytes around ours
      errno = 0;
      word = ptrace(PTRACE_PEEKDATA, tid_, word_address, nullptr);
      if (errno != 0) return false;
    }
    std::memcpy(reinterpret_cast<unsigned char*>(&word) + skip, in + done, take);
    if (ptrace(PTRACE_POKEDATA, tid_, word_address, word) != 0) return false;
    done += take;
  }
  return true;
}

bool Tracee::RestoreAndDetach(std::string* error) {
  if (!attached_) return true;
  bool ok = true;
  if (ptrace(PTRACE_SETREGS, tid_, nullptr, &saved_) != 0) {
    *error = s_Errno("cannot restore the registers");
    ok = false;
  }
  if (!savedExtended_.empty()) {
    int result;
    if (savedXstate_) {
      iovec vector{savedExtended_.data(), savedExtended_.size()};
      result = int(ptrace(PTRACE_SETREGSET, tid_,
                          reinterpret_cast<void*>(NT_X86_XSTATE), &vector));
    } else {
      result = int(ptrace(PTRACE_SETFPREGS, tid_, nullptr,
                          savedExtended_.data()));
    }
    if (result != 0) {
      *error = s_Errno("cannot restore the floating-point registers");
      ok = false;
    }
  }
  // Queued again now, delivered as the thread runs on untraced. The thread
  // is a process's main thread, so its id is also the process id.
  for (int sig : deferredSignals_) syscall(SYS_tgkill, tid_, tid_, sig);
  deferredSignals_.clear();
  if (ptrace(PTRACE_DETACH, tid_, nullptr, nullptr) != 0 && ok) {
    *error = s_Errno("cannot let go of the process");
    ok = false;
  }
  attached_ = false;
  return ok;
}
