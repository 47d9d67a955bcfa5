// What an answer or a calculation leaves to study, over the real windows and with real clicks:
// a mark per compared box that agrees with the verdict, placed over no control; the Solution item
// and its window, which never show a result before it is answered or calculated; and the run's
// score.

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "circuits/number_text.h"
#include "diodes/tests/exercise_circuits.h"
#include "diodes/tests/program_windows_fixture.h"
#include "diodes/tests/true_results.h"
#include "solution/fsolution.h"

namespace diodes_test {

namespace {

// The boxes each circuit compares, the quantity a screen reader names and the unit scale: the
// tests' own table.
struct Compared {
    QString box;
    QString quantity;
    double scale;  // typed unit per record unit: 1000 for mA
};

const std::vector<Compared> kDiodeCircuit = {
    {"edVD", "VD", 1}, {"edVR", "VR", 1}, {"edID", "ID", 1000}, {"edIR", "IR", 1000}};
const std::map<int, std::vector<Compared>> kCompared = {
    {1, kDiodeCircuit},
    {2, kDiodeCircuit},
    {3, kDiodeCircuit},
    {4,
     {{"edR1", "R", 1},
      {"edPZ", "PZ", 1},
      {"edITVS1", "IT1", 1},
      {"edID", "IZ2", 1},
      {"edIR", "IT2", 1}}},
    {5, {{"edVD", "VD", 1}, {"edVR", "VR", 1}, {"edR1", "R", 1}}},
};

const QStringList kMarks = {"imMarkVD", "imMarkVR", "imMarkID",   "imMarkIR",
                            "imMarkR1", "imMarkPZ", "imMarkITVS1"};

QString MarkOf(const QString& box) {
    return QStringLiteral("imMark") + box.mid(2);
}

const Compared& ComparedBox(int circuit, const QString& box) {
    const auto& boxes = kCompared.at(circuit);
    return *std::find_if(boxes.begin(), boxes.end(),
                         [&](const Compared& each) { return each.box == box; });
}

double Typed(const QString& text) {
    return text.isEmpty() ? 0 : circuits::ParseNumber(text.toStdString());
}

}  // namespace

class StudyTest : public ProgramWindowsTest {
  public:
    // For the steps of the tables' rows.
    using MainWindowTest::pressAction;
    using MainWindowTest::type;
    using MainWindowTest::window;
    using ProgramWindowsTest::newCalculation;

    void TearDown() override {
        window.fSolution.close();
        ProgramWindowsTest::TearDown();
    }

    void click(QAction* item) { ASSERT_TRUE(ClickMenuItem(window.mMenu, item)); }

    // The model first: with only circuit 4 or 5 left the model submenu is disabled.
    void exercisesOf(int circuit, int model = 2, unsigned seed = 20260101) {
        QAction* const models[] = {nullptr, window.mSettingsModelIdeal,
                                   window.mSettingsModelPractical, window.mSettingsModelComplete};
        if (!models[model]->isChecked()) {
            click(models[model]);
        }
        EnableOnlyExerciseCircuit(window, circuit);
        window.randomDraw.emplace(seed);
    }

    void newExercise() { click(window.mCircuitTest); }

    void answerRight() {
        for (const Answer& answer : TrueResults(window)) {
            type(answer.box, AsShown(answer.value));
        }
        pressAction();
    }

    void calculate(const QString& vs, const QString& r) {
        typeAll({{"edVS", vs}, {"edR1", r}});
        pressAction();
    }

    // Until the first answer there are no marks at all.
    QStringList shownMarks() {
        QStringList names;
        for (const QString& name : kMarks) {
            const auto* mark = window.findChild<QLabel*>(name);
            if (mark != nullptr && mark->isVisible()) {
                names << name;
            }
        }
        names.sort();
        return names;
    }

    bool solutionOpen() const { return window.fSolution.isVisible(); }

    QString solutionText() {
        if (!solutionOpen()) {
            return {};
        }
        const auto* text = window.fSolution.findChild<QTextBrowser*>("edSolution");
        EXPECT_NE(text, nullptr);
        return text != nullptr ? text->toPlainText() : QString();
    }

