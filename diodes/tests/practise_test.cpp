// "Study" > "Practise these values" with real clicks: enabled exactly while the typed givens make
// an exercise, the exercise with the givens as typed, its marks and solution, and its place in
// the score.

#include <QAction>
#include <QLabel>
#include <QTextBrowser>
#include <map>

#include "diodes/tests/program_windows_fixture.h"
#include "solution/fsolution.h"
#include "tests/support/modal_expectation.h"

namespace diodes_test {

namespace {

// The result boxes each circuit asks for: the tests' own table.
const QStringList kDiodeResults = {"edVD", "edVR", "edID", "edIR"};
const std::map<int, QStringList> kResults = {
    {1, kDiodeResults},
    {2, kDiodeResults},
    {3, kDiodeResults},
    {4, {"edR1", "edPZ", "edITVS1", "edID", "edIR"}},
    {5, {"edVD", "edVR", "edR1"}},
};

DialogChoice Choice(int circuit, const QString& material = QStringLiteral("Silicon"),
                    const QString& piv = QString()) {
    DialogChoice choice;
    choice.circuit = circuit;
    choice.material = material;
    choice.piv = piv;
    return choice;
}

}  // namespace

class PractiseTest : public ProgramWindowsTest {
  protected:
    void TearDown() override {
        window.fSolution.close();
        ProgramWindowsTest::TearDown();
    }

    bool clickPractise() { return ClickMenuItem(window.mMenu, window.mStudyPractise); }
    void click(QAction* item) { ASSERT_TRUE(ClickMenuItem(window.mMenu, item)); }

    // "New calculation" of circuit 1 with a silicon diode, and the givens typed.
    void seriesCircuit(const QString& vs, const QString& r) {
        newCalculation(DialogChoice{});
        typeAll({{"edVS", vs}, {"edR1", r}});
    }

