// A worksheet of 10, 30 and 100 exercises with the answer key and the worked solutions, from the
// draw to the PDF file on disk, as "Save PDF…" and the command line make it. Run in assets/, where
// the circuit pictures are.

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/targets.h"
#include "circuits/worksheet.h"
#include "worksheet/circuit_pictures.h"
#include "worksheet/worked_solutions.h"
#include "worksheet/worksheet_file.h"

namespace {

void BM_Worksheet(benchmark::State& state) {
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("sheet.pdf"));
    circuits::WorksheetSettings settings;
    settings.count = static_cast<int>(state.range(0));
    settings.seed = 20261222;
    settings.key = true;
    settings.solutions = true;
    for (auto _ : state) {
        const quorvane::CircuitPictures pictures;
        const circuits::Worksheet sheet =
            circuits::DrawWorksheet(settings, quorvane::WorkedSolutions());
        const quorvane::WorksheetWrite written =
            quorvane::WriteWorksheetPdf(sheet, pictures, fileName);
        if (written.outcome != quorvane::WorksheetWrite::Outcome::Written) {
            state.SkipWithError("the worksheet was not written");
            break;
        }
    }
}
BENCHMARK(BM_Worksheet)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

// The median of the 100-exercise sheet per exercise.
bench::Target PerExercise(const bench::MedianReporter& reporter, double limitMs) {
    bench::Target target = bench::MedianBelow(reporter, "BM_Worksheet/100", limitMs * 100);
    target.what = "BM_Worksheet/100 median per exercise";
    if (target.figure >= 0) {
        target.figure /= 100;
    }
    target.limit = limitMs;
    return target;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    constexpr double kPerExerciseMs = 10;
    constexpr double kLinear = 4;  // 100 exercises at most 4 times 30
    return bench::RunAndJudge(
        argc, argv, {"--benchmark_repetitions=7", "--benchmark_report_aggregates_only=true"},
        [](const bench::MedianReporter& r) {
            return std::vector<bench::Target>{
                PerExercise(r, kPerExerciseMs),
                bench::RatioAtMost(r, "BM_Worksheet/100", "BM_Worksheet/30", kLinear),
            };
        });
}
