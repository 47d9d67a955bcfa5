#pragma once
// What a benchmark program must reach, judged on the medians of its repetitions. The console shows
// Google Benchmark's own table; after it comes one line per target with the figure, the limit and
// the verdict. With --check-targets a missed target makes the exit status 1; without it the
// program only reports, which is what the quick run in the test suite wants on a busy machine.

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Keeps the real-time median of every benchmark, in nanoseconds, by its name.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // Nanoseconds, or a negative number when the benchmark did not run.
    double medianOf(const std::string& name) const;

  private:
    std::map<std::string, double> medians;
};

struct Target {
    std::string what;
    double figure;  // negative: not measured
    double limit;
    std::string unit;
};

// An absolute limit on a median, in milliseconds.
Target MedianBelow(const MedianReporter& reporter, const std::string& name, double limitMs);
// A median at most `factor` times the median of its floor.
Target RatioAtMost(const MedianReporter& reporter, const std::string& name,
                   const std::string& floorName, double factor);

using TargetList = std::function<std::vector<Target>(const MedianReporter& reporter)>;

// Runs the benchmarks with the given default flags (the command line can override them), prints
// the verdicts and returns the exit status.
int RunAndJudge(int argc, char** argv, const std::vector<std::string>& defaultFlags,
                const TargetList& targets);

}  // namespace bench
