/*
 * Runs the real program as a child process and collects what it leaves behind. Each run gets its
 * own temporary directory for standard output, standard error and any dump files. KamvoProcess
 * feeds keys through a pipe, while RunKamvoArgs runs once with empty input; both start the child
 * through Spawn and end it through WaitFor. The screen, summary and error text are read from
 * files, so read them after Wait and before the object is destroyed, which deletes the directory.
 */
#include "kamvo_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

// A file that cannot be opened gives an empty string, so a missing dump shows up as no rows or no
// entries.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string MakeDir() {
  // mkdtemp fills in the X characters in place, so this must be a writable array. The return
  // copies it into a string before it goes away.
  char pattern[] = "/tmp/kamvo-robust-XXXXXX";
  return mkdtemp(pattern);
}

pid_t Spawn(const std::vector<std::string>& args, int stdin_fd, const std::string& out_path,
            const std::string& err_path) {
  // Owns the argument text. argv only points into these strings, so the vector must not change or
  // go away before posix_spawn returns.
  std::vector<std::string> all = {KAMVO_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdin_fd >= 0) {
    // The pipe ends are close-on-exec, but the copy made by dup2 is not, so the child keeps just
    // its standard input.
    posix_spawn_file_actions_adddup2(&actions, stdin_fd, STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Polls every 10 ms and returns the exit status, or 128 plus the signal number: 143 for SIGTERM. A
// program that itself exits with 143 gives the same value. At the limit the child is killed and
// reaped, and the result is -1. A limit of 0 checks once and then kills.
int WaitFor(pid_t pid, int timeout_ms) {
  for (int waited = 0;; waited += 10) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (waited >= timeout_ms) break;
    timespec ts{0, 10'000'000};
    nanosleep(&ts, nullptr);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

}  // namespace

KamvoProcess::KamvoProcess(std::vector<std::string> args) : dir_(MakeDir()) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return;  // the child must not hold the write end
  signal(SIGPIPE, SIG_IGN);  // a child that is gone must not kill the test
  std::vector<std::string> all = {"--video=none", "--keys=-",
                                  "--screen-dump=" + dir_ + "/screen.txt",
                                  "--summary=" + dir_ + "/summary.txt"};
  // The caller's options follow the fixed ones.
  all.insert(all.end(), args.begin(), args.end());
  pid_ = Spawn(all, fds[0], dir_ + "/stdout.txt", dir_ + "/stderr.txt");
  // With the parent's read end closed, writing after the child has gone fails at once instead of
  // filling the pipe.
  close(fds[0]);
  keys_ = fds[1];
}

KamvoProcess::~KamvoProcess() {
  CloseKeys();
  // Reached when Wait was not called: a child still running is killed, so none outlives the object
  // or writes into the directory being removed.
  if (pid_ > 0) WaitFor(pid_, 0);
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void KamvoProcess::Type(const std::string& bytes) {
  // A failed write is ignored, since the child may have ended already; the test sees that in the
  // exit status.
  if (keys_ >= 0 && write(keys_, bytes.data(), bytes.size()) < 0) {
  }
}

void KamvoProcess::CloseKeys() {
  if (keys_ >= 0) close(keys_);
  // Marks the pipe as closed, so a second call, such as the destructor's, does not close a reused
  // descriptor.
  keys_ = -1;
}

void KamvoProcess::Signal(int signo) {
  if (pid_ > 0) kill(pid_, signo);
}

int KamvoProcess::Wait(int timeout_ms) {
  if (pid_ <= 0) return -1;
  const int status = WaitFor(pid_, timeout_ms);
  // The child has been reaped and its number may be reused, so later Signal, Wait and destructor
  // calls must not touch it.
  pid_ = -1;
  return status;
}

std::string KamvoProcess::Stderr() const { return ReadFile(dir_ + "/stderr.txt"); }

std::vector<std::string> KamvoProcess::Screen() const {
  std::vector<std::string> rows;
  std::istringstream in(ReadFile(dir_ + "/screen.txt"));
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return rows;
}

std::map<std::string, std::string> KamvoProcess::Summary() const {
  std::map<std::string, std::string> summary;
  std::istringstream in(ReadFile(dir_ + "/summary.txt"));
  for (std::string line; std::getline(in, line);) {
    // Splits at the first '=', so a value may contain more of them. Lines without one are skipped,
    // and a repeated key keeps its last value.
    const size_t eq = line.find('=');
    if (eq != std::string::npos) summary[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return summary;
}

int RunKamvoArgs(const std::vector<std::string>& args, int timeout_ms, std::string* stderr_text,
                 std::string* stdout_text) {
  const std::string dir = MakeDir();
  // The -1 selects /dev/null as input. None of KamvoProcess's fixed options are added, so the
  // program sees exactly the given arguments.
  const pid_t pid = Spawn(args, -1, dir + "/stdout.txt", dir + "/stderr.txt");
  const int status = pid > 0 ? WaitFor(pid, timeout_ms) : -1;
  *stderr_text = ReadFile(dir + "/stderr.txt");
  *stdout_text = ReadFile(dir + "/stdout.txt");
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return status;
}