    // What the solution window may not show before "Answer": the results of the exercise.
    QStringList resultTexts() {
        QStringList texts;
        for (const Answer& answer : TrueResults(window)) {
            texts << AsShown(answer.value);
        }
        return texts;
    }

    void expectNothingToStudy() {
        EXPECT_FALSE(window.mStudySolution->isEnabled());
        EXPECT_TRUE(shownMarks().isEmpty()) << shownMarks().join(' ').toStdString();
        EXPECT_TRUE(window.imEval->toolTip().isEmpty());
        // Neither the shortcut nor a click on the picture opens anything then.
        window.edCircuit->setFocus();
        QTest::keyClick(window.edCircuit, Qt::Key_L, Qt::ControlModifier);
        QTest::mouseClick(window.imEval, Qt::LeftButton);
        EXPECT_FALSE(solutionOpen());
    }
};

// ---- A mark per value ----

struct MarkRow {
    std::string name;
    int circuit;
    int model;
};

class MarkTest : public StudyTest, public testing::WithParamInterface<MarkRow> {};

// Every compared box gets a mark by the rule of the check, a tick exactly where the typed value
// lies strictly within 0.001 of the true one in the record's unit; all ticks exactly when the
// verdict is right.
TEST_P(MarkTest, MarksAgreeWithTheVerdictOverManyExercises) {
    const MarkRow& row = GetParam();
    exercisesOf(row.circuit, row.model, 7 + row.circuit * 10 + row.model);
    std::mt19937 random(static_cast<unsigned>(row.circuit * 100 + row.model));
    int rightVerdicts = 0;
    int wrongVerdicts = 0;
    newExercise();
    for (int exercise = 0; exercise < 30; ++exercise) {
        ASSERT_EQ(window.btAction->text(), "Answer");
        EXPECT_TRUE(shownMarks().isEmpty());
        std::map<QString, bool> right;
        QStringList expectedMarks;
        // One exercise in three answered as shown, so that both verdicts come up.
        const bool asShown = random() % 3 == 0;
        for (const Answer& answer : TrueResults(window)) {
            const Compared& compared = ComparedBox(row.circuit, answer.box);
            // Shown, a little off but within the tolerance, too far off, or left empty.
            const double offsets[] = {0, 0.0004, 0.002, -0.05};
            const int pick = asShown ? 0 : static_cast<int>(random() % 5);
            const QString text =
                pick == 4 ? QString() : AsShown(answer.value + offsets[pick % 4] * compared.scale);
            type(answer.box, text);
            right[answer.box] =
                std::fabs(Typed(text) / compared.scale - answer.value / compared.scale) < 0.001;
            expectedMarks << MarkOf(answer.box);
        }
        pressAction();
        ASSERT_EQ(window.btAction->text(), "Question");

        const bool allRight =
            std::all_of(right.begin(), right.end(), [](const auto& each) { return each.second; });
        EXPECT_EQ(window.imEval->accessibleDescription(),
                  allRight ? "Answer right" : "Answer wrong");
        (allRight ? rightVerdicts : wrongVerdicts) += 1;
        expectedMarks.sort();
        EXPECT_EQ(shownMarks(), expectedMarks);
        for (const auto& [box, isRight] : right) {
            const QLabel* mark = window.findChild<QLabel*>(MarkOf(box));
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->accessibleName(),
                      ComparedBox(row.circuit, box).quantity + (isRight ? " right" : " wrong"))
                << exercise;
            EXPECT_FALSE(mark->pixmap().isNull());
        }
        pressAction();  // "Question"
    }
    // The draws gave both verdicts.
    EXPECT_GT(rightVerdicts, 0);
    EXPECT_GT(wrongVerdicts, 0);
}

