// "Settings" > "Exercise values": the three items as one choice, a teacher's file used by the next
// exercise, and a refused file that leaves the set in force and says why.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "circuits/range_file.h"
#include "diodes/tests/main_window_fixture.h"
#include "diodes/tests/menu_clicks.h"
#include "tests/support/files.h"

namespace diodes_test {

// The tests click through the settings menu and read the outcome from the check marks, the boxes
// and the window's fields. The file dialog is replaced by a function that hands back fileName, so
// a test sets fileName before it clicks the file item; an empty one stands for a cancelled dialog.
// Range files are written into a temporary folder that goes away with the fixture. A chosen set
// takes effect at the next draw, so tests of drawn values click "New exercise" after the choice.
class ExerciseValuesTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The function reads fileName when the window calls it, not here, so a test can change the
        // file between two clicks.
        window.askValuesFile = [this] {
            ++filesAsked;
            return fileName;
        };
    }

    // A failed assertion leaves only this helper; the calling test is marked as failed but runs
    // on.
    void click(QAction* item) { ASSERT_TRUE(ClickMenuItem(window.mMenu, item)); }

    QList<bool> marks() {
        return {window.mSettingsValuesDesigned->isChecked(),
                window.mSettingsValuesRealistic->isChecked(),
                window.mSettingsValuesFile->isChecked()};
    }

    // Only circuit 1 left for "New exercise".
    void onlyCircuit1() {
        // Each click flips a check mark, so this counts on all five circuits still being enabled;
        // a second call would enable the four again.
        for (QAction* item : {window.mSettingsCircuits2, window.mSettingsCircuits3,
                              window.mSettingsCircuits4, window.mSettingsCircuits5}) {
            click(item);
        }
    }

    QString writeRanges(const QString& name, const QByteArray& content) {
        const QString path = QDir(folder.path()).filePath(name);
        WriteFile(path, content);
        return path;
    }

    QTemporaryDir folder;
    QString fileName;
    int filesAsked = 0;
};

TEST_F(ExerciseValuesTest, ItemsAreOneChoice) {
    EXPECT_EQ(marks(), (QList<bool>{true, false, false}));
    EXPECT_EQ(window.mSettingsValues->title(), "Exercise values");
    // The second round clicks an item that is already checked: it must stay checked, not switch
    // off and leave no choice at all.
    for (int clicks = 1; clicks <= 2; ++clicks) {
        click(window.mSettingsValuesRealistic);
        EXPECT_EQ(marks(), (QList<bool>{false, true, false})) << clicks;
        EXPECT_EQ(window.valueRanges.name, "realistic parts");
    }
    fileName =
        writeRanges("bench.toml", "[[range]]\ncircuit = 1\nquantity = \"VS\"\nvalues = [3]\n");
    click(window.mSettingsValuesFile);
    EXPECT_EQ(marks(), (QList<bool>{false, false, true}));
    click(window.mSettingsValuesDesigned);
    EXPECT_EQ(marks(), (QList<bool>{true, false, false}));
    EXPECT_TRUE(window.valueRanges.IsDesigned());
    // Only the click on the file item may ask for a file; the clicks on the other two items must
    // not add to the count.
    EXPECT_EQ(filesAsked, 1);
}

TEST_F(ExerciseValuesTest, ChosenFileIsUsedByTheNextExercise) {
    onlyCircuit1();
    click(window.mCircuitTest);
    const QString designedVS = box("edVS")->text();
    // A text that is no whole number gives 0 here and so fails the lower bound.
    const int designed = designedVS.toInt();
    EXPECT_GE(designed, 5);
    EXPECT_LE(designed, 20);

    // One value per quantity makes the draw certain, and 3 lies below the 5 to 20 checked above,
    // so a leftover designed voltage cannot pass for the file's.
    fileName = writeRanges("bench.toml",
                           "[[range]]\ncircuit = 1\nquantity = \"VS\"\nvalues = [3]\n"
                           "[[range]]\ncircuit = 1\nquantity = \"R\"\n"
                           "values = [2200]\n");
    click(window.mSettingsValuesFile);
    // The exercise on screen keeps the values it was drawn with.
    EXPECT_EQ(box("edVS")->text(), designedVS);
    for (int i = 0; i < 5; ++i) {
        click(window.mCircuitTest);
        EXPECT_EQ(box("edVS")->text(), "3");
        EXPECT_EQ(box("edR1")->text(), "2200");
        EXPECT_EQ(window.values.rVS, 3);
        EXPECT_EQ(window.values.rR1, 2200);
    }
    EXPECT_TRUE(window.sExerciseValues.starts_with("bench.toml ("));
}

