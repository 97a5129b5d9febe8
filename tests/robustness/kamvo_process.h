// The real kamvo binary as a child process that a test types into through
// a pipe (--keys=-), signals, and waits for with a time limit; afterwards
// the exit files it wrote.
#pragma once
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

class KamvoProcess {
 public:
  // Starts kamvo --video=none --keys=- with the exit files in a fresh
  // directory, then `args`.
  explicit KamvoProcess(std::vector<std::string> args = {});
  ~KamvoProcess();
  KamvoProcess(const KamvoProcess&) = delete;
  KamvoProcess& operator=(const KamvoProcess&) = delete;

  void Type(const std::string& bytes);
  void CloseKeys();
  void Signal(int signo);

  // The exit status (128 + N after signal N), or -1 when the process was
  // still running after `timeout_ms` (it is then killed).
  int Wait(int timeout_ms);

  std::string Stderr() const;
  std::vector<std::string> Screen() const;       // the 25 rows of the dump
  std::map<std::string, std::string> Summary() const;

 private:
  std::string dir_;
  pid_t pid_ = -1;
  int keys_ = -1;
};

// Runs kamvo with exactly `args` and no input; exit status or -1 on timeout.
int RunKamvoArgs(const std::vector<std::string>& args, int timeout_ms, std::string* stderr_text,
                 std::string* stdout_text);
