// "New calculation" from end to end: the real dialog through its modal loop, then typing the given
// values and pressing "Calculation"; a cancelled dialog; a breakdown voltage that is no number.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPixmap>

#include "circuits/circuit_problem.h"
#include "diodes/tests/program_windows_fixture.h"
#include "shell/utf8.h"
#include "tests/support/report_text.h"

namespace diodes_test {

using Texts = std::vector<std::pair<QString, QString>>;  // control name, text

struct NewCalculationRow {
    std::string name;
    DialogChoice choice;
    std::string diode;       // sDiode afterwards
    bool modelMenuEnabled;   // "Diode model" afterwards
    QString breakdownShown;  // edVS2 right after "Select"
    Texts given;             // typed afterwards
    Texts shown;             // result boxes after "Calculation"
};

class NewCalculationTest : public ProgramWindowsTest,
                           public testing::WithParamInterface<NewCalculationRow> {};

using NewCalculationCommandTest = ProgramWindowsTest;

// Starts from a calculation of circuit 1 with its results on screen, the focus in edR1 and the
// "Diode model" submenu in the state opposite to the one the row expects.
TEST_P(NewCalculationTest, LaysOutTheChosenCircuitAndCalculatesIt) {
    const NewCalculationRow& row = GetParam();
    typeAll({{"edVS", "10"}, {"edR1", "1000"}});
    pressAction();
    ASSERT_EQ(box("edVD")->text(), "0.700");
    QTest::mouseClick(window.edR1, Qt::LeftButton);
    ASSERT_EQ(focusName(), "edR1");
    window.mSettingsModel->setEnabled(!row.modelMenuEnabled);

    newCalculation(row.choice);

    EXPECT_EQ(window.sMode, "calc");
    EXPECT_EQ(window.iCircuit, row.choice.circuit);
    EXPECT_EQ(window.sDiode, row.diode);
    EXPECT_EQ(window.iModel, 2);
    EXPECT_EQ(window.mSettingsModel->isEnabled(), row.modelMenuEnabled);
    EXPECT_EQ(window.mSettingsModel->menuAction()->isEnabled(), row.modelMenuEnabled);
    EXPECT_EQ(label("lacircuit")->text(),
              quorvane::FromUtf8(circuits::aCircuitTitles[row.choice.circuit]) + u'.');
    // The zener circuit hides the material.
    EXPECT_EQ(label("laDiode")->isVisible(), row.choice.circuit != 4);
    if (row.choice.circuit != 4) {
        EXPECT_EQ(label("laDiode")->text(), quorvane::FromUtf8(row.diode));
    }
    EXPECT_EQ(focusName(), "edVS");
    EXPECT_EQ(window.btAction->text(), "Calculation");
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        EXPECT_EQ(edit->text(), edit == window.edVS2 ? row.breakdownShown : QString())
            << edit->objectName().toStdString();
    }

