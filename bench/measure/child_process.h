// The program as a separate process, measured from outside: wall time,
// CPU time and peak resident memory from wait4, and machine load.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace kamvo::measure {

struct ChildResult {
  int exit_code = -1;
  double wall_s = 0;
  double cpu_s = 0;     // user + system
  long max_rss_kb = 0;  // peak resident set
};

class Child {
 public:
  // Starts `argv`; with `stdinPipe` its standard input is a pipe that stays
  // open until CloseInput, otherwise /dev/null. Output goes to /dev/null.
  Child(const std::vector<std::string>& argv, bool stdinPipe);
  void Send(const std::string& bytes);
  void CloseInput();
  ChildResult Wait();

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  double start_s_ = 0;
};

ChildResult RunToEnd(const std::vector<std::string>& argv);

// Keeps `count` processes spinning on the other cores until destroyed.
class BusyCores {
 public:
  explicit BusyCores(int count);
  ~BusyCores();
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;

 private:
  std::vector<pid_t> pids_;
};

double MonotonicSeconds();
void SleepSeconds(double s);

}  // namespace kamvo::measure
