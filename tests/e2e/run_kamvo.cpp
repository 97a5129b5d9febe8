/*
 * Runs the kamvo binary as a child process and turns the files it leaves into a KamvoRun. The
 * paths of those files lie in a temporary directory made for the run and go to the child as
 * options. They are read back only after waitpid has returned, and the directory is removed last,
 * once the picture is loaded. LoadPicture and TraceLines turn a PNG and the run-length trace into
 * plain vectors that tests can compare.
 */
#include "run_kamvo.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

extern char** environ;

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

KamvoRun RunKamvo(const std::string& keys, std::vector<std::string> extra) {
  char dir_template[] = "/tmp/kamvo-e2e-XXXXXX";
  const std::string dir = mkdtemp(dir_template);
  std::vector<std::string> args = {
      KAMVO_BINARY,          "--video=none",
      "--speed=max",         "--keys=" + keys,
      "--screen-dump=" + dir + "/screen.txt",
      "--trace=" + dir + "/trace.txt",
      "--summary=" + dir + "/summary.txt",
      "--screenshot=" + dir + "/shot.png"};
  for (auto& e : extra) args.push_back(e);
  std::vector<char*> argv;
  // argv points into the strings of args, so args must not grow or change from here until the
  // spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string err_path = dir + "/stderr.txt";
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid;
  KamvoRun run;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal counts as 128 plus the signal number, so SIGSEGV (11) gives 139.
    // If the spawn fails, exit_code keeps its initial -1.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);

  std::ifstream err(err_path);
  run.stderr_text.assign(std::istreambuf_iterator<char>(err), {});
  run.screen = ReadLines(dir + "/screen.txt");
  run.trace = ReadLines(dir + "/trace.txt");
  for (const std::string& line : ReadLines(dir + "/summary.txt")) {
    // Only the first equals sign splits the line, so a value may contain more of them.
    auto eq = line.find('=');
    if (eq != std::string::npos) run.summary[line.substr(0, eq)] = line.substr(eq + 1);
  }
  run.picture = LoadPicture(dir + "/shot.png");
  std::string cleanup = "rm -rf '" + dir + "'";
  if (std::system(cleanup.c_str()) != 0) {
  }
  return run;
}

std::vector<uint32_t> LoadPicture(const std::string& path) {
  std::vector<uint32_t> picture;
  int w = 0, h = 0, n = 0;
  if (unsigned char* rgb = stbi_load(path.c_str(), &w, &h, &n, 3)) {
    // A picture of another size gives the same empty result as an unreadable one.
    if (w == 640 && h == 400) {
      picture.resize(640 * 400);
      for (int i = 0; i < 640 * 400; ++i)
        picture[i] = (uint32_t{rgb[3 * i]} << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
    }
    stbi_image_free(rgb);
  }
  return picture;
}

std::vector<uint32_t> TraceLines(const KamvoRun& run) {
  std::vector<uint32_t> lines;
  for (const std::string& t : run.trace) {
    std::istringstream in(t);
    uint32_t line = 0;
    std::string count;
    in >> line >> count;
    // "12" leaves count empty and stands for one line; for "12 x3" dropping the x gives n = 3.
    unsigned long n = count.empty() ? 1 : std::stoul(count.substr(1));
    lines.insert(lines.end(), n, line);
  }
  return lines;
}
