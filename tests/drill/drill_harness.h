// Runs the real compiled drill in a child process, with scripted keys, and
// brings back what the child recorded: the runtime calls made on chosen
// lines, and values of the drill's variables sampled at chosen lines.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

struct DrillRun {
  int exit_code = -1;
  std::vector<std::string> calls;    // runtime calls on the chosen lines
  std::vector<std::string> samples;  // "A=24 X=-36 C=-2 D=3 AA$= 4" ...
  std::vector<std::string> screen;   // the 25 text rows at the end
};

// `options` is the command-line tail (e.g. "--keys=2\\r6\\r --speed=max").
// Calls are kept while any line of `callLines` runs; variables are sampled
// each time a line of `sampleLines` is announced.
DrillRun RunDrill(const std::string& options, std::set<uint32_t> callLines = {},
                  std::set<uint32_t> sampleLines = {});

// The calls of the first run of `line`: from its prologue up to the next
// prologue. An IF with an ELSE announces its own line once more, in the
// same shape as a prologue: `reannounced` says how many of those belong.
std::vector<std::string> CallsOfLine(const std::vector<std::string>& calls,
                                     uint32_t line, int reannounced = 0);
