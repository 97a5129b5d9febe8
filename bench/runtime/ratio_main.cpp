// Runs the benchmarks and, when both delay-pass cases ran, ends with the
// ratio of the drill's pass to the baseline's, taken from the same run
// (the medians when repetitions were asked for).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so saved output stays plain text.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto it = run.counters.find("per_pass");
      if (it == run.counters.end() || run.error_occurred) continue;
      const std::string aggregate = run.aggregate_name;
      if (!aggregate.empty() && aggregate != "median") continue;
      std::string name = run.run_name.function_name;
      // A median replaces the single runs it summarises.
      if (aggregate.empty() && medians_.count(name)) continue;
      if (!aggregate.empty()) medians_[name] = true;
      per_pass_[name] = it->second.value;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    auto drill = per_pass_.find("BM_DrillDelayPass");
    auto base = per_pass_.find("BM_BaselinePass");
    if (drill == per_pass_.end() || base == per_pass_.end()) return;
    char line[160];
    std::snprintf(line, sizeof line,
                  "\ndelay pass: drill %.3f ns, baseline %.3f ns, ratio %.2f (goal <= 1.25)\n",
                  drill->second * 1e9, base->second * 1e9, drill->second / base->second);
    GetOutputStream() << line;
    const std::pair<const char*, const char*> others[] = {
        {"BM_CallSequenceFloor", "the same calls doing nothing"},
        {"BM_CallSequenceWithoutSumCheck", "those without the check of the sum"}};
    for (const auto& [name, what] : others) {
      auto it = per_pass_.find(name);
      if (it == per_pass_.end()) continue;
      std::snprintf(line, sizeof line, "%s: %.3f ns, ratio %.2f to the baseline\n", what,
                    it->second * 1e9, it->second / base->second);
      GetOutputStream() << line;
    }
    GetOutputStream().flush();
  }

 private:
  std::map<std::string, double> per_pass_;
  std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
