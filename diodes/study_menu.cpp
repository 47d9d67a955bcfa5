// The Study menu: "Compare models" shows the results on screen under all three diode models in
// the comparison window, which is created at its first use so that the program starts without it.

#include <QAction>

#include "error_report.h"
#include "fcompare.h"
#include "fdiodes.h"

void TfDiodes::mStudyCompareClick() {
    quorvane::RunGuarded(this, [this] {
        if (!comparedProblem || !circuits::HasModelComparison(comparedProblem->circuit)) {
            return;
        }
        if (fCompare == nullptr) {
            fCompare = new TfCompare(this);
        }
        fCompare->ShowComparison(*comparedProblem);
        // Not modal. An open window comes to the front.
        fCompare->show();
        fCompare->raise();
        fCompare->activateWindow();
    });
}

// Called where results have just been put on screen, a calculation's or an answered exercise's.
void TfDiodes::rememberComparedProblem() {
    comparedProblem = circuits::ComparedProblem{iCircuit, iModel, sDiode, values};
    const bool comparable = circuits::HasModelComparison(iCircuit);
    mStudyCompare->setEnabled(comparable);
    if (fCompare != nullptr && fCompare->isVisible()) {
        if (comparable) {
            fCompare->ShowComparison(*comparedProblem);
        } else {
            fCompare->hide();
        }
    }
}

void TfDiodes::forgetComparedProblem() {
    comparedProblem.reset();
    mStudyCompare->setEnabled(false);
    if (fCompare != nullptr) {
        fCompare->hide();
    }
}
