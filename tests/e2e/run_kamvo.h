// Runs the real kamvo binary headless with a script of keys and collects
// what it leaves behind: exit status, standard error, the screen dump, the
// trace, the summary and the screenshot.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct KamvoRun {
  int exit_code = -1;
  std::string stderr_text;
  std::vector<std::string> screen;   // 25 text rows, UTF-8
  std::vector<std::string> trace;    // "N" or "N xCOUNT"
  std::map<std::string, std::string> summary;
  std::vector<uint32_t> picture;     // 640 * 400, 0xRRGGBB (empty if none)
};

// `keys` is passed as --keys=KEYS; `extra` are more arguments.
KamvoRun RunKamvo(const std::string& keys, std::vector<std::string> extra = {});

// A 640x400 PNG as 0xRRGGBB pixels (empty if unreadable).
std::vector<uint32_t> LoadPicture(const std::string& path);

// Lines of the trace with the runs unfolded ("12 x3" -> 12, 12, 12).
std::vector<uint32_t> TraceLines(const KamvoRun& run);
