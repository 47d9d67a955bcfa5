// The help menu: the two help texts in the one help window beside the main window, read anew at
// each choice, a help file that cannot be opened, and the About box.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <algorithm>

#include "diodes/tests/program_windows_fixture.h"
#include "tests/support/files.h"
#include "tests/support/report_text.h"

namespace diodes_test {

// Help files are written into a folder of the test's own, made the working directory; the
// assets' folder is the working directory again afterwards.
class HelpMenuTest : public ProgramWindowsTest {
  protected:
    void TearDown() override {
        QDir::setCurrent(assets);
        ProgramWindowsTest::TearDown();
    }

    void workInOwnFolder() {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }

    QString helpText() const { return helpUi.edHelp->toPlainText(); }

    void closeHelp() {
        QTest::mouseClick(helpUi.btClose, Qt::LeftButton);
        EXPECT_FALSE(fHelp.isVisible());
    }

    const QString assets = QDir::currentPath();
    QTemporaryDir folder;
};

TEST_F(HelpMenuTest, ProgramHelpReplacesElectronicsHelpInTheOneHelpWindow) {
    workInOwnFolder();
    WriteFile("help1.txt", "Electronics help\nsecond line\n");
    WriteFile("help2.txt", "Program help\n");

    chooseMenuItem(window.mHelpElectronics);
    ASSERT_TRUE(fHelp.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&fHelp));
    EXPECT_EQ(helpText(), "Electronics help\nsecond line");

    chooseMenuItem(window.mHelpHelp);
    EXPECT_EQ(helpText(), "Program help");
    QStringList windows = VisibleTopLevelWindows();
    std::sort(windows.begin(), windows.end());
    EXPECT_EQ(windows, QStringList({"fDiodes", "fHelp"}));
    closeHelp();
}

struct HelpItemRow {
    std::string name;
    QAction* TfDiodes::*item;
    QString file;
    bool windowOpen;  // whether the help window is still open at the next choice of the item
};

class HelpItemTest : public HelpMenuTest, public testing::WithParamInterface<HelpItemRow> {
  protected:
    void chooseHelpItem() { chooseMenuItem(window.*GetParam().item); }
};

TEST_P(HelpItemTest, ReadsItsFileAnewAtEachChoice) {
    const HelpItemRow& row = GetParam();
    workInOwnFolder();
    WriteFile(row.file, "first\n");
    chooseHelpItem();
    EXPECT_EQ(helpText(), "first");
    if (!row.windowOpen) {
        closeHelp();  // the next choice shows the window again
    }

    WriteFile(row.file, "second\nthird\n");
    chooseHelpItem();
    EXPECT_EQ(helpText(), "second\nthird");

    WriteFile(row.file, "");
    chooseHelpItem();
    EXPECT_EQ(helpText(), "");
    EXPECT_TRUE(fHelp.isVisible());
    closeHelp();
}

TEST_P(HelpItemTest, MissingFileEmptiesTheBoxAndIsReported) {
    const HelpItemRow& row = GetParam();
    workInOwnFolder();
    WriteFile(row.file, "shown before\n");
    chooseHelpItem();
    ASSERT_EQ(helpText(), "shown before");
    if (!row.windowOpen) {
        closeHelp();
    }
    ASSERT_TRUE(QFile::remove(row.file));

    ExpectModal report("msgErrorReport", PressButton(QMessageBox::Ok));
    chooseHelpItem();
    ASSERT_TRUE(report.ran());

    EXPECT_EQ(report.text, "Unable to open file \"" + row.file + "\"." + kReportTail);
    EXPECT_EQ(helpText(), "");
    EXPECT_EQ(fHelp.isVisible(), row.windowOpen);
    if (row.windowOpen) {
        closeHelp();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Items, HelpItemTest,
    testing::Values(
        HelpItemRow{"ElectronicsHelpHidden", &TfDiodes::mHelpElectronics, "help1.txt", false},
        HelpItemRow{"ElectronicsHelpOpen", &TfDiodes::mHelpElectronics, "help1.txt", true},
        HelpItemRow{"ProgramHelpHidden", &TfDiodes::mHelpHelp, "help2.txt", false},
        HelpItemRow{"ProgramHelpOpen", &TfDiodes::mHelpHelp, "help2.txt", true}),
    RowName());

// With the help window open, calculations, "New calculation" and "About" work as ever, and the
// help window stays where it is with its text.
TEST_F(HelpMenuTest, MainWindowStaysUsableBesideTheHelpWindow) {
    chooseMenuItem(window.mHelpElectronics);
    ASSERT_TRUE(fHelp.isVisible());
    const QPoint place = fHelp.pos();
    const QString text = helpText();
    EXPECT_TRUE(text.startsWith("ELECTRONICS HELP"));

    typeAll({{"edVS", "10"}, {"edR1", "1000"}});
    pressAction();
    EXPECT_EQ(box("edID")->text(), "9.300");

    newCalculation(DialogChoice{2, "Custom", "Silicon", ""});
    EXPECT_EQ(window.iCircuit, 2);
    typeAll({{"edVS", "10"}, {"edR1", "1000"}, {"edR2", "1000"}});
    pressAction();
    EXPECT_EQ(box("edID")->text(), "8.600");

    ExpectModal about("About \"Quorvane\"", PressButton(QMessageBox::Ok));
    chooseMenuItem(window.mHelpAbout);
    EXPECT_TRUE(about.ran());

    EXPECT_TRUE(fHelp.isVisible());
    EXPECT_EQ(fHelp.pos(), place);
    EXPECT_EQ(helpText(), text);
    closeHelp();
}

TEST_F(HelpMenuTest, AboutBoxNamesTheProgramAndItsVersion) {
    const QStringList before = snapshot();
    ExpectModal about("About \"Quorvane\"", PressButton(QMessageBox::Ok));
    chooseMenuItem(window.mHelpAbout);
    ASSERT_TRUE(about.ran());

    EXPECT_EQ(about.text,
              "Electronics: Simple diode circuits.\r\n"
              "Circuit values calculator and exercise generator.\r\n"
              "\r\n"
              "Version 1.0 (December 2019 – May 2020)");
    EXPECT_EQ(about.icon, QMessageBox::Information);
    EXPECT_EQ(about.buttons, QMessageBox::Ok);
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(fHelp.isVisible());
}

}  // namespace diodes_test
