// Exercise mode through the menu and the action button: the exercise of each circuit under each
// model laid out and marked, answers that are not numbers, and no exercise circuit enabled. An
// evaluation picture that cannot be read is in data_files_test.cpp.

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <cmath>
#include <vector>

#include "circuits/number_text.h"
#include "diodes/tests/exercise_circuits.h"
#include "diodes/tests/main_window_fixture.h"
#include "diodes/tests/menu_clicks.h"
#include "diodes/tests/true_results.h"
#include "tests/support/report_text.h"

namespace diodes_test {

QImage Picture(const QString& file) {
    return QPixmap(file).toImage();
}

double Shown(double value) {
    return circuits::ParseNumber(circuits::ResultToText(value));
}

// The shown value moved by 0.001 away from the true value, which it may already miss by up to
// 0.0005. Where the shown value is the true value, a miss of exactly 0.001 sits on the edge of the
// tolerance, and the binary forms of texts like "15.001" and "15" put it a hair inside; there it
// is moved by 0.002.
double OffByTolerance(double value) {
    const double shown = Shown(value);
    const double away = shown >= value ? 0.001 : -0.001;
    const double off = Shown(shown + away);
    return std::fabs(value - off) >= 0.001 ? off : Shown(shown + 2 * away);
}

class ExerciseTest : public MainWindowTest {
  protected:
    void click(QAction* item) { ASSERT_TRUE(ClickMenuItem(window.mMenu, item)); }

    // Only this circuit may be drawn; a fixed seed makes the draws repeatable.
    void enableOnly(int circuit) {
        EnableOnlyExerciseCircuit(window, circuit);
        window.randomDraw.emplace(20200501);
    }

    void newExercise() { click(window.mCircuitTest); }

    void typeAnswers(const std::vector<Answer>& answers) {
        for (const Answer& answer : answers) {
            type(answer.box, AsShown(answer.value));
        }
    }

