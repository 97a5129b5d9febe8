/*
 * Runs the drill in a forked child and hands its traces back through text files in a temporary
 * directory. RunDrill stores the sample lines before forking so that the child inherits them, then
 * waits and reads the files. In the child, ChildRun starts the runtime, sets an observer that
 * writes calls and samples variables, runs the drill and leaves through _exit, so it never returns
 * into the test program. CallsOfLine later cuts one line's calls out of the recorded list.
 */
#include "drill_harness.h"
#include "in_process_start.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "basic/runtime.h"
#include "image/variables.h"
#include "runtime/call_record.h"
#include "runtime/session.h"
#include "startup/main_frame.h"
#include "win/windows.h"

namespace {

std::set<uint32_t> s_sample_lines;
std::FILE* s_samples = nullptr;

// Takes the length from the descriptor, so the text needs no terminating zero.
std::string Text(const BasStringDesc& cell) {
  return std::string(reinterpret_cast<const char*>(
                         static_cast<uintptr_t>(cell.dwText)),
                     cell.dwLength);
}

// AA$ comes last because its value may contain blanks. %g keeps six significant digits, enough for
// constants and answers of up to three digits.
void Sample(uint32_t line) {
  std::fprintf(s_samples, "%u: A=%g X=%g C=%g D=%g K=%g AA$=%s\n", line,
               static_cast<double>(A), static_cast<double>(X),
               static_cast<double>(C), static_cast<double>(D),
               static_cast<double>(K), Text(AA$).c_str());
}

[[noreturn]] void ChildRun(const std::string& options,
                           std::set<uint32_t> callLines, const std::string& dir) {
  if (!StartRuntimeInThisProcess(options + " --video=none --screen-dump=" + dir +
                                 "/screen.txt"))
    _exit(100);
  s_samples = std::fopen((dir + "/samples.txt").c_str(), "w");
  auto* recorder = new kamvo::runtime::CallRecorder(
      [&] {
        // Sampling is triggered by a line's announcement reaching the observer, so the sample
        // lines are recorded too, and their calls also land in calls.txt.
        std::set<uint32_t> all = callLines;
        all.insert(s_sample_lines.begin(), s_sample_lines.end());
        return all;
      }());
  // Being static, it can be used in the observer without a capture.
  static std::FILE* calls = std::fopen((dir + "/calls.txt").c_str(), "w");
  kamvo::runtime::SetCallObserver([](const std::string& call) {
    std::fprintf(calls, "%s\n", call.c_str());
    if (call.rfind("$PbSetCurLineDbg(", 0) == 0) {
      // 17 is the length of "$PbSetCurLineDbg(", and stoul stops at the closing bracket.
      uint32_t line = static_cast<uint32_t>(std::stoul(call.substr(17)));
      if (s_sample_lines.count(line)) Sample(line);
    }
  });
  $PbBMAIN();
  delete recorder;
  std::fclose(calls);
  std::fclose(s_samples);
  $PbExecuteOnTerminateProc(0);
  // _exit does not flush stdio buffers, so pending output would be lost without this.
  std::fflush(nullptr);
  _exit($Pvbasdata.wExitCode);
}

// A file that cannot be opened gives an empty list, not an error.
std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

DrillRun RunDrill(const std::string& options, std::set<uint32_t> callLines,
                  std::set<uint32_t> sampleLines) {
  char dir_template[] = "/tmp/kamvo-drill-XXXXXX";
  std::string dir = mkdtemp(dir_template);
  s_sample_lines = std::move(sampleLines);
  // Output still buffered at the fork would be copied into the child and written twice.
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) ChildRun(options, std::move(callLines), dir);
  int status = 0;
  waitpid(pid, &status, 0);
  DrillRun run;
  // A child killed by a signal is reported as 128 plus its number, as shells do.
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.calls = ReadLines(dir + "/calls.txt");
  run.samples = ReadLines(dir + "/samples.txt");
  run.screen = ReadLines(dir + "/screen.txt");
  if (std::getenv("KAMVO_KEEP_RUN")) std::fprintf(stderr, "kept %s\n", dir.c_str()); else {
  std::string cleanup = "rm -rf " + dir;
  if (std::system(cleanup.c_str()) != 0) {
  }
  }
  return run;
}

// Returns an empty list when the line was never announced. The search starts at 1 because the call
// before the announcement is included.
std::vector<std::string> CallsOfLine(const std::vector<std::string>& calls,
                                     uint32_t line, int reannounced) {
  const std::string announce = "$PbSetCurLineDbg(" + std::to_string(line) + ")";
  std::vector<std::string> out;
  for (size_t i = 1; i < calls.size(); ++i) {
    if (calls[i] != announce) continue;
    out.push_back(calls[i - 1]);  // the prologue's statement check
    for (size_t j = i; j < calls.size(); ++j) {
      bool next_prologue = j > i && j + 1 < calls.size() &&
                           calls[j] == "$PbCheckTrapMsg()" &&
                           calls[j + 1].rfind("$PbSetCurLineDbg(", 0) == 0;
      // The count drops only when the pair names this same line. With reannounced = 1 the first
      // such pair is kept and a second one, from a later run of the line, ends the list.
      if (next_prologue && calls[j + 1] == announce && reannounced-- > 0)
        next_prologue = false;
      if (next_prologue) break;
      out.push_back(calls[j]);
    }
    break;
  }
  return out;
}
