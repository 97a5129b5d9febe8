// Where F12 saves the picture: the user's pictures directory as
// xdg-user-dir PICTURES finds it, else the current directory.
#pragma once
#include <ctime>
#include <string>

namespace kamvo::platform::display {

// The parts of the environment that decide the directory (null: unset),
// passed in so the lookup can be tested.
struct PicturesEnvironment {
  const char* pictures_dir;     // $XDG_PICTURES_DIR
  const char* config_home;      // $XDG_CONFIG_HOME
  const char* home;             // $HOME
};
PicturesEnvironment ProcessPicturesEnvironment();

// An existing directory: $XDG_PICTURES_DIR, else XDG_PICTURES_DIR from
// user-dirs.dirs in the configuration directory, else ".".
std::string PicturesDirectory(const PicturesEnvironment& env);

// dir/kamvo-YYYYMMDD-HHMMSS.png for that local time; a second picture in
// the same second gets -2, -3, ... rather than replacing the first.
std::string NewScreenshotPath(const std::string& dir, const std::tm& local);

}  // namespace kamvo::platform::display
