// Measures the running program against its goals: the pace of the
// animations, the CPU it takes while waiting, the time to the first
// picture and its peak memory. docs/PERFORMANCE.md says how to run it.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "child_process.h"
#include "drill_timing.h"

namespace km = kamvo::measure;

namespace {

struct Args {
  std::string what = "all";
  std::string kamvo = "build-bench/kamvo";
  int runs = 5;
  double wait_s = 10;
};

// One question: key 2 (a = 24), the answer 5 (result 24/5), a key for
// the pause, then 9999 ends the program.
constexpr char kOneQuestion[] = "2\\r5\\rx9999\\r";

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

struct Stats {
  double mean = 0, min = 0, max = 0;
};

Stats Summarise(const std::vector<double>& v) {
  Stats s;
  if (v.empty()) return s;
  s.min = *std::min_element(v.begin(), v.end());
  s.max = *std::max_element(v.begin(), v.end());
  for (double x : v) s.mean += x;
  s.mean /= static_cast<double>(v.size());
  return s;
}

// Fall: from line 64 (the text appears) to line 79 (its last wipe), with
// the 10000-pass delay and the beep. Exit: from line 86 (the result
// appears) to line 98 (the key pause).
bool MeasurePacingOnce(int runs, bool busy) {
  const int others = std::max(0, static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)) - 1);
  km::BusyCores load(busy ? others : 0);
  std::vector<double> falls, exits;
  for (int i = 0; i < runs; ++i) {
    km::LineTimes t = km::TimeDrillLines(
        std::string("--video=none --mute --keys=") + kOneQuestion, {64, 79, 86, 98});
    if (!t.ok) {
      std::printf("pacing: run %d did not finish\n", i + 1);
      return false;
    }
    falls.push_back((t.first[79] - t.first[64]) * 1e-9);
    exits.push_back((t.first[98] - t.first[86]) * 1e-9);
  }
  bool met = true;
  struct Goal {
    const char* name;
    const std::vector<double>& values;
    double target;
  } goals[] = {{"fall", falls, 2.2}, {"exit", exits, 2.1}};
  for (const Goal& g : goals) {
    Stats s = Summarise(g.values);
    // The run farthest from the target, with its sign.
    double low = s.min - g.target, high = s.max - g.target;
    double worst = (std::fabs(high) > std::fabs(low) ? high : low) / g.target;
    bool ok = std::fabs(worst) <= 0.02;
    met = met && ok;
    std::printf("pacing%s: %s over %d runs: mean %.4f s, min %.4f s, max %.4f s; "
                "worst %+.2f%% off %.1f s (goal +-2%%): %s\n",
                busy ? " (other cores busy)" : "", g.name, runs, s.mean, s.min, s.max,
                100.0 * worst, g.target, Verdict(ok));
  }
  return met;
}

bool MeasurePacing(const Args& a) {
  std::printf("pacing: %d other cores busy in the second round\n",
              static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)) - 1);
  bool quiet = MeasurePacingOnce(a.runs, false);
  bool busy = MeasurePacingOnce(a.runs, true);
  return quiet && busy;
}

// The line at which a run ended, from its --summary file (0 if none).
unsigned LastLine(const std::string& summary) {
  unsigned line = 0;
  if (std::FILE* f = std::fopen(summary.c_str(), "r")) {
    char text[128];
    while (std::fgets(text, sizeof text, f))
      if (std::sscanf(text, "last_line=%u", &line) == 1) break;
    std::fclose(f);
    std::remove(summary.c_str());
  }
  return line;
}