    bool marked(const QString& file) {
        return !window.imEval->pixmap().isNull() &&
               window.imEval->pixmap().toImage() == Picture(file);
    }
};

struct ExerciseRow {
    std::string name;
    int circuit;
    int model;
    QAction* TfDiodes::*modelItem;
    QStringList given;
    QStringList results;  // in reading order
    QString offBox;       // the answer made wrong by 0.001
};

const QStringList kDiodeResults = {"edVD", "edVR", "edID", "edIR"};

class CircuitExerciseTest : public ExerciseTest, public testing::WithParamInterface<ExerciseRow> {
  protected:
    void expectExerciseLayout() {
        const ExerciseRow& row = GetParam();
        EXPECT_EQ(window.iCircuit, row.circuit);
        EXPECT_EQ(window.sMode, "test");
        for (const QString& name : row.given) {
            EXPECT_TRUE(box(name)->isVisible()) << name.toStdString();
            EXPECT_TRUE(box(name)->isReadOnly()) << name.toStdString();
            EXPECT_FALSE(box(name)->text().isEmpty()) << name.toStdString();
        }
        for (const QString& name : row.results) {
            EXPECT_TRUE(box(name)->isVisible()) << name.toStdString();
            EXPECT_FALSE(box(name)->isReadOnly()) << name.toStdString();
            EXPECT_TRUE(box(name)->text().isEmpty()) << name.toStdString();
        }
        EXPECT_EQ(focusName(), row.results.first());
        EXPECT_TRUE(window.imEval->pixmap().isNull());
        EXPECT_EQ(window.btAction->text(), "Answer");
    }
};

// Two exercises in a row: the first answered right, the second, started by "Question", wrong.
TEST_P(CircuitExerciseTest, IsLaidOutAndMarked) {
    const ExerciseRow& row = GetParam();
    click(window.*row.modelItem);
    enableOnly(row.circuit);
    const bool diodeModel = window.mSettingsModel->isEnabled();
    newExercise();
    expectExerciseLayout();
    EXPECT_EQ(window.iModel, row.model);
    EXPECT_EQ(window.mSettingsModel->isEnabled(), diodeModel);
    const bool complete = row.model == 3 && row.circuit <= 3;
    EXPECT_EQ(box("edComplete")->isVisible(), complete);
    if (complete) {
        const double extra = row.circuit == 3 ? window.values.rIRev : window.values.rRDyn;
        EXPECT_EQ(box("edComplete")->text(), QString::fromStdString(circuits::ValueToText(extra)));
    } else {
        EXPECT_TRUE(box("edComplete")->text().isEmpty());
    }

    const std::vector<Answer> right = TrueResults(window);
    typeAnswers(right);
    pressAction();
    EXPECT_TRUE(marked("correct.png"));
    EXPECT_FALSE(marked("false.png"));
    EXPECT_EQ(window.btAction->text(), "Question");
    for (const Answer& answer : right) {
        EXPECT_EQ(box(answer.box)->text(), AsShown(answer.value)) << answer.box.toStdString();
    }

    pressAction();
    expectExerciseLayout();
    std::vector<Answer> wrong = TrueResults(window);
    for (Answer& answer : wrong) {
        if (answer.box == row.offBox) {
            answer.value = OffByTolerance(answer.value);
        }
    }
    typeAnswers(wrong);
    pressAction();
    EXPECT_TRUE(marked("false.png"));
    EXPECT_EQ(window.btAction->text(), "Question");
}

ExerciseRow DiodeRow(std::string name, int circuit, int model, QAction* TfDiodes::*modelItem) {
    QStringList given = {"edVS", "edR1"};
    if (circuit == 2) {
        given << "edR2";
    }
    if (model == 3) {
        given << "edComplete";
    }
    return {std::move(name), circuit, model, modelItem, given, kDiodeResults, "edVR"};
}

const QStringList kZenerGiven = {"edVS", "edVS2", "edVLamp", "edILamp", "edIDVS1"};
const QStringList kZenerResults = {"edITVS1", "edR1", "edPZ", "edID", "edIR"};
const QStringList kBreakdownGiven = {"edVS", "edVS2", "edID"};
const QStringList kBreakdownResults = {"edVD", "edVR", "edR1"};

INSTANTIATE_TEST_SUITE_P(
    Circuits, CircuitExerciseTest,
    testing::Values(DiodeRow("Circuit1Ideal", 1, 1, &TfDiodes::mSettingsModelIdeal),
                    DiodeRow("Circuit1Practical", 1, 2, &TfDiodes::mSettingsModelPractical),
                    DiodeRow("Circuit1Complete", 1, 3, &TfDiodes::mSettingsModelComplete),
                    DiodeRow("Circuit2Ideal", 2, 1, &TfDiodes::mSettingsModelIdeal),
                    DiodeRow("Circuit2Practical", 2, 2, &TfDiodes::mSettingsModelPractical),
                    DiodeRow("Circuit2Complete", 2, 3, &TfDiodes::mSettingsModelComplete),
                    DiodeRow("Circuit3Ideal", 3, 1, &TfDiodes::mSettingsModelIdeal),
                    DiodeRow("Circuit3Practical", 3, 2, &TfDiodes::mSettingsModelPractical),
                    DiodeRow("Circuit3Complete", 3, 3, &TfDiodes::mSettingsModelComplete),
                    ExerciseRow{"Circuit4Practical", 4, 2, &TfDiodes::mSettingsModelPractical,
                                kZenerGiven, kZenerResults, "edID"},
                    ExerciseRow{"Circuit4Complete", 4, 3, &TfDiodes::mSettingsModelComplete,
                                kZenerGiven, kZenerResults, "edID"},
                    ExerciseRow{"Circuit5Practical", 5, 2, &TfDiodes::mSettingsModelPractical,
                                kBreakdownGiven, kBreakdownResults, "edVR"},
                    ExerciseRow{"Circuit5Complete", 5, 3, &TfDiodes::mSettingsModelComplete,
                                kBreakdownGiven, kBreakdownResults, "edVR"}),
    RowName());

// The model chosen between the draw and "Answer" marks the exercise on screen: results of the
// model it was drawn under are then wrong, results of the new model right.
TEST_F(ExerciseTest, ModelInForceAtAnswerDecidesTheMarking) {
    enableOnly(1);
    newExercise();
    ASSERT_EQ(window.iModel, 2);
    typeAnswers(TrueResults(window));
    click(window.mSettingsModelIdeal);
    pressAction();
    EXPECT_TRUE(marked("false.png"));

    pressAction();  // "Question": the next exercise, drawn under the ideal model
    click(window.mSettingsModelPractical);
    typeAnswers(TrueResults(window));
    pressAction();
    EXPECT_TRUE(marked("correct.png"));
}

// Circuit 3 under the practical model: no current flows and the resistor takes no voltage.
TEST_F(ExerciseTest, EmptyAnswerBoxesCountAsZero) {
    enableOnly(3);
    newExercise();
    const std::vector<Answer> results = TrueResults(window);
    for (const Answer& answer : results) {
        ASSERT_EQ(answer.value == 0, answer.box != "edVD") << answer.box.toStdString();
    }
    typeAnswers({results.front()});
    pressAction();
    EXPECT_TRUE(marked("correct.png"));
}

TEST_F(ExerciseTest, AnswerThatIsNoNumberIsReportedAndCanBeCorrected) {
    enableOnly(1);
    newExercise();
    const std::vector<Answer> right = TrueResults(window);
    typeAnswers(right);
    type("edID", "9.3 mA");

    ExpectModal report("msgErrorReport", PressButton(QMessageBox::Ok));
    pressAction();
    ASSERT_TRUE(report.ran());
    EXPECT_EQ(report.text, "\"9.3 mA\" is an invalid float." + kReportTail);
    EXPECT_TRUE(window.imEval->pixmap().isNull());
    EXPECT_EQ(window.btAction->text(), "Answer");

    typeAnswers(right);
    pressAction();
    EXPECT_TRUE(marked("correct.png"));
    EXPECT_EQ(window.btAction->text(), "Question");
}

// What the window shows, to see that it stays as it was.
struct WindowState {
    QStringList texts;
    QString caption;
    std::string mode;
    int circuit;
    QImage evaluation;