    QString solutionText() {
        const auto* text = window.fSolution.findChild<QTextBrowser*>("edSolution");
        return text != nullptr && window.fSolution.isVisible() ? text->toPlainText() : QString();
    }
};

TEST_F(PractiseTest, EnabledOnlyWhileTheGivensAreValid) {
    EXPECT_FALSE(window.mStudyPractise->isEnabled()) << "nothing typed at start";
    EXPECT_FALSE(clickPractise());
    newCalculation(DialogChoice{});
    EXPECT_FALSE(window.mStudyPractise->isEnabled());
    type("edVS", "10");
    EXPECT_FALSE(window.mStudyPractise->isEnabled()) << "no resistance yet";
    type("edR1", "1000");
    EXPECT_TRUE(window.mStudyPractise->isEnabled());
    for (const char* resistance : {"0", "-5", "ten", ""}) {
        type("edR1", resistance);
        EXPECT_FALSE(window.mStudyPractise->isEnabled()) << resistance;
    }
    type("edR1", "1000");
    ASSERT_TRUE(window.mStudyPractise->isEnabled());
    // The complete model asks for the dynamic resistance as well.
    click(window.mSettingsModelComplete);
    EXPECT_FALSE(window.mStudyPractise->isEnabled());
    type("edComplete", "6.8");
    EXPECT_TRUE(window.mStudyPractise->isEnabled());
    // A disabled item cannot be chosen: nothing changes then.
    type("edComplete", "0");
    const QStringList before = snapshot();
    EXPECT_FALSE(clickPractise());
    EXPECT_EQ(snapshot(), before);
    // Not during a drawn exercise.
    click(window.mCircuitTest);
    EXPECT_FALSE(window.mStudyPractise->isEnabled());
}

struct GivensRow {
    const char* name;
    DialogChoice choice;
    QAction* TfDiodes::*model;
    std::vector<std::pair<QString, QString>> givens;  // as typed
};

class PractiseGivensTest : public PractiseTest, public testing::WithParamInterface<GivensRow> {};

// After a calculation, too: the results go, the givens stay as typed and read-only.
TEST_P(PractiseGivensTest, TheExerciseHasExactlyTheTypedGivens) {
    const GivensRow& row = GetParam();
    click(window.*row.model);
    newCalculation(row.choice);
    typeAll(row.givens);
    pressAction();
    ASSERT_EQ(window.btAction->text(), "Calculation");
    ASSERT_FALSE(box(kResults.at(row.choice.circuit).first())->text().isEmpty());
    ASSERT_TRUE(clickPractise());

    EXPECT_EQ(window.sMode, "test");
    EXPECT_EQ(window.iCircuit, row.choice.circuit);
    EXPECT_EQ(window.btAction->text(), "Answer");
    for (const auto& [name, text] : row.givens) {
        EXPECT_EQ(box(name)->text(), text) << name.toStdString();
        EXPECT_TRUE(box(name)->isReadOnly()) << name.toStdString();
    }
    for (const QString& name : kResults.at(row.choice.circuit)) {
        EXPECT_EQ(box(name)->text(), QString()) << name.toStdString();
        EXPECT_FALSE(box(name)->isReadOnly()) << name.toStdString();
    }
    EXPECT_EQ(focusName(), row.choice.circuit == 4 ? "edITVS1" : "edVD");
    EXPECT_FALSE(window.mStudySolution->isEnabled()) << "nothing answered yet";
    EXPECT_FALSE(window.mStudyPractise->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, PractiseGivensTest,
    testing::Values(GivensRow{"SeriesPractical",
                              DialogChoice{},
                              &TfDiodes::mSettingsModelPractical,
                              {{"edVS", "10.50"}, {"edR1", "1000"}}},
                    GivensRow{
                        "TwoResistorsComplete",
                        Choice(2),
                        &TfDiodes::mSettingsModelComplete,
                        {{"edVS", "16"}, {"edR1", "68"}, {"edR2", "91"}, {"edComplete", "8.2"}}},
                    GivensRow{"ReverseIdeal",
                              Choice(3, QStringLiteral("Germanium")),
                              &TfDiodes::mSettingsModelIdeal,
                              {{"edVS", "5"}, {"edR1", "1100"}}},
                    GivensRow{"Zener",
                              Choice(4),
                              &TfDiodes::mSettingsModelPractical,
                              {{"edVS", "15"},
                               {"edVS2", "20"},
                               {"edVLamp", "9"},
                               {"edILamp", "0.5"},
                               {"edIDVS1", "0.1"}}},
                    GivensRow{"Breakdown",
                              Choice(5, QStringLiteral("Silicon"), QStringLiteral("50")),
                              &TfDiodes::mSettingsModelPractical,
                              {{"edVS", "300"}, {"edID", "2"}}}),
    RowName());

// 10 V over 1 kΩ and a silicon diode under the practical model: 0.7 V across the diode, 9.3 V
// and 9.3 mA in the resistor. A current is marked in A, so 8.1 mA is off by more than 0.001.
TEST_F(PractiseTest, MarksAndSolutionWorkAsForADrawnExercise) {
    seriesCircuit("10", "1000");
    ASSERT_TRUE(clickPractise());
    typeAll({{"edVD", "0.700"}, {"edVR", "9.300"}, {"edID", "9.300"}, {"edIR", "8.1"}});
    pressAction();
    EXPECT_EQ(window.btAction->text(), "Question");
    EXPECT_EQ(window.imEval->accessibleDescription(), "Answer wrong");
    for (const auto& [mark, said] : std::map<QString, QString>{{"imMarkVD", "VD right"},
                                                               {"imMarkVR", "VR right"},
                                                               {"imMarkID", "ID right"},
                                                               {"imMarkIR", "IR wrong"}}) {
        const auto* label = window.findChild<QLabel*>(mark);
        ASSERT_NE(label, nullptr) << mark.toStdString();
        EXPECT_TRUE(label->isVisible()) << mark.toStdString();
        EXPECT_EQ(label->accessibleName(), said);
    }
    ASSERT_TRUE(window.mStudySolution->isEnabled());
    click(window.mStudySolution);
    const QString solution = solutionText();
    EXPECT_TRUE(solution.contains("9.300 mA")) << solution.toStdString();
    EXPECT_TRUE(solution.contains("8.1")) << "the answer given is reviewed";
}

TEST_F(PractiseTest, TheScoreCountsItUnderOwnExercises) {
    seriesCircuit("10", "1000");
    ASSERT_TRUE(clickPractise());
    typeAll({{"edVD", "0.700"}, {"edVR", "9.300"}, {"edID", "9.300"}, {"edIR", "9.300"}});
    pressAction();
    EXPECT_EQ(window.imEval->accessibleDescription(), "Answer right");
    pressAction();  // "Question": a drawn exercise follows, left unanswered
    EXPECT_EQ(window.runScore.InForce().total.answered, 1);
    EXPECT_EQ(window.runScore.InForce().total.right, 1);
    EXPECT_EQ(window.runScore.InForce().own.answered, 1);
    EXPECT_EQ(window.runScore.InForce().own.right, 1);
    EXPECT_EQ(window.runScore.InForce().circuits[1].answered, 0) << "not among the drawn exercises";
    // A drawn exercise after it counts under its circuit again.
    const int drawn = window.iCircuit;
    pressAction();
    EXPECT_EQ(window.runScore.InForce().circuits[static_cast<std::size_t>(drawn)].answered, 1);
    EXPECT_EQ(window.runScore.InForce().own.answered, 1);
    click(window.mStudySolution);
    const QString page = solutionText();
    EXPECT_TRUE(page.contains("2 exercises answered")) << page.toStdString();
    EXPECT_TRUE(page.contains("Own exercises\n1\n1\n")) << page.toStdString();
}

// Typed-in givens come from no value ranges, even when the exercise before was drawn from some.
TEST_F(PractiseTest, ItsSolutionNamesNoValueRanges) {
    click(window.mSettingsValuesRealistic);
    click(window.mCircuitTest);
    ASSERT_EQ(window.sExerciseValues, "realistic parts");
    seriesCircuit("10", "1000");
    ASSERT_TRUE(clickPractise());
    typeAll({{"edVD", "0.700"}, {"edVR", "9.300"}, {"edID", "9.300"}, {"edIR", "9.300"}});
    pressAction();
    ASSERT_TRUE(window.solvedProblem.has_value());
    EXPECT_EQ(window.solvedProblem->valueSet, "");
    click(window.mStudySolution);
    const QString page = solutionText();
    EXPECT_FALSE(page.contains("realistic parts")) << page.toStdString();
}

// The item is disabled then; its handler still checks, in case it is reached another way.
TEST_F(PractiseTest, FailedValidationShowsTheMessageWithTheFocusInItsBox) {
    seriesCircuit("10", "0");
    ASSERT_FALSE(window.mStudyPractise->isEnabled());
    window.edVS->setFocus();
    QString focusAtMessage;
    ExpectModal invalid("Invalid data", [this, &focusAtMessage](QWidget* box) {
        focusAtMessage = focusName();
        PressButton(QMessageBox::Ok)(box);
    });
    window.mStudyPractiseClick();
    ASSERT_TRUE(invalid.ran());
    EXPECT_EQ(focusAtMessage, "edR1");
    EXPECT_EQ(window.sMode, "calc");
    EXPECT_EQ(window.btAction->text(), "Calculation");
    EXPECT_EQ(window.runScore.InForce().total.answered, 0);
}

}  // namespace diodes_test
