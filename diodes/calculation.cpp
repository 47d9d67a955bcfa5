// The action button and the calculation path: read and check the given values, solve, show the
// results.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "circuits/result_display.h"
#include "circuits/solver.h"
#include "circuits/validation.h"
#include "diodes/fdiodes.h"
#include "shell/error_report.h"
#include "shell/invalid_data.h"
#include "shell/utf8.h"

// The caption alone says what a press does.
void TfDiodes::btActionClick() {
    quorvane::RunGuarded(this, [this] {
        const QString caption = btAction->text();
        if (caption == QStringLiteral("Calculation")) {
            calculationPath();
        } else if (caption == QStringLiteral("Question")) {
            mCircuitTest->trigger();
        } else {
            answerPath();
        }
    });
}

void TfDiodes::calculationPath() {
    // A calculation that fails has no solution to show.
    setSolvedProblem(std::nullopt);
    const std::string message = circuits::ValidateValues(iCircuit, iModel, values, windowBoxes);
    if (!message.empty()) {
        // The focus is already on the box concerned.
        quorvane::ShowInvalidData(this, quorvane::FromUtf8(message));
        return;
    }
    circuits::CalcCircuit(iCircuit, iModel, sDiode, values);
    showResults();
    rememberCalculation();
}

void TfDiodes::showResults() {
    circuits::ShowResults(iCircuit, values, windowBoxes);
}
