// How fast the running main window answers: one "Calculation", one "New exercise" and the layout
// of each circuit, each timed from the action until the window has drawn its new frame. Every
// repetition is one action, so the medians are those of single actions. Run in the folder of the
// pictures, as the program is; offscreen unless another platform is chosen.

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>

#include "bench/targets.h"
#include "circuits/circuit_problem.h"
#include "diodes/program_windows.h"

namespace {

TfDiodes* window = nullptr;

// Paints what has changed since the last frame and flushes it to the screen, now. Left to
// itself, the window paints at the platform's next frame, and a time taken up to that would be
// the platform's pacing, not the program's work.
void PaintChanges() {
    QEvent updateRequest(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &updateRequest);
}

// Lets the window handle what is pending and draw it, so that the next action starts from a drawn
// window.
void Settle() {
    QCoreApplication::processEvents();
    PaintChanges();
}

// Seconds from the start of `action` until the frame it caused has been painted and flushed.
double SecondsUntilDrawn(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    PaintChanges();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Circuit 1 as right after the start, with a source voltage that changes from one repetition to
// the next, so that every press writes new results.
void BM_Calculation(benchmark::State& state) {
    // Each repetition is a fresh call; the count goes on across them.
    static int repetition = 0;
    for (auto _ : state) {
        window->edVS->setText(++repetition % 2 == 0 ? QStringLiteral("10") : QStringLiteral("12"));
        window->edR1->setText(QStringLiteral("1000"));
        Settle();
        state.SetIterationTime(SecondsUntilDrawn([] { window->btAction->click(); }));
        if (window->edVD->text().isEmpty()) {
            state.SkipWithError("the calculation wrote no result");
        }
    }
}
BENCHMARK(BM_Calculation)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each circuit laid out after another one, so that every layout changes the window.
void BM_SetupCircuit(benchmark::State& state) {
    const int circuit = static_cast<int>(state.range(0));
    const auto material = [](int c) { return c == 4 ? std::string_view() : circuits::kSilicon; };
    const int other = circuit % circuits::kCircuitCount + 1;
    for (auto _ : state) {
        try {
            window->SetupCircuit(circuits::kModeCalc, other, circuits::kModelPractical,
                                 material(other));
            Settle();
            state.SetIterationTime(SecondsUntilDrawn([&] {
                window->SetupCircuit(circuits::kModeCalc, circuit, circuits::kModelPractical,
                                     material(circuit));
            }));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(BM_SetupCircuit)
    ->DenseRange(1, circuits::kCircuitCount)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// "Circuit" > "New exercise", as chosen from the menu: clear, draw, lay out with the picture.
void BM_NewExercise(benchmark::State& state) {
    for (auto _ : state) {
        Settle();
        state.SetIterationTime(SecondsUntilDrawn([] { window->mCircuitTest->trigger(); }));
        if (window->btAction->text() != QStringLiteral("Answer")) {
            state.SkipWithError("no exercise was posed");
        }
    }
}
BENCHMARK(BM_NewExercise)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A missing picture would stop the window with the error report, which waits for an answer.
bool PicturesAtHand() {
    for (const char* name : {"d1.jpg", "d2.jpg", "d3.jpg", "d4.jpg"}) {
        if (!QFileInfo(QString::fromLatin1(name)).isFile()) {
            std::fprintf(stderr, "%s is not in the working directory; run this in assets/\n", name);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    if (!PicturesAtHand()) {
        return 2;
    }
    ProgramWindows windows;
    if (!QTest::qWaitForWindowExposed(&windows.fDiodes)) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 2;
    }
    window = &windows.fDiodes;

    constexpr double kCalculationMs = 1.0;
    constexpr double kNewExerciseMs = 5.0;
    return bench::RunAndJudge(
        argc, argv, {"--benchmark_repetitions=200", "--benchmark_report_aggregates_only=true"},
        [](const bench::MedianReporter& r) {
            return std::vector<bench::Target>{
                bench::MedianBelow(r, "BM_Calculation", kCalculationMs),
                bench::MedianBelow(r, "BM_NewExercise", kNewExerciseMs),
            };
        });
}
