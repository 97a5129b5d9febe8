// Runs the real compiled drill in a child process and brings back when
// chosen lines were first announced (CLOCK_MONOTONIC). Only announcements
// are recorded, so the drill runs at close to its own speed.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace kamvo::measure {

struct LineTimes {
  bool ok = false;                    // the child ended normally through END
  std::map<uint32_t, int64_t> first;  // line -> ns of its first announcement
};

// `options` is the command-line tail, e.g. "--video=none --keys=2\\r5\\r".
LineTimes TimeDrillLines(const std::string& options, const std::set<uint32_t>& lines);

}  // namespace kamvo::measure
