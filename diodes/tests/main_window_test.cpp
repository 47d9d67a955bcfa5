// The main window as it opens, its menu tree, and the end of the program.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include "diodes/tests/main_window_fixture.h"

namespace diodes_test {

// Checks the state the window gives itself, so no layOut comes first. The fixture's SetUp has only
// shown and activated it.
TEST_F(MainWindowTest, OpensOnCircuit1WithSiliconUnderThePracticalModel) {
    EXPECT_EQ(window.windowTitle(), "Diode circuits");
    EXPECT_EQ(window.centralWidget()->size(), QSize(1223, 420));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(label("StaticText1")->text(), "Electronics: Simple diode circuits.");

    EXPECT_EQ(label("lacircuit")->text(), "Forward-biased diode circuit (1 resistor).");
    EXPECT_FALSE(label("imCircuit")->pixmap().isNull());
    EXPECT_TRUE(label("imEval")->pixmap().isNull());
    QLabel* diode = label("laDiode");
    EXPECT_TRUE(diode->isVisible());
    EXPECT_EQ(diode->text(), "Si");
    EXPECT_EQ(diode->pos(), QPoint(305, 264));
    EXPECT_FALSE(box("edComplete")->isVisible());
    EXPECT_FALSE(label("laComplete")->isVisible());
    // The opening layout already has the editability of a calculation: given boxes open, result
    // boxes read-only and empty.
    for (const char* given : {"edVS", "edR1"}) {
        EXPECT_FALSE(box(given)->isReadOnly()) << given;
    }
    for (const char* result : {"edVD", "edVR", "edID", "edIR"}) {
        EXPECT_TRUE(box(result)->isReadOnly()) << result;
        EXPECT_TRUE(box(result)->text().isEmpty()) << result;
    }
    EXPECT_EQ(window.btAction->text(), "Calculation");
    EXPECT_EQ(control<QPlainTextEdit>("edCircuit")->toPlainText(),
              "Determination of the forward voltage and the forward current of a forward-biased "
              "diode circuit. Calculations done, using the practical diode model.");

    // The mode is neither "calc" nor "test" yet, although the button already reads "Calculation".
    EXPECT_EQ(window.sMode, "start");
    EXPECT_EQ(window.iCircuit, 1);
    EXPECT_EQ(window.iModel, 2);
    EXPECT_EQ(window.sDiode, "Si");
    // The array is indexed by circuit number, so the loop starts at 1.
    for (int circuit = 1; circuit <= 5; ++circuit) {
        EXPECT_TRUE(window.aExercises[circuit]) << circuit;
    }
    // The generator exists from the start, so an exercise can be drawn without first setting a
    // seed.
    EXPECT_TRUE(window.randomDraw.has_value());
}

// The user reads the description and cannot change it: keys typed into it change nothing, and a
// description longer than the box's width wraps into lines rather than running past its edge.
TEST_F(MainWindowTest, DescriptionBoxWrapsAndTakesNoTyping) {
    // Circuit 4's description is too long for one line at the box's width of 720 pixels, which the
    // line count below depends on.
    layOut("calc", 4, 2, "");
    auto* description = control<QPlainTextEdit>("edCircuit");
    EXPECT_EQ(description->geometry(), QRect(496, 88, 720, 64));
    const QString text = description->toPlainText();
    // In a scroll area the viewport is the child widget that covers the contents and receives the
    // mouse, so the events go there as a user's would.
    QTest::mouseClick(description->viewport(), Qt::LeftButton);
    QTest::keyClicks(description->viewport(), "typed");
    QTest::keyClick(description->viewport(), Qt::Key_Backspace);
    EXPECT_EQ(description->toPlainText(), text);
    // The description is a single paragraph, hence one text block; more than one line in its
    // layout can only come from wrapping.
    EXPECT_GT(description->document()->firstBlock().layout()->lineCount(), 1);
    EXPECT_FALSE(description->horizontalScrollBar()->isVisible());
}

// The menu tree in display order, one line per item: indentation, caption and check mark.
QStringList MenuTree(const QList<QAction*>& items, const QString& indent = QString()) {
    // Works depth first: each item is followed by its submenu's lines, indented by two more
    // spaces. "Ideal", two levels down, becomes "    Ideal [ ]". Items that are not checkable get
    // no mark.
    QStringList lines;
    for (QAction* item : items) {
        QString line = indent + item->text();
        if (item->isCheckable()) {
            line += item->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        }
        lines << line;
        if (item->menu() != nullptr) {
            lines << MenuTree(item->menu()->actions(), indent + QStringLiteral("  "));
        }
    }
    return lines;
}

TEST_F(MainWindowTest, MenuTreeHasItsCaptionsAndCheckMarks) {
    const QStringList expected = {
        "Circuit",
        "  New calculation",
        "  New exercise",
        "  Exit",
        "Settings",
        "  Diode model",
        "    Ideal [ ]",
        "    Practical [x]",
        "    Complete [ ]",
        "  Exercise circuits",
        "    Forward-biased diode (1 resistor) [x]",
        "    Forward-biased diode (2 resistors) [x]",
        "    Reverse-biased diode [x]",
        "    Diode breakdown voltage [x]",
        "    Zener diode [x]",
        "  Marking",
        "    Within 0.001 (V, A, Ω, W) [x]",
        "    Within 1 % of each value [ ]",
        "  Exercise values",
        "    As designed [x]",
        "    Realistic parts [ ]",
        "    From a file… [ ]",
        "Study",
        "  Solution",
        "  Compare models",
        "  Worksheet…",
        "  Practise these values",
        "Help",
        "  Electronics help",
        "  Program help",
        "  About",
    };
    // The whole list is compared, so an item that is added, moved, renamed or differently checked
    // fails the test, and a new menu item needs its line above.
    EXPECT_EQ(MenuTree(window.menuBar()->actions()), expected);
    EXPECT_TRUE(window.mSettingsModel->isEnabled());
    EXPECT_EQ(window.mSettingsCircuits5->objectName(), "mSettingsCircuits5");
}

// Qt flips the mark of a checkable action when it is triggered, before the handler runs. These
// items must not do so, or the mark could disagree with the setting its handler chose.
TEST_F(MainWindowTest, ClickedItemsDoNotCheckThemselves) {
    // Ideal and Realistic start unchecked and the other four checked, so both directions of an
    // unwanted flip are covered.
    for (QAction* item : {window.mSettingsModelIdeal, window.mSettingsModelPractical,
                          window.mSettingsCircuits1, window.mSettingsCircuits4,
                          window.mSettingsValuesDesigned, window.mSettingsValuesRealistic}) {
        const bool checked = item->isChecked();
        // Without its handler, which sets the mark as the settings menu says.
        QObject::disconnect(item, &QAction::triggered, &window, nullptr);
        item->trigger();
        EXPECT_EQ(item->isChecked(), checked) << item->objectName().toStdString();
    }
}

// Ends the program the way the row names, while a second top-level window is open.
struct EndRow {
    std::string name;
    // A plain function pointer that is handed the window: the rows are made before any fixture
    // exists, so they cannot hold a window of their own. Lambdas without captures convert to it.
    void (*end)(TfDiodes& window);
};

class ProgramEndTest : public MainWindowTest, public testing::WithParamInterface<EndRow> {
  protected:
    // Replaces the fixture's check, which expects the main window to be the one still visible;
    // here the test has already closed it.
    void TearDown() override { EXPECT_TRUE(VisibleTopLevelWindows().isEmpty()); }
};

TEST_P(ProgramEndTest, ClosingTheMainWindowEndsTheProgram) {
    QWidget helpWindow;
    helpWindow.setWindowTitle(QStringLiteral("Diode circuits help"));
    // The zero timer fires only once exec() is running. Ending the program before that would have
    // no event loop to stop, and exec() would then start and wait.
    QTimer::singleShot(0, &window, [this, &helpWindow] {
        // With a second window open, Qt's own rule of quitting when the last window closes does
        // not apply, so closing the main window has to end the program by itself.
        helpWindow.show();
        GetParam().end(window);
    });
    // Only a program that failed to end reaches this.
    QTimer::singleShot(10000, &window, [] { QCoreApplication::exit(2); });
    // Exit code 0 means the program ended by itself, 2 that the ten-second timer stopped it. That
    // timer is tied to the window, so it is dropped with the fixture and cannot reach into a later
    // test's event loop.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
}

// Both ways must lead to the same end: the menu's Exit item, and close(), which sends the window
// the same kind of close event as its title bar button.
INSTANTIATE_TEST_SUITE_P(Ways, ProgramEndTest,
                         testing::Values(EndRow{"ExitItem",
                                                [](TfDiodes& w) { w.mCircuitExit->trigger(); }},
                                         EndRow{"CloseBox", [](TfDiodes& w) { w.close(); }}),
                         RowName());

}  // namespace diodes_test
