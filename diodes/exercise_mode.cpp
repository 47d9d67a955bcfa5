// Exercise mode: "New exercise" draws a problem among the enabled circuits and lays it out with the
// given values read-only; "Answer" marks what the user typed with a picture.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "circuits/circuit_definition.h"
#include "circuits/exercise.h"
#include "circuits/marks.h"
#include "circuits/solver.h"
#include "diodes/fdiodes.h"
#include "shell/error_report.h"
#include "shell/message_box.h"
#include "shell/pictures.h"

void TfDiodes::mCircuitTestClick() {
    quorvane::RunGuarded(this, [this] {
        // The circuit draw would never end without an enabled circuit; nothing else changes.
        if (!circuits::AnyExerciseEnabled(aExercises)) {
            quorvane::ShowMessageBox(
                this, {.title = QStringLiteral("Invalid selection"),
                       .text = QStringLiteral("At least one exercise circuit has to be selected!"),
                       .icon = QMessageBox::Critical});
            return;
        }
        sMode = circuits::kModeTest;
        ClearValues();
        circuits::GenerateExercise(
            aExercises, iModel, iCircuit, sDiode, values, windowBoxes,
            [this](int n) { return (*randomDraw)(n); }, valueRanges);
        sExerciseValues = valueRanges.name;
        SetupCircuit(sMode, iCircuit, iModel, sDiode);
        beginAnswering();
        circuits::BeginExercise(runScore, sExerciseValues);
    });
}

void TfDiodes::beginAnswering() {
    const std::string_view first =
        FirstResultBox(*circuits::FindCircuit(iCircuit), GridOfCircuit(iCircuit));
    findChild<QLineEdit*>(QString::fromLatin1(first.data(), static_cast<qsizetype>(first.size())))
        ->setFocus();
    btAction->setText(QStringLiteral("Answer"));
    exerciseModel = iModel;
}

// Marks against the values the generator drew, not the texts in the boxes; the results are not
// shown. Each box is read once, and the verdict is that every mark by the rule in force is right.
// A failure on the way (an answer that is not a number, a missing picture) leaves the caption
// "Answer", so the user can correct the text and press again.
void TfDiodes::answerPath() {
    circuits::CalcCircuit(iCircuit, iModel, sDiode, values);
    const std::vector<circuits::TypedAnswer> answers =
        circuits::ReadAnswerBoxes(iCircuit, windowBoxes);
    const circuits::MarkedProblem problem{iCircuit, iModel, sDiode, values};
    const circuits::Marks marks = circuits::MarkAnswers(markingRule, problem, answers);
    if (marks.right) {
        quorvane::LoadPicture(imEval, QStringLiteral("correct.png"),
                              QStringLiteral("Answer right"));
    } else {
        quorvane::LoadPicture(imEval, QStringLiteral("false.png"), QStringLiteral("Answer wrong"));
    }
    btAction->setText(QStringLiteral("Question"));
    showAnswerFeedback(problem, answers, marks);
}
