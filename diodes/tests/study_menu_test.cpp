// "Study" > "Compare models" with the real main window: available only while results are on
// screen (after a calculation, in exercise mode after "Answer"), never for circuit 5, built at its
// first use, and following the next calculation while it is open.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>

#include "circuits/model_comparison.h"
#include "circuits/tests/compared_problems.h"
#include "diodes/tests/loaded_libraries.h"
#include "diodes/tests/main_window_fixture.h"
#include "diodes/tests/menu_clicks.h"

namespace {

using diodes_test::ClickMenuItem;

class StudyMenuTest : public MainWindowTest {
  protected:
    void TearDown() override {
        if (QWidget* compare = fCompare()) {
            compare->close();
        }
        MainWindowTest::TearDown();
    }

    QWidget* fCompare() { return window.findChild<QWidget*>(QStringLiteral("fCompare")); }
    QAction* item() { return window.findChild<QAction*>(QStringLiteral("mStudyCompare")); }
    bool chooseCompare() { return ClickMenuItem(window.mMenu, item()); }

    void calculate(const QString& VS, const QString& R) {
        typeAll({{"edVS", VS}, {"edR1", R}});
        pressAction();
    }

    QWidget* savePicture() {
        return fCompare()->findChild<QPushButton*>(QStringLiteral("btSavePicture"));
    }

    // The open window shows no result, only why there is nothing to compare, and has no picture
    // to save.
    void expectNothingShown(int circuit) {
        ASSERT_NE(fCompare(), nullptr);
        EXPECT_TRUE(fCompare()->isVisible());
        ASSERT_NE(savePicture(), nullptr);
        EXPECT_FALSE(savePicture()->isEnabled());
        EXPECT_EQ(fCompare()->findChild<QTableWidget*>(QStringLiteral("tbCompare"))->rowCount(), 0);
        EXPECT_EQ(fCompare()->findChild<QLabel*>(QStringLiteral("laNote"))->text().toStdString(),
                  circuits::NothingToCompare(circuit).note);
    }

