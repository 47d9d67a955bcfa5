// The Study menu's Solution and Worksheet items, and what an answer or a calculation leaves to
// study: the marks beside the answer boxes, the worked solution in its own window, and the run's
// score. None of these changes what the designed window shows or how it marks; they are added
// beside. "Compare models" and "Practise these values" have files of their own.

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <functional>
#include <utility>

#include "circuits/answer_review.h"
#include "diodes/answer_marks.h"
#include "diodes/fdiodes.h"
#include "shell/error_report.h"

namespace {

// A left click on a picture box, pressed and released over it.
class PictureClick : public QObject {
  public:
    PictureClick(QLabel* picture, std::function<void()> onClick)
        : QObject(picture), picture_(picture), onClick_(std::move(onClick)) {
        picture->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == picture_ && event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && picture_->rect().contains(mouse->pos())) {
                onClick_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QLabel* picture_;
    std::function<void()> onClick_;
};

}  // namespace

// A click on the evaluation picture runs imEvalClick, which opens the solution while the Solution
// item is enabled, and every edit box reports its changes to "Practise these values". The marks
// are not built here but at the first answer (showAnswerFeedback), so that start-up does not pay
// for them.
void TfDiodes::createStudyAids() {
    new PictureClick(imEval, [this] { imEvalClick(); });
    watchPractise();
}

void TfDiodes::mStudySolutionClick() {
    quorvane::RunGuarded(this, [this] {
        // The item is disabled then; so is the click on the evaluation picture.
        if (!solvedProblem) {
            return;
        }
        fSolution.ShowSolution(solvedProblem, runScore);
        fSolution.OpenBeside(*this);
    });
}

void TfDiodes::imEvalClick() {
    quorvane::RunGuarded(this, [this] {
        if (mStudySolution->isEnabled()) {
            mStudySolution->trigger();
        }
    });
}

void TfDiodes::setSolvedProblem(std::optional<circuits::SolvedProblem> problem) {
    solvedProblem = std::move(problem);
    mStudySolution->setEnabled(solvedProblem.has_value());
    // Every new layout and every calculation pass here.
    updatePractise();
    // An open window follows; a hidden one gets its page when it is opened again. The solution
    // first, so that a comparison that fails cannot leave it on the problem before.
    if (fSolution.isVisible()) {
        fSolution.ShowSolution(solvedProblem, runScore);
    }
    followComparison();
}

void TfDiodes::clearStudyFeedback() {
    if (answerMarks != nullptr) {
        answerMarks->Clear();
    }
    imEval->setToolTip(QString());
    imEval->unsetCursor();
    setSolvedProblem(std::nullopt);
}

// After the verdict: a mark per box by the rule in force, the verdicts under every rule counted
// once per exercise (apart when the model changed since it was drawn), and the exercise with its
// answers for the solution window.
void TfDiodes::showAnswerFeedback(const circuits::MarkedProblem& problem,
                                  const std::vector<circuits::TypedAnswer>& answers,
                                  const circuits::Marks& marks) {
    std::vector<circuits::AnswerReview> reviews =
        circuits::ReviewAnswers(markingRule, problem, answers, marks);
    if (answerMarks == nullptr) {
        answerMarks = new AnswerMarks(this);
        answerMarks->show();
    }
    answerMarks->Show(marks.marks);
    circuits::Verdicts verdicts{};
    for (const circuits::MarkingRule rule : circuits::kMarkingRules) {
        verdicts[circuits::RuleIndex(rule)] =
            rule == markingRule ? marks.right : circuits::MarkAnswers(rule, problem, answers).right;
    }
    circuits::CountVerdict(runScore, iCircuit, verdicts,
                           circuits::DependsOnModel(iCircuit) && exerciseModel != iModel);
    imEval->setToolTip(
        QStringLiteral("Click here, or choose Study > Solution (%1), to see the worked solution.")
            .arg(mStudySolution->shortcut().toString(QKeySequence::NativeText)));
    imEval->setCursor(Qt::PointingHandCursor);
    setSolvedProblem(circuits::SolvedProblem{iCircuit, iModel, sDiode, values, std::move(reviews),
                                             sExerciseValues});
}

void TfDiodes::rememberCalculation() {
    setSolvedProblem(circuits::SolvedProblem{iCircuit, iModel, sDiode, values, std::nullopt});
}

// The worksheet dialog opens with the exercise circuits, the model, the exercise values and the
// marking rule of the settings menu.
void TfDiodes::mStudyWorksheetClick() {
    quorvane::RunGuarded(this, [this] {
        fWorksheet.TakeSettings(aExercises, iModel, valueRanges, markingRule);
        fWorksheet.exec();
    });
}
