// "Study" > "Compare models": the problem whose results are on screen under all three diode models
// in the comparison window. The window and Qt Charts live in a Qt plugin that is loaded at the
// first use, so that the program starts without either.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QPluginLoader>
#include <QWidget>

#include "circuits/arithmetic.h"
#include "circuits/compared_problem.h"
#include "circuits/comparison_chart.h"
#include "circuits/model_comparison.h"
#include "compare/compare_module.h"
#include "diodes/fdiodes.h"
#include "shell/error_report.h"
#include "shell/message_box.h"

namespace {

// The window from the plugin, or nullptr with the reason why there is none. A file that is no
// plugin, or a plugin of another interface (a stale build, a foreign library), is refused from
// its metadata alone, before it is loaded, so none of its code runs. Every symbol is resolved as
// it is loaded: a plugin that misses one is refused then, not ended on at its first call. The
// library stays loaded to the end of the program: the window's code is in it.
CompareWindow* LoadCompareWindow(const QString& file, QWidget* parent, QString& reason) {
    QPluginLoader loader(file);
    loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    const QString iid = loader.metaData().value(QStringLiteral("IID")).toString();
    if (!iid.isEmpty() && iid != QStringLiteral(QUORVANE_COMPARE_WINDOW_FACTORY_IID)) {
        reason = QStringLiteral("It is a plugin of the interface \"%1\", not \"%2\".")
                     .arg(iid, QStringLiteral(QUORVANE_COMPARE_WINDOW_FACTORY_IID));
        return nullptr;
    }
    if (iid.isEmpty() || !loader.load()) {
        reason = loader.errorString();
        return nullptr;
    }
    auto* factory = qobject_cast<CompareWindowFactory*>(loader.instance());
    if (factory == nullptr) {
        reason = loader.errorString();
        return nullptr;
    }
    return factory->CreateCompareWindow(parent);
}

bool Comparable(const std::optional<circuits::SolvedProblem>& problem) {
    return problem && circuits::HasModelComparison(problem->circuit);
}

}  // namespace

// Installed, the plugin lies in its install folder relative to the program's bin folder; the
// build tree keeps the same layout for the programs of diodes/.
QString TfDiodes::DefaultCompareModuleFile() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" QUORVANE_PLUGIN_DIR_FROM_PROGRAM "/") +
                           kCompareModuleFile);
}

void TfDiodes::mStudyCompareClick() {
    quorvane::RunGuarded(this, [this] {
        // The item is disabled then.
        if (!Comparable(solvedProblem)) {
            return;
        }
        if (fCompare == nullptr) {
            QString reason;
            fCompare = LoadCompareWindow(compareModuleFile, this, reason);
            if (fCompare == nullptr) {
                // Only the comparison is missing: the item stays, and a plugin put right is
                // loaded at the next choice.
                quorvane::ShowMessageBox(
                    this, {.title = QStringLiteral("Compare models"),
                           .text = QStringLiteral("The model comparison cannot be shown: its "
                                                  "plugin \"%1\" could not be loaded.\n\n%2"
                                                  "\n\nEverything else works as before.")
                                       .arg(QDir::toNativeSeparators(compareModuleFile), reason),
                           .icon = QMessageBox::Warning,
                           .objectName = QStringLiteral("msgComparePlugin")});
                return;
            }
        }
        showComparison();
        // Not modal. An open window comes to the front.
        QWidget* window = fCompare->Widget();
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
    if (fCompare == nullptr || !fCompare->Widget()->isVisible()) {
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