    // The window shows the core's comparison of this problem, cell for cell.
    void expectShows(const circuits::SolvedProblem& problem) {
        ASSERT_NE(fCompare(), nullptr);
        EXPECT_TRUE(fCompare()->isVisible());
        ASSERT_NE(savePicture(), nullptr);
        EXPECT_TRUE(savePicture()->isEnabled());
        const auto table = circuits::CompareModelsInTable(problem);
        auto* tb = fCompare()->findChild<QTableWidget*>(QStringLiteral("tbCompare"));
        ASSERT_EQ(tb->rowCount(), static_cast<int>(table.cells.size()));
        for (int row = 0; row < tb->rowCount(); ++row) {
            for (int column = 0; column < tb->columnCount(); ++column) {
                EXPECT_EQ(tb->item(row, column)->text().toStdString(), table.cells[row][column]);
            }
        }
    }
};

// The Study menu's second item, after "Solution".
TEST_F(StudyMenuTest, CompareModelsFollowsSolutionInTheStudyMenu) {
    auto* study = window.findChild<QMenu*>(QStringLiteral("mStudy"));
    ASSERT_NE(study, nullptr);
    ASSERT_NE(item(), nullptr);
    EXPECT_EQ(item()->text(), QStringLiteral("Compare models"));
    QStringList items;
    for (QAction* action : study->actions()) {
        items << action->objectName();
    }
    EXPECT_EQ(items, (QStringList{"mStudySolution", "mStudyCompare", "mStudyWorksheet",
                                  "mStudyPractise"}));
}

// Nothing of the window exists before it is first wanted, and neither it nor Qt Charts is even
// loaded: start-up does not grow.
TEST_F(StudyMenuTest, OpensOnlyAfterACalculationAndIsLoadedThen) {
    EXPECT_FALSE(item()->isEnabled());
    EXPECT_FALSE(chooseCompare());
    EXPECT_EQ(fCompare(), nullptr);
    calculate("10", "1000");
    EXPECT_FALSE(Loaded("libquorvane_compare"));
    EXPECT_FALSE(Loaded("libQt6Charts"));
    EXPECT_TRUE(item()->isEnabled());
    ASSERT_TRUE(chooseCompare());
    EXPECT_TRUE(Loaded("libQt6Charts"));
    expectShows(Problem(1, 2, "Si", 10, 1000));
}

TEST_F(StudyMenuTest, OpenWindowFollowsTheNextCalculation) {
    calculate("10", "1000");
    ASSERT_TRUE(chooseCompare());
    calculate("5", "470");
    expectShows(Problem(1, 2, "Si", 5, 470));
}

// A calculation that fails has nothing to compare, as it has no solution; the next one that
// succeeds has.
TEST_F(StudyMenuTest, FailedCheckTakesTheComparisonAway) {
    calculate("10", "1000");
    ASSERT_TRUE(chooseCompare());
    ExpectModal invalid(QStringLiteral("Invalid data"), PressButton(QMessageBox::Ok));
    calculate("-5", "470");
    ASSERT_TRUE(invalid.ran());
    EXPECT_FALSE(item()->isEnabled());
    expectNothingShown(0);
    // The open window follows the next calculation that succeeds.
    calculate("5", "470");
    EXPECT_TRUE(item()->isEnabled());
    expectShows(Problem(1, 2, "Si", 5, 470));
}

// The results of these given values fit a double, those of the comparison do not: the open
// windows must not stay on the problem before, and the item goes once it has nothing to show.
TEST_F(StudyMenuTest, ComparisonThatOverflowsShowsNothingOfTheProblemBefore) {
    calculate("10", "1000");
    ASSERT_TRUE(chooseCompare());
    ASSERT_TRUE(ClickMenuItem(window.mMenu, window.mStudySolution));
    layOut("calc", 2, 2, "Si");
    typeAll({{"edVS", "1e306"}, {"edR1", "1000"}, {"edR2", "1000"}});
    ExpectModal report(QStringLiteral("Error"), PressButton(QMessageBox::Ok));
    pressAction();
    ASSERT_TRUE(report.ran());
    EXPECT_FALSE(box("edID")->text().isEmpty());
    EXPECT_FALSE(item()->isEnabled());
    expectNothingShown(0);
    const auto* solution = window.fSolution.findChild<QTextBrowser*>(QStringLiteral("edSolution"));
    ASSERT_NE(solution, nullptr);
    // The page begins with the problem's title; without a problem, with how to get one.
    EXPECT_TRUE(solution->toPlainText().startsWith(
        QStringLiteral("Forward-biased diode circuit (2 resistors)")))
        << solution->toPlainText().toStdString();
    window.fSolution.close();
}

TEST_F(StudyMenuTest, CircuitFiveHasNoComparison) {
    calculate("10", "1000");
    ASSERT_TRUE(chooseCompare());
    layOut("calc", 5, 2, "Si");
    EXPECT_FALSE(item()->isEnabled());
    expectNothingShown(0);
    typeAll({{"edVS", "500"}, {"edVS2", "200"}, {"edID", "3.5"}});
    pressAction();
    ASSERT_EQ(box("edR1")->text(), QStringLiteral("85.714"));
    EXPECT_FALSE(item()->isEnabled());
    EXPECT_FALSE(chooseCompare());
    expectNothingShown(5);
}

// An exercise must never show a result before its answer: the item stays disabled, and an open
// comparison of the calculation before shows nothing once the exercise starts.
TEST_F(StudyMenuTest, ExerciseShowsTheComparisonOnlyAfterTheAnswer) {
    calculate("10", "1000");
    ASSERT_TRUE(chooseCompare());
    window.aExercises = {false, true, false, false, false, false};
    ASSERT_TRUE(ClickMenuItem(window.mMenu, window.mCircuitTest));
    expectNothingShown(0);
    EXPECT_FALSE(item()->isEnabled());
    EXPECT_FALSE(chooseCompare());
    typeAll({{"edVD", "1"}, {"edVR", "1"}, {"edID", "1"}, {"edIR", "1"}});
    pressAction();
    ASSERT_EQ(window.btAction->text(), QStringLiteral("Question"));
    EXPECT_TRUE(item()->isEnabled());
    ASSERT_TRUE(chooseCompare());
    expectShows(
        Problem(1, window.iModel, window.sDiode.c_str(), window.values.rVS, window.values.rR1));
    // The next question takes it away again.
    pressAction();
    EXPECT_FALSE(item()->isEnabled());
    expectNothingShown(0);
}

}  // namespace
