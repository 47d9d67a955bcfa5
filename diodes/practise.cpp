// "Study" > "Practise these values": the givens typed in calculation mode, from a printed sheet
// or a textbook, become an exercise of the student's own. The boxes keep the texts as typed, the
// result boxes are emptied for the answers, and from there it is answered, marked, reviewed and
// solved as a drawn exercise is; the score counts it apart.

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "circuits/practise.h"
#include "circuits/result_sheet.h"
#include "circuits/validation.h"
#include "diodes/fdiodes.h"
#include "shell/error_report.h"
#include "shell/invalid_data.h"
#include "shell/pictures.h"
#include "shell/utf8.h"

void TfDiodes::mStudyPractiseClick() {
    quorvane::RunGuarded(this, [this] {
        if (sMode != circuits::kModeCalc) {
            return;
        }
        const std::string message = circuits::ValidateValues(iCircuit, iModel, values, windowBoxes);
        if (!message.empty()) {
            // The focus is already on the box concerned.
            quorvane::ShowInvalidData(this, quorvane::FromUtf8(message));
            return;
        }
        sMode = circuits::kModeTest;
        for (const circuits::SheetEntry& entry : circuits::ResultSheet(iCircuit)) {
            findChild<QLineEdit*>(quorvane::FromUtf8(entry.box))->clear();
        }
        quorvane::ClearPicture(imEval);
        SetupCircuit(sMode, iCircuit, iModel, sDiode);
        // Typed in, not drawn from any value ranges.
        sExerciseValues.clear();
        beginAnswering();
        circuits::BeginOwnExercise(runScore);
    });
}

void TfDiodes::updatePractise() {
    mStudyPractise->setEnabled(
        sMode == circuits::kModeCalc &&
        circuits::CanPractise(iCircuit, iModel, sDiode, values, windowBoxes));
}

// Any typed text, and any change of layout or model, can change what there is to practise.
void TfDiodes::watchPractise() {
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        connect(box, &QLineEdit::textChanged, this, [this] { updatePractise(); });
    }
}
