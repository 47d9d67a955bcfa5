// The Study menu: "Compare models" shows the results on screen under all three diode models in
// the comparison window. The window and Qt Charts live in a module that is loaded at the first
// use, so that the program starts without either.

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>

#include "circuits/comparison_chart.h"
#include "circuits/model_comparison.h"
#include "compare/compare_module.h"
#include "diodes/fdiodes.h"
#include "shell/error_report.h"

namespace {

// Installed, the module is in lib/quorvane beside the program's bin folder; in the build tree it
// is in the tree's own folder.
QString CompareModulePath() {
    const QString installed = QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../lib/quorvane/") + kCompareModuleFile;
    if (QFileInfo::exists(installed)) {
        return installed;
    }
    return QStringLiteral(QUORVANE_BUILD_MODULE_DIR "/") + kCompareModuleFile;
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

}  // namespace

void TfDiodes::mStudyCompareClick() {
    quorvane::RunGuarded(this, [this] {
        if (!comparedProblem || !circuits::HasModelComparison(comparedProblem->circuit)) {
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

// The core's data is formed first, so an arithmetic fault leaves the window as it was.
void TfDiodes::showComparison() {
    const circuits::ComparisonTable table = circuits::CompareModelsInTable(*comparedProblem);
    const circuits::ComparisonChart chart = circuits::ChartModels(*comparedProblem);
    fCompare->ShowComparison(table, chart);
}

// Called where results have just been put on screen, a calculation's or an answered exercise's.
void TfDiodes::rememberComparedProblem() {
    comparedProblem = circuits::ComparedProblem{iCircuit, iModel, sDiode, values};
    const bool comparable = circuits::HasModelComparison(iCircuit);
    mStudyCompare->setEnabled(comparable);
    if (fCompare != nullptr && fCompare->widget()->isVisible()) {
        if (comparable) {
            showComparison();
        } else {
            fCompare->widget()->hide();
        }
    }
}

void TfDiodes::forgetComparedProblem() {
    comparedProblem.reset();
    mStudyCompare->setEnabled(false);
    if (fCompare != nullptr) {
        fCompare->widget()->hide();
    }
}
