/*
 * Starts a program with fork and execv and takes its CPU time and peak memory from wait4 when it
 * ends. The clock starts just before fork and stops once the child is reaped, so wall time
 * includes exec and exit. Wait comes last, as it closes the input pipe before blocking. BusyCores
 * is separate: it loads the machine with spinning processes for as long as it lives.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace kamvo::measure {

double MonotonicSeconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

void SleepSeconds(double s) {
  timespec ts{static_cast<time_t>(s), static_cast<long>((s - static_cast<time_t>(s)) * 1e9)};
  // After a signal, ts holds the time still left, so the loop sleeps only the remainder.
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

Child::Child(const std::vector<std::string>& argv, bool stdinPipe) {
  int fds[2] = {-1, -1};
  if (stdinPipe && pipe(fds) != 0) return;
  start_s_ = MonotonicSeconds();
  pid_ = fork();
  if (pid_ == 0) {
    int null = open("/dev/null", O_RDWR);
    dup2(stdinPipe ? fds[0] : null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    if (stdinPipe) {
      close(fds[0]);
      // With its own copy of the write end open, the child would never see end of file on its
      // input.
      close(fds[1]);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  if (stdinPipe) {
    close(fds[0]);
    input_ = fds[1];
  }
}

void Child::Send(const std::string& bytes) {
  if (input_ >= 0 && write(input_, bytes.data(), bytes.size()) < 0) CloseInput();
}

void Child::CloseInput() {
  if (input_ >= 0) close(input_);
  input_ = -1;
}

ChildResult Child::Wait() {
  CloseInput();
  ChildResult r;
  if (pid_ < 0) return r;
  int status = 0;
  rusage usage{};
  while (wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  r.wall_s = MonotonicSeconds() - start_s_;
  // Death by a signal gives 128 plus its number: SIGKILL (9) becomes 137.
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.cpu_s = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 + usage.ru_stime.tv_sec +
            usage.ru_stime.tv_usec * 1e-6;
  r.max_rss_kb = usage.ru_maxrss;
  // A second Wait then returns the default result, with exit code -1.
  pid_ = -1;
  return r;
}

ChildResult RunToEnd(const std::vector<std::string>& argv) {
  Child child(argv, false);
  return child.Wait();
}

BusyCores::BusyCores(int count) {
  for (int i = 0; i < count; ++i) {
    pid_t pid = fork();
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the measurement
      for (;;) asm volatile("");
    }
    if (pid > 0) pids_.push_back(pid);
  }
}

BusyCores::~BusyCores() {
  for (pid_t pid : pids_) kill(pid, SIGKILL);
  for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
}

}  // namespace kamvo::measure