// CPU of a child that waits `wait_s` at the menu (line 130), or in INPUT
// (line 121) after the key 2; the same run without the wait is taken off.
bool MeasureIdle(const Args& a) {
  const std::string summary = "/tmp/kamvo-measure-idle.txt";
  const std::vector<std::string> argv = {a.kamvo, "--video=none", "--keys=-",
                                         "--summary=" + summary};
  bool met = true;
  for (bool atInput : {false, true}) {
    double cpu[2];
    bool waited_there = true;
    for (int waited = 0; waited < 2; ++waited) {
      km::Child child(argv, true);
      if (atInput) child.Send("2");
      km::SleepSeconds(waited ? a.wait_s : 0.5);  // 0.5 s: enough to reach the wait
      cpu[waited] = child.Wait().cpu_s;
      waited_there = waited_there && LastLine(summary) == (atInput ? 121u : 130u);
    }
    double share = (cpu[1] - cpu[0]) / a.wait_s;
    bool ok = waited_there && share <= 0.01;
    met = met && ok;
    std::printf("idle: waiting %.0f s %s: %.3f s CPU (%.3f s without the wait), "
                "%.2f%% of one core (goal <= 1%%)%s: %s\n",
                a.wait_s, atInput ? "in INPUT" : "at the menu", cpu[1], cpu[0],
                100.0 * share, waited_there ? "" : " [did not wait there]", Verdict(ok));
  }
  return met;
}

// Start to the complete menu: the process runs until the menu's line 130
// waits for a key, finds that none can come and ends, so its whole life
// (exec, start-up, the menu drawn, exit files, exit) bounds the time.
bool MeasureStartup(const Args& a) {
  std::vector<double> times;
  bool reached = true;
  const std::string summary = "/tmp/kamvo-measure-summary.txt";
  for (int i = 0; i < std::max(a.runs, 20); ++i) {
    km::ChildResult r = km::RunToEnd(
        {a.kamvo, "--video=none", "--keys=-", "--summary=" + summary});
    reached = reached && r.exit_code == 3;
    times.push_back(r.wall_s);
  }
  reached = reached && LastLine(summary) == 130;
  std::sort(times.begin(), times.end());
  double median = times[times.size() / 2];
  bool ok = reached && times.back() <= 0.050;
  std::printf("startup: start to the menu waiting at line 130 and exit, %zu runs: "
              "median %.1f ms, max %.1f ms (goal <= 50 ms)%s: %s\n",
              times.size(), median * 1e3, times.back() * 1e3,
              reached ? "" : " [did not end at line 130]", Verdict(ok));
  return ok;
}

// Peak resident memory of an unpaced run through one question, and
// through ten for comparison.
bool MeasureMemory(const Args& a) {
  std::string ten = "2\\r";
  for (int i = 0; i < 10; ++i) ten += std::to_string(i * 97 - 400) + "\\rx";
  ten += "9999\\r";
  struct Case {
    const char* name;
    std::string keys;
  } cases[] = {{"one question", kOneQuestion}, {"ten questions", ten}};
  bool met = true;
  for (const Case& c : cases) {
    km::ChildResult r =
        km::RunToEnd({a.kamvo, "--video=none", "--speed=max", "--keys=" + c.keys});
    bool ok = r.exit_code == 0 && r.max_rss_kb <= 20 * 1024;
    met = met && ok;
    std::printf("memory: %s unpaced: peak resident %.1f MB, %.2f s (goal <= 20 MB)%s: %s\n",
                c.name, r.max_rss_kb / 1024.0, r.wall_s,
                r.exit_code == 0 ? "" : " [did not end through END]", Verdict(ok));
  }
  return met;
}

bool Parse(int argc, char** argv, Args* a) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const char* name) -> const char* {
      size_t n = std::string(name).size();
      return arg.compare(0, n, name) == 0 ? argv[i] + n : nullptr;
    };
    if (const char* v = value("--kamvo=")) a->kamvo = v;
    else if (const char* v = value("--runs=")) a->runs = std::max(1, std::atoi(v));
    else if (const char* v = value("--wait=")) a->wait_s = std::max(1.0, std::atof(v));
    else if (arg == "pacing" || arg == "idle" || arg == "startup" || arg == "memory" ||
             arg == "all")
      a->what = arg;
    else return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  if (!Parse(argc, argv, &a)) {
    std::fprintf(stderr,
                 "usage: kamvo_measure [all|pacing|idle|startup|memory] "
                 "[--kamvo=PATH] [--runs=N] [--wait=SECONDS]\n");
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  bool met = true;
  if (a.what == "all" || a.what == "startup") met = MeasureStartup(a) && met;
  if (a.what == "all" || a.what == "memory") met = MeasureMemory(a) && met;
  if (a.what == "all" || a.what == "idle") met = MeasureIdle(a) && met;
  if (a.what == "all" || a.what == "pacing") met = MeasurePacing(a) && met;
  return met ? 0 : 1;
}