    bool operator==(const WindowState&) const = default;
};

struct NoCircuitRow {
    std::string name;
    int stepsBefore;  // 0: no exercise; 1: one waiting for answers; 2: one marked
    bool byButton;    // "Question" pressed instead of "New exercise" chosen
};

class NoExerciseCircuitTest : public ExerciseTest,
                              public testing::WithParamInterface<NoCircuitRow> {
  protected:
    WindowState state() {
        WindowState shown{{},
                          window.btAction->text(),
                          window.sMode,
                          window.iCircuit,
                          window.imEval->pixmap().toImage()};
        for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
            shown.texts << edit->objectName() + '=' + edit->text() +
                               (edit->isVisible() ? "" : " hidden");
        }
        return shown;
    }
};

TEST_P(NoExerciseCircuitTest, ShowsOnlyTheMessageAndLeavesTheWindowAsItWas) {
    const NoCircuitRow& row = GetParam();
    window.randomDraw.emplace(7);
    for (int step = 0; step < row.stepsBefore; ++step) {
        // The exercise is started from the menu; a press of "Answer" marks the empty answers.
        if (step == 0) {
            newExercise();
        } else {
            pressAction();
        }
    }
    for (QAction* item :
         {window.mSettingsCircuits1, window.mSettingsCircuits2, window.mSettingsCircuits3,
          window.mSettingsCircuits5, window.mSettingsCircuits4}) {
        click(item);
    }
    const WindowState before = state();

    ExpectModal message("Invalid selection", PressButton(QMessageBox::Ok));
    row.byButton ? pressAction() : newExercise();
    ASSERT_TRUE(message.ran());

    EXPECT_EQ(message.text, "At least one exercise circuit has to be selected!");
    EXPECT_EQ(message.icon, QMessageBox::Critical);
    EXPECT_EQ(message.buttons, QMessageBox::Ok);
    EXPECT_TRUE(state() == before);
}

INSTANTIATE_TEST_SUITE_P(Ways, NoExerciseCircuitTest,
                         testing::Values(NoCircuitRow{"NewExerciseAtStart", 0, false},
                                         NoCircuitRow{"NewExerciseDuringAnExercise", 1, false},
                                         NoCircuitRow{"QuestionAfterAnAnswer", 2, true}),
                         RowName());

}  // namespace diodes_test