    typeAll(row.given);
    pressAction();
    for (const auto& [name, text] : row.shown) {
        EXPECT_EQ(box(name)->text(), text) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, NewCalculationTest,
    testing::Values(
        NewCalculationRow{"Circuit1Silicon",
                          {1, "Custom", "Silicon", ""},
                          "Si",
                          true,
                          "",
                          {{"edVS", "5"}, {"edR1", "100"}},
                          {{"edVD", "0.700"}, {"edVR", "4.300"}, {"edID", "43.000"}}},
        NewCalculationRow{"Circuit1Germanium",
                          {1, "Custom", "Germanium", ""},
                          "Ge",
                          true,
                          "",
                          {{"edVS", "10"}, {"edR1", "1000"}},
                          {{"edVD", "0.300"}, {"edVR", "9.700"}, {"edID", "9.700"}}},
        NewCalculationRow{
            "Circuit2Catalogue1N4002",
            {2, "1N4002", "", ""},
            "Si",
            true,
            "",
            {{"edVS", "12"}, {"edR1", "1000"}, {"edR2", "1500"}},
            {{"edVD", "0.700"}, {"edVR", "11.300"}, {"edID", "10.833"}, {"edIR", "11.300"}}},
        NewCalculationRow{
            "Circuit3Catalogue1N34A",
            {3, "1N34A", "", ""},
            "Ge",
            true,
            "",
            {{"edVS", "10"}, {"edR1", "1000"}},
            {{"edVD", "10.000"}, {"edVR", "0.000"}, {"edID", "0.000"}, {"edIR", "0.000"}}},
        NewCalculationRow{"Circuit4Zener",
                          {4, "", "", ""},
                          "",
                          false,
                          "",
                          {{"edVS", "15"},
                           {"edVS2", "30"},
                           {"edVLamp", "9"},
                           {"edILamp", "0.2"},
                           {"edIDVS1", "0.1"}},
                          {{"edR1", "20.000"},
                           {"edPZ", "7.650"},
                           {"edITVS1", "0.300"},
                           {"edID", "0.850"},
                           {"edIR", "1.050"}}},
        NewCalculationRow{"Circuit5CatalogueListText",
                          {5, "1N4001", "", ""},
                          "Si",
                          false,
                          "50",
                          {{"edVS", "100"}, {"edID", "0.5"}},
                          {{"edR1", "100.000"}, {"edVD", "50.000"}, {"edVR", "50.000"}}},
        NewCalculationRow{"Circuit5CustomTypedGermanium",
                          {5, "Custom", "Germanium", "75.5"},
                          "Ge",
                          false,
                          "75.5",
                          {{"edVS", "100"}, {"edID", "0.5"}},
                          {{"edR1", "49.000"}, {"edVD", "75.500"}, {"edVR", "24.500"}}}),
    RowName());

TEST_F(NewCalculationCommandTest, BreakdownVoltageOfTheListSurvivesTheReset) {
    newCalculation(DialogChoice{5, "1N4004", "", ""});
    EXPECT_EQ(window.values.rPIV, 400);
    EXPECT_EQ(box("edVS2")->text(), "400");
}

// Cancel changes the mode and nothing else: the window keeps its layout, values and caption.
TEST_F(NewCalculationCommandTest, CancelDuringACalculationChangesOnlyTheMode) {
    typeAll({{"edVS", "10"}, {"edR1", "1000"}});
    pressAction();
    ASSERT_EQ(box("edID")->text(), "9.300");
    // As the exercise-circuit items leave it when circuits 1 to 3 are all unchecked.
    window.mSettingsModel->setEnabled(false);
    const QStringList before = snapshot();
    const auto quantities = Quantities(window.values);

    newCalculation([this] {
        pick({2, "1N34A", "", ""});
        ClickExpectingNoBox(ui.btCancel);
    });

    EXPECT_EQ(fData.sButton, "cancel");
    EXPECT_EQ(window.sMode, "calc");
    EXPECT_EQ(window.iCircuit, 1);
    EXPECT_EQ(window.sDiode, "Si");
    EXPECT_FALSE(window.mSettingsModel->isEnabled());
    EXPECT_EQ(Quantities(window.values), quantities);
    EXPECT_EQ(snapshot(), before);
}

// An exercise stays on screen with its caption, and the next press still marks the answers.
TEST_F(NewCalculationCommandTest, CancelDuringAnExerciseLeavesTheExercise) {
    chooseMenuItem(window.mCircuitTest);
    ASSERT_EQ(window.btAction->text(), "Answer");
    ASSERT_EQ(window.sMode, "test");
    const int circuit = window.iCircuit;
    const std::string diode = window.sDiode;
    const QStringList before = snapshot();
    const auto quantities = Quantities(window.values);

    newCalculation([this] {
        pick({5, "1N60", "", ""});
        ClickExpectingNoBox(ui.btCancel);
    });

    EXPECT_EQ(window.sMode, "calc");
    EXPECT_EQ(window.iCircuit, circuit);
    EXPECT_EQ(window.sDiode, diode);
    EXPECT_EQ(Quantities(window.values), quantities);
    EXPECT_EQ(snapshot(), before);

    pressAction();
    EXPECT_EQ(window.btAction->text(), "Question");
    EXPECT_FALSE(label("imEval")->pixmap().isNull());
}

// "Select" after an exercise has been marked: a calculation layout with editable given values,
// no evaluation picture and the caption "Calculation".
TEST_F(NewCalculationCommandTest, SelectDuringAnExerciseStartsACalculation) {
    chooseMenuItem(window.mCircuitTest);
    pressAction();
    ASSERT_EQ(window.btAction->text(), "Question");
    ASSERT_FALSE(label("imEval")->pixmap().isNull());

    newCalculation(DialogChoice{2, "Custom", "Silicon", ""});

    EXPECT_EQ(window.btAction->text(), "Calculation");
    EXPECT_TRUE(label("imEval")->pixmap().isNull());
    for (const char* given : {"edVS", "edR1", "edR2"}) {
        EXPECT_FALSE(box(given)->isReadOnly()) << given;
    }
    for (const char* result : {"edVD", "edVR", "edID", "edIR"}) {
        EXPECT_TRUE(box(result)->isReadOnly()) << result;
    }
    typeAll({{"edVS", "10"}, {"edR1", "1000"}, {"edR2", "1000"}});
    pressAction();
    EXPECT_EQ(box("edID")->text(), "8.600");
}

// No text that the dialog lets through fails the main window's reading of it: a typed one has
// been converted already, a list text reads as its number. So the test puts a text there as
// "Select" closes the dialog. Every blank and then only the first "V" are removed before the
// conversion, which the report's text shows.
TEST_F(NewCalculationCommandTest, BreakdownVoltageThatIsNoNumberGoesToTheErrorReport) {
    typeAll({{"edVS", "10"}, {"edR1", "1000"}});
    pressAction();
    window.values.rPIV = 7;
    const QStringList before = snapshot();
    QObject::connect(
        &fData, &QDialog::finished, &fData,
        [this] { ui.edDiodePIV->setText(QStringLiteral("  50 VV")); }, Qt::SingleShotConnection);

    ExpectModal report("msgErrorReport", PressButton(QMessageBox::Ok));
    newCalculation(DialogChoice{5, "Custom", "Germanium", "50"});
    ASSERT_TRUE(report.ran());

    EXPECT_EQ(report.text, "\"50V\" is an invalid float." + kReportTail);
    EXPECT_EQ(window.sMode, "calc");
    EXPECT_EQ(window.iCircuit, 5);
    EXPECT_EQ(window.sDiode, "Ge");
    EXPECT_FALSE(window.mSettingsModel->isEnabled());
    EXPECT_EQ(window.values.rPIV, 7);
    // Not laid out again: still circuit 1 with its values and results.
    EXPECT_EQ(snapshot(), before);
}

// A breakdown voltage beyond the range of numbers would come back as "+Inf", a text the program
// itself refuses to read: the dialog refuses it as it refuses a text that is not a number, and
// keeps the focus in its box for the user to correct it. Nothing reaches the main window.
TEST_F(NewCalculationCommandTest, BreakdownVoltageBeyondTheRangeIsRefusedByTheDialog) {
    const QStringList before = snapshot();
    newCalculation([this] {
        pick(DialogChoice{5, "Custom", "Silicon", "1e400"});
        const BoxSeen report = ClickAnsweringBox(fData, ui.btSelect, QStringLiteral("Error"),
                                                 PressButton(QMessageBox::Ok));
        EXPECT_TRUE(report.ran);
        EXPECT_EQ(report.text, "\"1e400\" is an invalid float." + kReportTail);
        EXPECT_EQ(report.icon, QMessageBox::Critical);
        EXPECT_TRUE(fData.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), ui.edDiodePIV);
        TypeInto(ui.edDiodePIV, QStringLiteral("75"));
        ClickExpectingNoBox(ui.btSelect);
    });
    EXPECT_NE(snapshot(), before);
    EXPECT_EQ(window.values.rPIV, 75);
    EXPECT_EQ(box("edVS2")->text(), "75");
}

}  // namespace diodes_test
