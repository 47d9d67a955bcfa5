// "Settings" > "Marking" over the real window with real clicks: its two items act as one choice,
// the rule marks the next answer and never one already shown, follow-through has a mark and a
// name of its own, the review names a right value that lies far off, and an exercise answered
// under another model than it was drawn under is counted apart.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTextBrowser>
#include <cmath>
#include <vector>

#include "circuits/number_text.h"
#include "diodes/tests/exercise_circuits.h"
#include "diodes/tests/program_windows_fixture.h"
#include "diodes/tests/true_results.h"
#include "solution/fsolution.h"

namespace diodes_test {

class MarkingTest : public ProgramWindowsTest {
  protected:
    void TearDown() override {
        window.fSolution.close();
        ProgramWindowsTest::TearDown();
    }

    void click(QAction* item) { ASSERT_TRUE(ClickMenuItem(window.mMenu, item)); }

    void exercisesOf(int circuit, unsigned seed) {
        EnableOnlyExerciseCircuit(window, circuit);
        window.randomDraw.emplace(seed);
    }

    void newExercise() { click(window.mCircuitTest); }

    QString verdict() const { return window.imEval->accessibleDescription(); }

    QString markName(const char* name) const {
        const auto* mark = window.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(mark, nullptr) << name;
        return mark != nullptr && mark->isVisible() ? mark->accessibleName() : QString();
    }

    QString solutionText() {
        click(window.mStudySolution);
        const auto* text = window.fSolution.findChild<QTextBrowser*>("edSolution");
        EXPECT_NE(text, nullptr);
        return text != nullptr ? text->toPlainText() : QString();
    }

