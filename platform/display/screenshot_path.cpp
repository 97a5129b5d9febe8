/*
 * Picks a directory from environment values, then builds an unused file name inside it. Each
 * source is tried in turn and accepted only if stat finds a directory there, so a stale setting
 * falls through to the next and finally to ".". The user-dirs.dirs parser only reads text; its
 * caller checks the result.
 */
#include "screenshot_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace kamvo::platform::display {
namespace {

bool IsDirectory(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// user-dirs.dirs holds shell assignments such as
//   XDG_PICTURES_DIR="$HOME/Pictures"
// where the value is either $HOME-relative or absolute.
std::string PicturesDirFromUserDirs(const std::string& file, const char* home) {
  std::ifstream in(file);
  std::string line;
  const std::string key = "XDG_PICTURES_DIR=";
  std::string found;
  while (std::getline(in, line)) {
    size_t start = line.find_first_not_of(" \t");
    // A commented-out assignment fails this test as well, since its first non-blank character is
    // '#'.
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0)
      continue;
    std::string value = line.substr(start + key.size());
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
      value.pop_back();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) {
      if (!home) continue;
      // With home "/home/u", "$HOME/Pictures" becomes "/home/u/Pictures"; 5 is the length of
      // "$HOME".
      value = home + value.substr(5);
    } else if (value.empty() || value.front() != '/') {
      // Skipping an empty or relative value leaves an earlier usable assignment in force.
      continue;
    }
    found = value;  // the last assignment wins, as in the shell
  }
  return found;
}

}  // namespace

PicturesEnvironment ProcessPicturesEnvironment() {
  return {getenv("XDG_PICTURES_DIR"), getenv("XDG_CONFIG_HOME"), getenv("HOME")};
}

std::string PicturesDirectory(const PicturesEnvironment& env) {
  if (env.pictures_dir && IsDirectory(env.pictures_dir)) return env.pictures_dir;
  std::string config;
  // A relative $XDG_CONFIG_HOME is ignored in favour of $HOME/.config.
  if (env.config_home && env.config_home[0] == '/')
    config = env.config_home;
  else if (env.home)
    config = std::string(env.home) + "/.config";
  if (!config.empty()) {
    std::string dir = PicturesDirFromUserDirs(config + "/user-dirs.dirs", env.home);
    if (IsDirectory(dir)) return dir;
  }
  return ".";
}

std::string NewScreenshotPath(const std::string& dir, const std::tm& local) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = dir + "/kamvo-" + stamp;
  std::string path = base + ".png";
  // Any access failure ends the search, not only a missing file, so an unsearchable directory
  // cannot keep it looping.
  for (int n = 2; access(path.c_str(), F_OK) == 0; ++n)
    path = base + "-" + std::to_string(n) + ".png";
  return path;
}

}  // namespace kamvo::platform::display
