// The action button and the calculation path: read and check the given values, solve, show the
// results.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

#include "arithmetic.h"
#include "controls.h"
#include "error_report.h"
#include "fdiodes.h"
#include "invalid_data.h"
#include "number_text.h"
#include "solver.h"
#include "validation.h"

namespace {

struct Result {
    QLineEdit* box;
    double value;
};

// Each value is written the moment it is formatted, in the order given.
void WriteResults(std::initializer_list<Result> results) {
    for (const Result& result : results) {
        result.box->setText(FromUtf8(circuits::ResultToText(result.value)));
    }
}

double MilliAmperes(double amperes) {
    return circuits::Mul(amperes, 1000);
}

}  // namespace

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
    const std::string message = circuits::ValidateValues(iCircuit, iModel, values, windowBoxes);
    if (!message.empty()) {
        // The focus is already on the box concerned.
        quorvane::ShowInvalidData(this, FromUtf8(message));
        return;
    }
    circuits::CalcCircuit(iCircuit, iModel, sDiode, values);
    showResults();
    rememberComparedProblem();
}

void TfDiodes::showResults() {
    const circuits::TCircuitValues& v = values;
    if (iCircuit == 4) {
        WriteResults(
            {{edR1, v.rR1}, {edPZ, v.rPZ}, {edITVS1, v.rIT1}, {edID, v.rIZ2}, {edIR, v.rIT2}});
    } else if (iCircuit == 5) {
        WriteResults({{edR1, v.rR1}, {edVD, v.rVD}, {edVR, v.rVR}});
    } else {
        WriteResults({{edVD, v.rVD}, {edVR, v.rVR}});
        // The currents are held in amperes and shown in milliamperes.
        SetCaption(laUID, QStringLiteral("mA"));
        SetCaption(laUIR, QStringLiteral("mA"));
        WriteResults({{edID, MilliAmperes(v.rID)}});
        WriteResults({{edIR, MilliAmperes(v.rIR)}});
    }
}
