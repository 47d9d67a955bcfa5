// A worksheet of 10, 30 and 100 exercises with the answer key and the worked solutions, from the
// draw to the PDF file on disk, as "Save PDF…" and the command line make it; and a class of 10 and
// of 500 students with 10 exercises each, the key with its solutions in a file of its own and the
// key's CSV, with the growth of the resident memory during the write. Run in assets/, where the
// circuit pictures are.

#include <unistd.h>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>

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

// The resident memory of the process now, from /proc (whose files have no size to read up to).
double ResidentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.read(256).split(' ');
    if (fields.size() < 2) {
        return -1;
    }
    return fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The most the resident memory grew during a write of the class, by the number of students.
std::map<int, double> peakGrowthMiB;

void BM_ClassWorksheet(benchmark::State& state) {
    QTemporaryDir folder;
    const int students = static_cast<int>(state.range(0));
    circuits::WorksheetSettings settings;
    settings.count = 10;
    settings.seed = 20261222;
    settings.solutions = true;
    settings.keySeparate = true;
    settings.students = circuits::NumberedStudents(students);
    const quorvane::WorksheetFiles files{folder.filePath(QStringLiteral("class.pdf")),
                                         folder.filePath(QStringLiteral("key.pdf")),
                                         folder.filePath(QStringLiteral("key.csv"))};
    double& growth = peakGrowthMiB[students];
    for (auto _ : state) {
        const quorvane::CircuitPictures pictures;
        const double before = ResidentMiB();
        if (before < 0) {
            state.SkipWithError("the resident memory cannot be read");
            break;
        }
        double most = before;
        const quorvane::WorksheetWrite written = quorvane::WriteWorksheetFiles(
            settings, pictures, files, quorvane::WorkedSolutions(), [&most](int done, int) {
                if (done % 50 == 0) {
                    most = std::max(most, ResidentMiB());
                }
                return true;
            });
        if (written.outcome != quorvane::WorksheetWrite::Outcome::Written) {
            state.SkipWithError("the class's files were not written");
            break;
        }
        growth = std::max(growth, most - before);
    }
    state.counters["peak_growth_MiB"] = growth;
}
BENCHMARK(BM_ClassWorksheet)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond);

bench::Target GrowthAtMost(int students, double limitMiB) {
    const auto found = peakGrowthMiB.find(students);
    return {"BM_ClassWorksheet/" + std::to_string(students) + " peak memory growth",
            found == peakGrowthMiB.end() ? -1 : found->second, limitMiB, "MiB"};
}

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
    constexpr double kLinear = 4;        // 100 exercises at most 4 times 30
    constexpr double kClassMs = 10000;   // 500 students × 10 exercises
    constexpr double kClassLinear = 60;  // 50 times the students, at most 20 % dearer each
    // Pages are painted as they go: 50 times the class may not take more memory than a few pages.
    constexpr double kClassGrowthMiB = 16;
    return bench::RunAndJudge(
        argc, argv, {"--benchmark_repetitions=7", "--benchmark_report_aggregates_only=true"},
        [](const bench::MedianReporter& r) {
            return std::vector<bench::Target>{
                PerExercise(r, kPerExerciseMs),
                bench::RatioAtMost(r, "BM_Worksheet/100", "BM_Worksheet/30", kLinear),
                bench::MedianBelow(r, "BM_ClassWorksheet/500", kClassMs),
                bench::RatioAtMost(r, "BM_ClassWorksheet/500", "BM_ClassWorksheet/10",
                                   kClassLinear),
                GrowthAtMost(10, kClassGrowthMiB),
                GrowthAtMost(500, kClassGrowthMiB),
            };
        });
}