    // The results of circuit 1 as shown, but the diode current 0.9 mA above its own: right by the
    // designed rule, wrong by the relative one while the current is below 90 mA, which every
    // drawn exercise of the circuit is.
    void answerWithinAMilliampere() {
        for (const Answer& answer : TrueResults(window)) {
            const bool current = answer.box == QStringLiteral("edID");
            ASSERT_TRUE(!current || answer.value < 90) << answer.value;
            type(answer.box, AsShown(current ? answer.value + 0.9 : answer.value));
        }
        pressAction();
    }
};

TEST_F(MarkingTest, ItemsActAsOneChoiceAndStartDesigned) {
    ASSERT_NE(window.mSettingsMarking, nullptr);
    EXPECT_EQ(window.mSettingsMarking->objectName(), "mSettingsMarking");
    EXPECT_EQ(window.mSettingsMarking->title(), "Marking");
    // Right after "Exercise circuits".
    const QList<QAction*> settings = window.mSettings->actions();
    const auto circuits = settings.indexOf(window.mSettingsCircuits->menuAction());
    ASSERT_GE(circuits, 0);
    ASSERT_LT(circuits + 1, settings.size());
    EXPECT_EQ(settings[circuits + 1], window.mSettingsMarking->menuAction());

    EXPECT_EQ(window.mSettingsMarkingDesigned->text(), "Within 0.001 (V, A, Ω, W)");
    EXPECT_EQ(window.mSettingsMarkingRelative->text(), "Within 1 % of each value");
    EXPECT_TRUE(window.mSettingsMarkingDesigned->isChecked());
    EXPECT_FALSE(window.mSettingsMarkingRelative->isChecked());

    struct Step {
        QAction* item;
        bool relative;
    };
    // Each click leaves exactly the clicked item checked, a second click on it included.
    for (const Step& step :
         {Step{window.mSettingsMarkingRelative, true}, Step{window.mSettingsMarkingRelative, true},
          Step{window.mSettingsMarkingDesigned, false},
          Step{window.mSettingsMarkingDesigned, false}}) {
        click(step.item);
        EXPECT_EQ(window.mSettingsMarkingRelative->isChecked(), step.relative);
        EXPECT_EQ(window.mSettingsMarkingDesigned->isChecked(), !step.relative);
        EXPECT_EQ(window.markingRule, step.relative ? circuits::MarkingRule::Relative
                                                    : circuits::MarkingRule::Designed);
    }
}

TEST_F(MarkingTest, SwitchingChangesTheNextVerdictNeverOneShown) {
    exercisesOf(1, 4242);
    newExercise();
    answerWithinAMilliampere();
    ASSERT_EQ(verdict(), "Answer right");
    EXPECT_EQ(markName("imMarkID"), "ID right");

    click(window.mSettingsMarkingRelative);
    EXPECT_EQ(verdict(), "Answer right");
    EXPECT_EQ(markName("imMarkID"), "ID right");
    EXPECT_EQ(window.btAction->text(), "Question");

    pressAction();  // "Question"
    answerWithinAMilliampere();
    EXPECT_EQ(verdict(), "Answer wrong");
    EXPECT_EQ(markName("imMarkID"), "ID wrong");
    EXPECT_EQ(markName("imMarkVD"), "VD right");

    click(window.mSettingsMarkingDesigned);
    pressAction();
    answerWithinAMilliampere();
    EXPECT_EQ(verdict(), "Answer right");
}

// Under the designed rule the 0.9 mA are named in the review, and the page says by which rule.
TEST_F(MarkingTest, ReviewNamesARightValueFarOff) {
    exercisesOf(1, 99);
    newExercise();
    const double current = TrueResults(window)[2].value;
    answerWithinAMilliampere();
    ASSERT_EQ(verdict(), "Answer right");
    const QString page = solutionText();
    if (0.9 > 0.02 * current) {
        const QString percent =
            QString::fromStdString(circuits::ResultToText(std::round(90 / current * 10) / 10))
                .chopped(2);
        EXPECT_TRUE(
            page.contains(QStringLiteral("ID: right by the marking rule, but %1 % off %2 mA")
                              .arg(percent, AsShown(current))))
            << page.toStdString();
    } else {
        ADD_FAILURE() << "the draw gave " << current << " mA, more than 45 mA";
    }
    EXPECT_TRUE(page.contains(QStringLiteral("Marked by the rule “Within 0.001 (V, A, Ω, W)”.")))
        << page.toStdString();
}

// Circuit 4 with a wrong R and everything worked out from it: under the relative rule each value
// that follows has a mark of its own, R stays wrong and so does the exercise.
TEST_F(MarkingTest, FollowThroughHasItsOwnMarkAndName) {
    click(window.mSettingsMarkingRelative);
    exercisesOf(4, 7);
    newExercise();
    const circuits::TCircuitValues& v = window.values;
    const double R = std::round((v.rVS1 - v.rVL) / v.rIL * 1000) / 1000;  // IZ1 forgotten
    const double IT2 = (v.rVS2 - v.rVL) / R;
    typeAll({{"edR1", AsShown(R)},
             {"edITVS1", AsShown((v.rVS1 - v.rVL) / R)},
             {"edIR", AsShown(IT2)},
             {"edID", AsShown(IT2 - v.rIL)},
             {"edPZ", AsShown(v.rVL * (IT2 - v.rIL))}});
    pressAction();
    EXPECT_EQ(verdict(), "Answer wrong");
    EXPECT_EQ(markName("imMarkR1"), "R wrong");
    EXPECT_EQ(markName("imMarkITVS1"), "IT1 follows from your R");
    EXPECT_EQ(markName("imMarkIR"), "IT2 follows from your R");
    EXPECT_EQ(markName("imMarkID"), "IZ2 follows from your IT2");
    EXPECT_EQ(markName("imMarkPZ"), "PZ follows from your IZ2");
    const auto* followed = window.findChild<QLabel*>("imMarkITVS1");
    const auto* wrong = window.findChild<QLabel*>("imMarkR1");
    ASSERT_NE(followed, nullptr);
    ASSERT_NE(wrong, nullptr);
    EXPECT_NE(followed->pixmap().toImage(), wrong->pixmap().toImage());
    const QString page = solutionText();
    // The plain text of the page sets subscripts on the line.
    EXPECT_TRUE(page.contains("IT1: follows from your R, so it counts as right."))
        << page.toStdString();
    EXPECT_TRUE(page.contains("R: R was computed from the lamp current IL alone"))
        << page.toStdString();
    EXPECT_TRUE(page.contains("Marked by the rule “Within 1 % of each value”."))
        << page.toStdString();
}

// The model changed between "Question" and "Answer": the exercise is marked as it always was,
// but counted apart and never as right, under either rule.
TEST_F(MarkingTest, ScoreCountsAChangedModelApart) {
    exercisesOf(1, 5);
    newExercise();
    for (const Answer& answer : TrueResults(window)) {
        type(answer.box, AsShown(answer.value));
    }
    pressAction();
    ASSERT_EQ(verdict(), "Answer right");
    pressAction();  // "Question", drawn under the practical model
    click(window.mSettingsModelIdeal);
    for (const Answer& answer : TrueResults(window)) {  // the ideal model's results
        type(answer.box, AsShown(answer.value));
    }
    pressAction();
    EXPECT_EQ(verdict(), "Answer right");
    for (const circuits::MarkingRule rule : circuits::kMarkingRules) {
        const circuits::ScoreSheet& sheet = window.runScore.byRule[circuits::RuleIndex(rule)];
        EXPECT_EQ(sheet.total.answered, 1);
        EXPECT_EQ(sheet.total.right, 1);
    }
    EXPECT_EQ(window.runScore.otherModel.total.answered, 1);
    EXPECT_EQ(window.runScore.otherModel.circuits[1].answered, 1);
    const QString page = solutionText();
    EXPECT_TRUE(page.contains("1 exercise answered, 1 of them right.")) << page.toStdString();
    EXPECT_TRUE(page.contains("1 exercise answered under another model, counted apart."))
        << page.toStdString();
    EXPECT_TRUE(page.contains("Forward-biased diode circuit (1 resistor)\n1\n1\n1\n"))
        << page.toStdString();
}

}  // namespace diodes_test