// The designed controls keep their places, and each mark stands in the client area, beside its
// box's unit within the box's row, over no visible control and no other mark.
TEST_P(MarkTest, MarksMoveNoControlAndOverlapNone) {
    const MarkRow& row = GetParam();
    exercisesOf(row.circuit, row.model);
    newExercise();
    answerRight();
    pressAction();
    answerRight();  // a second layout of the same circuit, left by a first one
    const QWidget* client = window.centralWidget();
    std::map<QString, QRect> before;
    for (const QWidget* control : client->findChildren<QWidget*>()) {
        before[control->objectName()] = control->geometry();
    }
    click(window.mCircuitTest);
    for (const Answer& answer : TrueResults(window)) {
        type(answer.box, "0");
    }
    std::map<QString, QRect> designed;
    std::vector<const QWidget*> shownControls;
    for (const QWidget* control : client->findChildren<QWidget*>()) {
        designed[control->objectName()] = control->geometry();
    }
    pressAction();
    for (const QWidget* control : client->findChildren<QWidget*>()) {
        EXPECT_EQ(control->geometry(), designed[control->objectName()])
            << control->objectName().toStdString();
        if (control->isVisible()) {
            shownControls.push_back(control);
        }
    }
    ASSERT_EQ(static_cast<std::size_t>(shownMarks().size()), kCompared.at(row.circuit).size());

    std::vector<QRect> placed;
    for (const Compared& compared : kCompared.at(row.circuit)) {
        const QLabel* mark = window.findChild<QLabel*>(MarkOf(compared.box));
        ASSERT_NE(mark, nullptr);
        const QRect place(mark->mapTo(&window, QPoint(0, 0)) - client->mapTo(&window, QPoint(0, 0)),
                          mark->size());
        const std::string name = compared.box.toStdString();
        EXPECT_TRUE(client->rect().contains(place))
            << name << " at " << place.left() << "," << place.top() << " in "
            << client->rect().width() << " x " << client->rect().height();
        for (const QWidget* control : shownControls) {
            EXPECT_FALSE(place.intersects(control->geometry()))
                << name << " over " << control->objectName().toStdString();
        }
        for (const QRect& other : placed) {
            EXPECT_FALSE(place.intersects(other)) << name;
        }
        placed.push_back(place);
        const QWidget* box = client->findChild<QLineEdit*>(compared.box);
        const QWidget* unit = client->findChild<QLabel*>("laU" + compared.box.mid(2));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(unit, nullptr);
        // Right after the unit within the box's row, or where the client area ends first, right
        // under the unit.
        const QRect unitPlace = unit->geometry();
        const bool after =
            place.left() > unitPlace.right() && place.left() - unitPlace.right() <= 4 &&
            place.top() >= box->geometry().top() && place.bottom() <= box->geometry().bottom();
        const bool under = place.left() == unitPlace.left() && place.top() > unitPlace.bottom() &&
                           place.top() - unitPlace.bottom() <= 2;
        EXPECT_TRUE(after || under) << name << " at " << place.left() << "," << place.top();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, MarkTest,
    testing::Values(MarkRow{"Circuit1Ideal", 1, 1}, MarkRow{"Circuit1Practical", 1, 2},
                    MarkRow{"Circuit1Complete", 1, 3}, MarkRow{"Circuit2Ideal", 2, 1},
                    MarkRow{"Circuit2Practical", 2, 2}, MarkRow{"Circuit2Complete", 2, 3},
                    MarkRow{"Circuit3Ideal", 3, 1}, MarkRow{"Circuit3Practical", 3, 2},
                    MarkRow{"Circuit3Complete", 3, 3}, MarkRow{"Circuit4", 4, 2},
                    MarkRow{"Circuit5", 5, 2}),
    RowName());

// ---- What clears the marks and the solution ----

struct ClearRow {
    std::string name;
    std::function<void(StudyTest&)> event;
};

class ClearTest : public StudyTest, public testing::WithParamInterface<ClearRow> {};

TEST_P(ClearTest, MarksAndTheSolutionGoWithTheAnsweredExercise) {
    exercisesOf(1);
    newExercise();
    answerRight();
    // All seven exist from the first answer on, named after their boxes.
    for (const QString& name : kMarks) {
        EXPECT_NE(window.findChild<QLabel*>(name), nullptr) << name.toStdString();
    }
    ASSERT_EQ(shownMarks().size(), 4);
    ASSERT_TRUE(window.mStudySolution->isEnabled());
    ASSERT_FALSE(window.imEval->toolTip().isEmpty());
    GetParam().event(*this);
    expectNothingToStudy();
}

INSTANTIATE_TEST_SUITE_P(
    Events, ClearTest,
    testing::Values(
        ClearRow{"Question", [](StudyTest& test) { test.pressAction(); }},
        ClearRow{"NewExercise", [](StudyTest& test) { test.click(test.window.mCircuitTest); }},
        ClearRow{"NewCalculation", [](StudyTest& test) { test.newCalculation(DialogChoice{}); }},
        ClearRow{"NewLayout",
                 [](StudyTest& test) { test.window.SetupCircuit("test", 2, 2, "Si"); }}),
    RowName());

// A cancelled dialog changes nothing on screen: the marked exercise stays, with its marks.
TEST_F(StudyTest, CancelledNewCalculationKeepsTheMarks) {
    exercisesOf(5);
    newExercise();
    answerRight();
    newCalculation([this] { QTest::mouseClick(ui.btCancel, Qt::LeftButton); });
    EXPECT_EQ(shownMarks(), QStringList({"imMarkR1", "imMarkVD", "imMarkVR"}));
    EXPECT_TRUE(window.mStudySolution->isEnabled());
}

// ---- The Solution item ----

struct StateRow {
    std::string name;
    std::function<void(StudyTest&)> reach;
};

class DisabledTest : public StudyTest, public testing::WithParamInterface<StateRow> {};

TEST_P(DisabledTest, SolutionIsDisabledWithNothingTrueToShow) {
    GetParam().reach(*this);
    expectNothingToStudy();
}

INSTANTIATE_TEST_SUITE_P(
    States, DisabledTest,
    testing::Values(StateRow{"AtStart", [](StudyTest&) {}},
                    StateRow{"AfterNewCalculationBeforeCalculation",
                             [](StudyTest& test) {
                                 test.calculate("10", "1000");
                                 ASSERT_TRUE(test.window.mStudySolution->isEnabled());
                                 DialogChoice choice;
                                 choice.circuit = 2;
                                 test.newCalculation(choice);
                             }},
                    StateRow{"DuringAnExerciseBeforeAnswer",
                             [](StudyTest& test) {
                                 test.calculate("10", "1000");
                                 test.click(test.window.mCircuitTest);
                             }},
                    StateRow{"AfterACalculationWithInvalidData",
                             [](StudyTest& test) {
                                 test.calculate("10", "1000");
                                 ExpectModal invalid("Invalid data", PressButton(QMessageBox::Ok));
                                 test.calculate("10", "0");
                                 EXPECT_TRUE(invalid.ran());
                             }},
                    StateRow{"AfterACalculationOfATextThatIsNoNumber",
                             [](StudyTest& test) {
                                 test.calculate("10", "1000");
                                 ExpectModal report("Error", PressButton(QMessageBox::Ok));
                                 test.calculate("ten", "1000");
                                 EXPECT_TRUE(report.ran());
                             }},
                    StateRow{"AfterAnAnswerThatIsNoNumber",
                             [](StudyTest& test) {
                                 test.exercisesOf(3);
                                 test.newExercise();
                                 test.type("edVD", "x");
                                 ExpectModal report("Error", PressButton(QMessageBox::Ok));
                                 test.pressAction();
                                 EXPECT_TRUE(report.ran());
                                 EXPECT_EQ(test.window.btAction->text(), "Answer");
                             }}),
    RowName());

TEST_F(StudyTest, SolutionHasAShortcutThatNoEditBoxClaims) {
    const QKeySequence key(Qt::CTRL | Qt::Key_L);
    EXPECT_EQ(window.mStudySolution->shortcut(), key);
    for (int standard = QKeySequence::UnknownKey + 1; standard <= QKeySequence::Cancel;
         ++standard) {
        EXPECT_FALSE(QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(standard))
                         .contains(key))
            << standard;
    }
    calculate("10", "1000");
    window.edVS->setFocus();
    QTest::keyClick(window.edVS, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(solutionOpen());
    EXPECT_TRUE(solutionText().contains("9.300 mA")) << solutionText().toStdString();
}

// ---- The solution window ----

// Opened after a calculation it shows the calculation; the next exercise shows no result until
// its "Answer", which shows the answers and the worked solution.
TEST_F(StudyTest, TheWindowNeverShowsAnExercisesResultBeforeAnswer) {
    calculate("10", "1000");
    click(window.mStudySolution);
    ASSERT_TRUE(solutionOpen());
    EXPECT_TRUE(solutionText().contains("9.300 mA")) << solutionText().toStdString();

    exercisesOf(2, 3);
    for (int exercise = 0; exercise < 10; ++exercise) {
        newExercise();
        ASSERT_TRUE(solutionOpen());
        const QString before = solutionText();
        EXPECT_TRUE(before.contains("The worked solution appears here after")) << exercise;
        for (const QString& result : resultTexts()) {
            EXPECT_FALSE(before.contains(result)) << result.toStdString();
        }
        answerRight();
        const QString after = solutionText();
        EXPECT_TRUE(after.contains("Your answers")) << after.toStdString();
        EXPECT_TRUE(after.contains("4 of 4 right.")) << after.toStdString();
        for (const QString& result : resultTexts()) {
            EXPECT_TRUE(after.contains(result)) << result.toStdString();
        }
    }
}

TEST_F(StudyTest, TheOpenWindowFollowsTheNextCalculation) {
    calculate("10", "1000");
    click(window.mStudySolution);
    ASSERT_TRUE(solutionOpen());
    calculate("12", "1000");
    EXPECT_TRUE(solutionText().contains("11.300 mA")) << solutionText().toStdString();
    EXPECT_FALSE(solutionText().contains("9.300 mA")) << solutionText().toStdString();
}

TEST_F(StudyTest, TheEvaluationPictureSaysHowToOpenTheSolutionAndOpensItWhenClicked) {
    exercisesOf(4);
    newExercise();
    answerRight();
    EXPECT_EQ(window.imEval->toolTip(),
              "Click here, or choose Study > Solution (Ctrl+L), to see the worked solution.");
    QTest::mouseClick(window.imEval, Qt::LeftButton);
    ASSERT_TRUE(solutionOpen());
    EXPECT_TRUE(solutionText().contains("5 of 5 right.")) << solutionText().toStdString();
    EXPECT_TRUE(solutionText().contains("Zener diode circuit")) << solutionText().toStdString();
}

// ---- The score ----

TEST_F(StudyTest, TheScoreCountsEachAnsweredExerciseOnce) {
    exercisesOf(1);
    newExercise();
    answerRight();  // right
    pressAction();
    pressAction();  // all boxes empty: wrong, as no result of circuit 1 is 0 under VS > VF
    exercisesOf(5);
    newExercise();
    // "Answer" again after a conversion error is the same exercise.
    type("edVD", "?");
    ExpectModal report("Error", PressButton(QMessageBox::Ok));
    pressAction();
    ASSERT_TRUE(report.ran());
    answerRight();
    // A press of "Question" with no circuit enabled leaves the exercise and adds nothing.
    click(window.mSettingsCircuits5);
    ExpectModal none("Invalid selection", PressButton(QMessageBox::Ok));
    pressAction();
    ASSERT_TRUE(none.ran());

    EXPECT_EQ(window.runScore.InForce().total.answered, 3);
    EXPECT_EQ(window.runScore.InForce().total.right, 2);
    click(window.mStudySolution);
    const QString page = solutionText();
    EXPECT_TRUE(page.contains("3 exercises answered, 2 of them right.")) << page.toStdString();
    EXPECT_TRUE(page.contains("Forward-biased diode circuit (1 resistor)\n2\n1\n"))
        << page.toStdString();
    EXPECT_TRUE(page.contains("Diode breakdown voltage (PIV)\n1\n1\n")) << page.toStdString();
    EXPECT_TRUE(page.contains("Zener diode circuit\n0\n0\n")) << page.toStdString();
}

}  // namespace diodes_test
