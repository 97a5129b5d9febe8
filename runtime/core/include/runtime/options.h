// The runtime's command-line options, read from the command-line tail
// that start-up hands it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kamvo::runtime {

// Statement checks per second at the default pace: one fall of the drill
// (10000 + 33 * 80000 delay passes) then takes about 2.2 s and one exit
// (31 * 80000 passes) about 2.1 s, as on the machines the drill was
// written for.
constexpr double kDefaultChecksPerSecond = 1'190'000.0;

struct Options {
  enum class Video { kDefault, kNone, kWindow };
  Video video = Video::kDefault;
  std::optional<std::string> keys;  // typed ahead; "-" reads standard input
  std::string screen_dump;
  std::string screenshot;
  std::string trace;
  std::string summary;
  std::optional<int32_t> fixed_time;
  double checks_per_second = kDefaultChecksPerSecond;  // 0: unpaced
  bool fullscreen = false;
  int scale = 0;
  bool mute = false;
  bool help = false;
  bool version = false;

  bool keys_from_stdin() const { return keys && *keys == "-"; }
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line was understood
};

// Splits a Windows-style command-line tail into arguments (blanks separate,
// double quotes group, backslashes before a quote escape it) and reads them.
ParsedOptions ParseOptions(std::string_view commandTail);

// Turns the escapes of --keys (\r Enter, \b Backspace, \e Escape, \t Tab,
// \\ backslash, \n Enter too) into key bytes. Returns false on a bad escape.
bool DecodeKeyText(std::string_view text, std::string* keys, std::string* error);

std::string UsageText();

}  // namespace kamvo::runtime
