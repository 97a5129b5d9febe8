/*
 * Forks a copy of this process to run the drill and gets back, over a pipe, the time each
 * requested line was first announced. s_lines is filled before the fork, so the child inherits it.
 * The child's observer collects stamps in memory, and they are written only after the drill ends,
 * which keeps pipe traffic out of the timed stretch.
 */
#include "drill_timing.h"
#include "in_process_start.h"

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "basic/runtime.h"
#include "image/program_image.h"
#include "runtime/call_record.h"
#include "startup/main_frame.h"
#include "win/windows.h"

namespace kamvo::measure {
namespace {

struct Stamp {
  uint32_t line;
  int64_t ns;
};

std::set<uint32_t> s_lines;
std::vector<Stamp> s_stamps;

int64_t NowNs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

void Observe(const std::string& call) {
  static constexpr char kAnnounce[] = "$PbSetCurLineDbg(";
  if (call.compare(0, sizeof kAnnounce - 1, kAnnounce) != 0) return;
  // Read before the number is parsed, so parsing does not delay the stamp.
  int64_t now = NowNs();
  uint32_t line = static_cast<uint32_t>(std::stoul(call.substr(sizeof kAnnounce - 1)));
  // Erasing lets only the first announcement through: a second 64 finds nothing to erase.
  if (!s_lines.erase(line)) return;
  s_stamps.push_back({line, now});
}

// Starts the runtime as WinMain would, then the main frame. Writes the stamps to `fd` after END.
[[noreturn]] void ChildRun(const std::string& options, int fd) {
  if (!StartRuntimeInThisProcess(options)) _exit(100);
  // One stamp per line at most, so push_back never reallocates during the run.
  s_stamps.reserve(s_lines.size());
  // The recorder keeps every call of the other lines out of the observer:
  // only line announcements (and the few calls of the timed lines) reach it.
  auto* recorder = new kamvo::runtime::CallRecorder(s_lines);
  kamvo::runtime::SetCallObserver(&Observe);
  $PbBMAIN();
  delete recorder;
  $PbExecuteOnTerminateProc(0);
  ssize_t size = static_cast<ssize_t>(s_stamps.size() * sizeof(Stamp));
  bool written = write(fd, s_stamps.data(), size) == size;
  std::fflush(nullptr);
  _exit(written && $Pvbasdata.wExitCode == 0 ? 0 : 101);
}

}  // namespace

LineTimes TimeDrillLines(const std::string& options, const std::set<uint32_t>& lines) {
  int fds[2];
  LineTimes result;
  if (pipe(fds) != 0) return result;
  s_lines = lines;
  // Otherwise the child would inherit unflushed output and print it again.
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    ChildRun(options, fds[1]);
  }
  // If the parent kept this end open, read would never report end of file after a child that sent
  // too little.
  close(fds[1]);
  std::vector<Stamp> stamps(lines.size());
  size_t got = 0;
  const size_t want = stamps.size() * sizeof(Stamp);
  while (got < want) {
    ssize_t n = read(fds[0], reinterpret_cast<char*>(stamps.data()) + got, want - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  for (size_t i = 0; i < got / sizeof(Stamp); ++i) result.first[stamps[i].line] = stamps[i].ns;
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && result.first.size() == lines.size();
  return result;
}

}  // namespace kamvo::measure
