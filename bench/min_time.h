#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Each benchmark runs once a repetition and is reported by its quickest repetition: the
// machine is shared, and the minimum is the figure least touched by other work on it.
inline benchmark::internal::Benchmark* QuickestOf(benchmark::internal::Benchmark* b, int runs) {
  return b->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(runs)
      ->UseRealTime()
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
      });
}

// Keeps the quickest time of every benchmark, by name, in milliseconds.
class QuickestRecorder : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "min") ms[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> ms;
};

// Runs the registered benchmarks with the Google Benchmark flags found from argv[first] on, and
// returns the quickest time of each, by name, in milliseconds.
inline std::map<std::string, double> RunBenchmarks(int argc, char** argv, int first) {
  std::vector<char*> flags = {argv[0]};
  for (int i = first; i < argc; ++i)
    flags.push_back(argv[i]);
  int count = static_cast<int>(flags.size());
  benchmark::Initialize(&count, flags.data());
  QuickestRecorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  return recorder.ms;
}
