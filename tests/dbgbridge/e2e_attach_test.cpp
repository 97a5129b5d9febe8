// kamvo-dbg against the real drill: a paced kamvo waiting in INPUT after
// key 2 is read several times over and then still finishes its script.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

// Returns standard output and error as one text. *status receives the raw wait status from pclose,
// so callers need WEXITSTATUS to get the exit code; it is not written when popen fails.
std::string s_Run(const std::string& command, int* status) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  *status = pclose(pipe);
  return output;
}

class EndToEnd : public ::testing::Test {
 public:
  void SetUp() override {
    // Skipping here leaves dir_ empty and pid_ and keys_ at -1, so TearDown, which still runs, has
    // nothing to undo.
    if (!std::filesystem::exists(KAMVO_EXE))
      GTEST_SKIP() << KAMVO_EXE << " is not built";
    char pattern[] = "/tmp/kamvo-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    setenv("KAMVO_REGISTRY_HKCU", (dir_ + "/hkcu").c_str(), 1);
    setenv("KAMVO_REGISTRY_HKLM", (dir_ + "/hklm").c_str(), 1);
    int keys[2];
    ASSERT_EQ(pipe(keys), 0);
    pid_ = fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      // The pipe becomes the drill's standard input, from which "--keys=-" takes its keys.
      dup2(keys[0], 0);
      int quiet = open((dir_ + "/output").c_str(), O_WRONLY | O_CREAT, 0644);
      dup2(quiet, 1);
      dup2(quiet, 2);
      // The child must not keep a write end of its own input, or it would never see the end of it.
      close(keys[1]);
      execl(KAMVO_EXE, KAMVO_EXE, "--video=none", "--keys=-", nullptr);
      // Reached only if execl fails. _exit ends the copy without running the test program's exit
      // handlers a second time.
      _exit(127);
    }
    close(keys[0]);
    keys_ = keys[1];
  }

  void TearDown() override {
    if (pid_ > 0) {
      // The drill may be blocked in INPUT, so it is killed outright and reaped before its
      // directory is removed.
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (keys_ >= 0) close(keys_);
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  void Type(const std::string& keys) {
    ASSERT_EQ(write(keys_, keys.data(), keys.size()), ssize_t(keys.size()));
  }

  std::string Debug(const std::string& arguments, int* status) {
    return s_Run(std::string(KAMVO_DBG_EXE) + " " + std::to_string(pid_) + " " +
                     arguments,
                 status);
  }

  // The exit status, or -1 when the drill has not ended within the time.
  int WaitForExit(int seconds) {
    // Ten polls a second: 30 seconds are 300 rounds.
    for (int i = 0; i < seconds * 10; ++i) {
      int status;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // The process has been reaped and its id may be reused, so TearDown must not signal it.
        pid_ = -1;
        // A death by signal is reported above 128: SIGKILL, number 9, gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return -1;
  }

  std::string dir_;
  pid_t pid_ = -1;
  int keys_ = -1;
};

TEST_F(EndToEnd, ReadsTheDrillWhileItWaitsAndLeavesItUnharmed) {
  Type("2");
  // The question's INPUT comes once the box is drawn.
  std::string output;
  int status = 0;
  // Up to 50 tries at least 200 ms apart, so some ten seconds, for the drill to reach its INPUT.
  // Earlier output may be an error or other values and is simply tried again.
  for (int i = 0; i < 50; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    output = Debug("print A BLK", &status);
    if (output.find("cannot trace") != std::string::npos)
      GTEST_SKIP() << "ptrace is not permitted here: " << output;
    if (output == "A = 24\nBLK = 2\n") break;
  }
  EXPECT_EQ(output, "A = 24\nBLK = 2\n");
  EXPECT_EQ(status, 0);
  // Repeated reads must give the same answer and redraws must print nothing, all while the same
  // INPUT stays pending.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Debug("print A BLK", &status), "A = 24\nBLK = 2\n");
    EXPECT_EQ(Debug("redraw", &status), "");
  }
  EXPECT_NE(Debug("print NOPE", &status).find("no such variable"),
            std::string::npos);
  EXPECT_EQ(WEXITSTATUS(status), 3);

  // The INPUT the thread was blocked in is still there, neither lost nor
  // doubled: one answer, one key for the pause, then the end.
  Type("12\r");
  // Gives the drill time to take the answer before X is read.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  EXPECT_EQ(Debug("print X", &status), "X = 12\n");
  Type(" ");
  std::this_thread::sleep_for(std::chrono::seconds(1));
  Type("9999\r");
  EXPECT_EQ(WaitForExit(30), 0);
}

TEST_F(EndToEnd, EndRequestEndsTheProgram) {
  Type("2");
  std::this_thread::sleep_for(std::chrono::seconds(2));
  int status = 0;
  std::string output = Debug("end", &status);
  if (output.find("cannot trace") != std::string::npos)
    GTEST_SKIP() << "ptrace is not permitted here: " << output;
  EXPECT_EQ(output, "the program has ended\n");
  // Whatever the exit status, the test passes; only -1, still running after ten seconds, fails.
  EXPECT_NE(WaitForExit(10), -1);
}

}  // namespace
