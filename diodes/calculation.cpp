// The action button and the calculation path: read and check the given values, solve, show the
// results.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/solver.h"
#include "circuits/validation.h"
#include "diodes/captions.h"
#include "diodes/fdiodes.h"
#include "shell/error_report.h"
#include "shell/invalid_data.h"
#include "shell/utf8.h"

namespace {

struct Result {
    QLineEdit* box;
    double value;
};

// The values are formatted and written in the order given. Every value of one call is computed
// before the call, though: a fault in computing one of them (an overflow in MilliAmperes) writes
// none of that call's values.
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
        // The currents are held in amperes and shown in milliamperes. Each current has a call of
        // its own: an overflow of MilliAmperes must keep the results already written, VD and VR
        // and, when only IR overflows, ID. One call for both would compute both first and lose ID.
        SetCaption(laUID, QStringLiteral("mA"));
        SetCaption(laUIR, QStringLiteral("mA"));
        WriteResults({{edID, MilliAmperes(v.rID)}});
        WriteResults({{edIR, MilliAmperes(v.rIR)}});
    }
}
