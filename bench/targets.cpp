/*
 * Turns a Google Benchmark run into a pass or fail verdict. RunAndJudge merges the command line
 * with the default flags and runs the benchmarks through a MedianReporter, which collects medians
 * as results come in. Only then does it call the target list, whose MedianBelow and RatioAtMost
 * look the medians up by name. A missing median travels as a negative figure and ends as a missed
 * target.
 */
#include "bench/targets.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace bench {

namespace {

constexpr double kNanosecondsPerSecond = 1e9;
constexpr double kNanosecondsPerMillisecond = 1e6;

// "BM_SetupCircuit/3" for every run of that benchmark, whatever its iteration and repetition
// suffixes.
std::string NameOf(const benchmark::BenchmarkReporter::Run& run) {
    const auto& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

bool Met(const Target& target) {
    return target.figure >= 0 && target.figure <= target.limit;
}

void PrintVerdict(const Target& target) {
    if (target.figure < 0) {
        std::printf("  %-58s not measured          MISSED\n", target.what.c_str());
        return;
    }
    std::printf("  %-58s %9.3f %-3s <= %6.3f %-3s %s\n", target.what.c_str(), target.figure,
                target.unit.c_str(), target.limit, target.unit.c_str(),
                Met(target) ? "met" : "MISSED");
}

bool HasFlag(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == flag) {
            return true;
        }
    }
    return false;
}

// Compares only the part before '=', so --benchmark_repetitions=3 on the command line keeps the
// default --benchmark_repetitions=15 from being added.
bool FlagGiven(int argc, char** argv, std::string_view flag) {
    const std::string_view name = flag.substr(0, flag.find('='));
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).substr(0, name.size()) == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Google Benchmark computes a median only from two or more repetitions; with a single one
        // no entry is made and the target counts as not measured.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
            !run.error_occurred) {
            // The adjusted time is in the benchmark's own unit: 2.5 ms becomes 2.5 / 1e3 = 0.0025
            // s and is stored as 2.5e6 ns.
            medians[NameOf(run)] = run.GetAdjustedRealTime() /
                                   benchmark::GetTimeUnitMultiplier(run.time_unit) *
                                   kNanosecondsPerSecond;
        }
    }
}

double MedianReporter::medianOf(const std::string& name) const {
    const auto found = medians.find(name);
    return found == medians.end() ? -1.0 : found->second;
}

Target MedianBelow(const MedianReporter& reporter, const std::string& name, double limitMs) {
    const double median = reporter.medianOf(name);
    return {name + " median", median < 0 ? median : median / kNanosecondsPerMillisecond, limitMs,
            "ms"};
}

Target RatioAtMost(const MedianReporter& reporter, const std::string& name,
                   const std::string& floorName, double factor) {
    const double median = reporter.medianOf(name);
    const double floor = reporter.medianOf(floorName);
    // A floor that is missing (-1) or 0 gives -1 instead of a division; 240 ns over a floor of 100
    // ns gives 2.4.
    const double ratio = median < 0 || floor <= 0 ? -1.0 : median / floor;
    return {name + " / " + floorName, ratio, factor, "x"};
}

int RunAndJudge(int argc, char** argv, const std::vector<std::string>& defaultFlags,
                const TargetList& targets) {
    const bool checkTargets = HasFlag(argc, argv, "--check-targets");
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        // Google Benchmark does not know this flag and would report it as unrecognized below.
        if (std::string_view(argv[i]) != "--check-targets") {
            arguments.emplace_back(argv[i]);
        }
    }
    for (const std::string& flag : defaultFlags) {
        if (!FlagGiven(argc, argv, flag)) {
            arguments.push_back(flag);
        }
    }
    // Pointers are taken only after the last push_back, because growing the vector moves the
    // strings and would leave them dangling.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    int count = static_cast<int>(pointers.size());
    benchmark::Initialize(&count, pointers.data());
    // Initialize has removed the flags it knows and lowered count, so anything left besides the
    // program name stops the run here.
    if (benchmark::ReportUnrecognizedArguments(count, pointers.data())) {
        return 2;
    }

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool allMet = true;
    std::printf("\nTargets (medians):\n");
    for (const Target& target : targets(reporter)) {
        PrintVerdict(target);
        allMet = allMet && Met(target);
    }
    std::fflush(stdout);
    return checkTargets && !allMet ? 1 : 0;
}

}  // namespace bench
