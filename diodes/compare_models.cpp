// "Study" > "Compare models": the problem whose results are on screen under all three diode models
// in the comparison window. The window and Qt Charts live in a module that is loaded at the first
// use, so that the program starts without either.

#include <QAction>
#include <QCoreApplication>
#include <QLibrary>
#include <QWidget>

#include "circuits/arithmetic.h"
#include "circuits/compared_problem.h"
#include "circuits/comparison_chart.h"
#include "circuits/model_comparison.h"
#include "compare/compare_module.h"
#include "diodes/fdiodes.h"
#include "shell/error_report.h"

namespace {

// Installed, the module is in lib/quorvane beside the program's bin folder. Only a program of the
// build tree takes the module of that tree: an installed program must never load code from a
// folder of the machine it was built on, which on the user's machine may be anybody's.
QString CompareModulePath() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (programFolder.startsWith(QStringLiteral(QUORVANE_BUILD_TREE "/"))) {
        return QStringLiteral(QUORVANE_BUILD_MODULE_DIR "/") + kCompareModuleFile;
    }
    return programFolder + QStringLiteral("/../lib/quorvane/") + kCompareModuleFile;
}

// The library stays loaded to the end of the program: the window's code is in it.
CompareWindow* CreateCompareWindow(QWidget* parent) {
    const QString path = CompareModulePath();
    QLibrary library(path);
    auto create =
        reinterpret_cast<CreateCompareWindowFunction>(library.resolve(kCreateCompareWindow));
    if (create == nullptr) {
        throw quorvane::FileOpenError(path);
    }
    return create(parent);
}

bool Comparable(const std::optional<circuits::SolvedProblem>& problem) {
    return problem && circuits::HasModelComparison(problem->circuit);
}

}  // namespace

void TfDiodes::mStudyCompareClick() {
    quorvane::RunGuarded(this, [this] {
        // The item is disabled then.
        if (!Comparable(solvedProblem)) {
            return;
        }
        if (fCompare == nullptr) {
            fCompare = CreateCompareWindow(this);
        }
        showComparison();
        // Not modal. An open window comes to the front.
        QWidget* window = fCompare->widget();
        window->show();
        window->raise();
        window->activateWindow();
    });
}

// The core's data is formed first. Given values whose comparison overflows (a source near the
// largest number) have none to show: the window must not go on showing the problem before, so
// it says there is nothing to compare, the item goes, and the report says why.
void TfDiodes::showComparison() {
    const circuits::SolvedProblem& problem = *solvedProblem;
    try {
        const circuits::ComparisonTable table = circuits::CompareModelsInTable(problem);
        const circuits::ComparisonChart chart = circuits::ChartModels(problem);
        const circuits::ComparisonChart whole =
            circuits::ChartModels(problem, circuits::ChartRange::WholeLoadLine);
        fCompare->ShowComparison(table, chart, whole);
    } catch (const circuits::ArithmeticError&) {
        mStudyCompare->setEnabled(false);
        fCompare->ShowComparison(circuits::NothingToCompare(0), circuits::ComparisonChart{},
                                 circuits::ComparisonChart{});
        throw;
    }
}

// An open window follows the problem on screen; while there is none to compare it shows only why,
// so an exercise is never compared before its answer, when there is no solvedProblem. It stays
// open, as the solution window does, through the moment a calculation forgets the problem before
// it solves the next one.
void TfDiodes::followComparison() {
    const bool comparable = Comparable(solvedProblem);
    mStudyCompare->setEnabled(comparable);
    if (fCompare == nullptr || !fCompare->widget()->isVisible()) {
        return;
    }
    if (comparable) {
        showComparison();
    } else {
        fCompare->ShowComparison(
            circuits::NothingToCompare(solvedProblem ? solvedProblem->circuit : 0),
            circuits::ComparisonChart{}, circuits::ComparisonChart{});
    }
}
