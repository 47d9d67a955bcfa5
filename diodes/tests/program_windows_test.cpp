// The program's start-up: the main window shown and laid out for circuit 1, the selection dialog,
// the help window and the solution window created and hidden, their controls left for their first
// use.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "diodes/program_windows.h"

namespace {

// The controls left for their first use guard the start-up figure of bench/startup.sh
// (bench_startup_program against a bare main window).
TEST(ProgramStartTest, ShowsTheMainWindowAndLeavesTheOthersToTheirFirstUse) {
    ProgramWindows windows;
    EXPECT_TRUE(windows.fDiodes.isVisible());
    EXPECT_EQ(windows.fDiodes.btAction->text(), QStringLiteral("Calculation"));

    for (const QWidget* later : {static_cast<QWidget*>(&windows.fDiodes.fData),
                                 static_cast<QWidget*>(&windows.fDiodes.fHelp),
                                 static_cast<QWidget*>(&windows.fDiodes.fSolution)}) {
        EXPECT_FALSE(later->isVisible()) << qPrintable(later->objectName());
        EXPECT_TRUE(later->findChildren<QWidget*>().isEmpty()) << qPrintable(later->objectName());
    }
    EXPECT_EQ(windows.fDiodes.fData.objectName(), QStringLiteral("fData"));
    EXPECT_EQ(windows.fDiodes.fHelp.objectName(), QStringLiteral("fHelp"));
    EXPECT_EQ(windows.fDiodes.fSolution.objectName(), QStringLiteral("fSolution"));
    windows.fDiodes.close();
}

}  // namespace
