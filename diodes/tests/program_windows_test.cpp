// The program's start-up: the main window shown and laid out for circuit 1, the selection dialog
// and the help window created and hidden, their controls left for their first use.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "diodes/program_windows.h"

namespace {

// The controls left for their first use guard the start-up figure of bench/startup.sh
// (bench_startup_program against a bare main window).
TEST(ProgramStartTest, ShowsTheMainWindowAndLeavesTheOtherTwoToTheirFirstUse) {
    ProgramWindows windows;
    EXPECT_TRUE(windows.fDiodes.isVisible());
    EXPECT_EQ(windows.fDiodes.btAction->text(), QStringLiteral("Calculation"));

    for (const QWidget* later : {static_cast<QWidget*>(&windows.fDiodes.fData),
                                 static_cast<QWidget*>(&windows.fDiodes.fHelp)}) {
        EXPECT_FALSE(later->isVisible()) << qPrintable(later->objectName());
        EXPECT_TRUE(later->findChildren<QWidget*>().isEmpty()) << qPrintable(later->objectName());
    }
    EXPECT_EQ(windows.fDiodes.fData.objectName(), QStringLiteral("fData"));
    EXPECT_EQ(windows.fDiodes.fHelp.objectName(), QStringLiteral("fHelp"));
    windows.fDiodes.close();
}

}  // namespace