TEST_F(ExerciseValuesTest, RefusedFileLeavesTheSetInForceAndSaysWhy) {
    click(window.mSettingsValuesRealistic);
    fileName = writeRanges(
        "bad.toml", "[[range]]\ncircuit = 4\nquantity = \"VL\"\nfrom = 12\nto = 3\nstep = 1\n");
    // Set up before the click, because the message box is modal and the click does not return
    // until it is answered.
    ExpectModal message("msgValuesFile", PressButton(QMessageBox::Ok));
    click(window.mSettingsValuesFile);
    ASSERT_TRUE(message.ran());
    EXPECT_EQ(message.title, "Invalid value ranges");
    EXPECT_EQ(message.text,
              "\"bad.toml\" cannot be used: line 1: from must not be greater than to.\n"
              "The exercise values stay realistic parts.");
    EXPECT_EQ(message.icon, QMessageBox::Critical);
    EXPECT_EQ(marks(), (QList<bool>{false, true, false}));
    EXPECT_EQ(window.valueRanges.name, "realistic parts");

    // A choice cancelled in the file dialog changes nothing and says nothing.
    fileName.clear();
    click(window.mSettingsValuesFile);
    EXPECT_EQ(marks(), (QList<bool>{false, true, false}));
    // Two requests: the refused file and the cancelled dialog.
    EXPECT_EQ(filesAsked, 2);
}

TEST_F(ExerciseValuesTest, SolutionNamesTheSetTheExerciseWasDrawnUnder) {
    onlyCircuit1();
    click(window.mSettingsValuesRealistic);
    click(window.mCircuitTest);
    click(window.mSettingsValuesDesigned);  // after the draw: the exercise keeps its set
    // The answer boxes are still empty; pressing "Answer" marks them all the same and records the
    // solution.
    pressAction();
    ASSERT_TRUE(window.solvedProblem);
    EXPECT_EQ(window.solvedProblem->valueSet, "realistic parts");
    // The score is kept per value set; a single entry shows that the designed set, in force at the
    // answer, was not counted. The size is asserted first because the lines below index the entry.
    ASSERT_EQ(window.runScore.InForce().valueSets.size(), 1u);
    EXPECT_EQ(window.runScore.InForce().valueSets[0].first, "realistic parts");
    EXPECT_EQ(window.runScore.InForce().valueSets[0].second.answered, 1);
}

// The example of help2.txt, as a teacher copies it out, is a file the program takes, and the
// next exercise of circuit 4 is drawn from its ranges.
TEST_F(ExerciseValuesTest, HelpExampleIsAFileTheProgramTakes) {
    QFile help(QStringLiteral("help2.txt"));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(help.readAll()).split(u'\n');
    // The whole line has to match, indentation included; indexOf gives -1 when the help text no
    // longer has it.
    const qsizetype start =
        lines.indexOf(QStringLiteral("  # Low-voltage bench: 3 V to 12 V, resistors from E12"));
    ASSERT_GE(start, 0);
    QByteArray example;
    // The example runs on over empty lines and ends at the first line with text that is not
    // indented.
    for (qsizetype i = start; i < lines.size() && (lines[i].isEmpty() || lines[i].startsWith(u' '));
         ++i) {
        // Drops the help text's indentation of two blanks; an empty line stays empty.
        example += lines[i].mid(2).toUtf8() + '\n';
    }
    // Read first, so that a refusal fails here and not in a message box.
    ASSERT_EQ(circuits::ReadRangeFile("bench.toml", example.toStdString()).error, "");
    fileName = writeRanges("bench.toml", example);
    for (QAction* item : {window.mSettingsCircuits1, window.mSettingsCircuits2,
                          window.mSettingsCircuits3, window.mSettingsCircuits5}) {
        click(item);
    }
    click(window.mSettingsValuesFile);
    EXPECT_EQ(marks(), (QList<bool>{false, false, true}));
    // The draws are random, so the bounds are checked on ten of them.
    for (int i = 0; i < 10; ++i) {
        click(window.mCircuitTest);
        EXPECT_GE(window.values.rVL, 3.3);
        EXPECT_LE(window.values.rVL, 5.1);
        EXPECT_LE(window.values.rVS2, 12);
        EXPECT_LE(window.values.rIL, 0.03);
    }
}

}  // namespace diodes_test
