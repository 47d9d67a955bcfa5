// How fast the running main window answers: one "Calculation", one "New exercise", the layout
// of each circuit and the worked solution of an answered exercise, each timed from the action until
// the window has drawn its new frame. Every repetition is one action, so the medians are those of
// single actions. Run in the folder of the pictures, as the program is; offscreen unless another
// platform is chosen.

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
void PaintChanges(QWidget* drawn) {
    QEvent updateRequest(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(drawn, &updateRequest);
}

// Lets the window handle what is pending and draw it, so that the next action starts from a drawn
// window.
void Settle() {
    QCoreApplication::processEvents();
    PaintChanges(window);
}

// Seconds from the start of `action` until the frame it caused in `drawn` has been painted and
// flushed.
double SecondsUntilDrawn(const std::function<void()>& action, QWidget* drawn = window) {
    const auto start = std::chrono::steady_clock::now();
    action();
    PaintChanges(drawn);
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

// An exercise of circuit 2 under the complete model, answered wrong: the longest page, with the
// answers, their slips, the two passes and the exact solution beside them.
void AnswerTheLongestExercise() {
    window->mSettingsModelComplete->trigger();
    for (QAction* other : {window->mSettingsCircuits1, window->mSettingsCircuits3,
                           window->mSettingsCircuits4, window->mSettingsCircuits5}) {
        if (other->isChecked()) {
            other->trigger();
        }
    }
    window->mCircuitTest->trigger();
    for (QLineEdit* box : {window->edVD, window->edVR, window->edID, window->edIR}) {
        box->setText(QStringLiteral("1"));
    }
    window->btAction->click();
}

// "Answer" on circuit 2 under the complete model, typed wrong, under the relative rule: one reading
// of the boxes, the verdict, the verdict under the other rule for the score, the marks with
// follow-through and the exact values, the review with every slip tried, and the open solution
// window following it. Each repetition answers a new exercise; posing it is not timed.
void BM_AnswerWithReview(benchmark::State& state) {
    static const bool prepared = [] {
        AnswerTheLongestExercise();
        window->mSettingsMarkingRelative->trigger();
        window->mStudySolution->trigger();
        return window->fSolution.isVisible();
    }();
    for (auto _ : state) {
        if (!prepared) {
            state.SkipWithError("the solution window did not open");
            break;
        }
        if (window->btAction->text() == QStringLiteral("Question")) {
            window->btAction->click();
        }
        for (QLineEdit* box : {window->edVD, window->edVR, window->edID, window->edIR}) {
            box->setText(QStringLiteral("1"));
        }
        Settle();
        state.SetIterationTime(SecondsUntilDrawn([] { window->btAction->click(); }));
        if (window->btAction->text() != QStringLiteral("Question")) {
            state.SkipWithError("the exercise was not answered");
        }
    }
}
BENCHMARK(BM_AnswerWithReview)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// "Study" > "Solution": the core builds the worked solution, the window renders it and draws it.
// The window is closed between repetitions, so that each one opens it; its controls are built by
// the first.
void BM_Solution(benchmark::State& state) {
    static const bool answered = (AnswerTheLongestExercise(), true);
    for (auto _ : state) {
        if (!answered || !window->mStudySolution->isEnabled()) {
            state.SkipWithError("the exercise was not answered");
            break;
        }
        window->fSolution.close();
        Settle();
        state.SetIterationTime(
            SecondsUntilDrawn([] { window->mStudySolution->trigger(); }, &window->fSolution));
        if (!window->fSolution.isVisible()) {
            state.SkipWithError("the solution window did not open");
        }
    }
}
BENCHMARK(BM_Solution)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    constexpr double kSolutionMs = 20.0;
    constexpr double kAnswerMs = 20.0;
    return bench::RunAndJudge(
        argc, argv, {"--benchmark_repetitions=200", "--benchmark_report_aggregates_only=true"},
        [](const bench::MedianReporter& r) {
            return std::vector<bench::Target>{
                bench::MedianBelow(r, "BM_Calculation", kCalculationMs),
                bench::MedianBelow(r, "BM_NewExercise", kNewExerciseMs),
                bench::MedianBelow(r, "BM_Solution", kSolutionMs),
                bench::MedianBelow(r, "BM_AnswerWithReview", kAnswerMs),
            };
        });
}
