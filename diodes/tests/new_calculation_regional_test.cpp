// With a decimal comma in the regional settings, the breakdown voltage typed in the selection
// dialog comes back in the main window with it, and one typed with a decimal point is no number.

#include "diodes/tests/program_windows_fixture.h"
#include "tests/support/report_text.h"

namespace diodes_test {

using NewCalculationRegionalTest = ProgramWindowsTest;

TEST_F(NewCalculationRegionalTest, TypedBreakdownVoltageShowsTheDecimalComma) {
    newCalculation(DialogChoice{5, "Custom", "Silicon", "75,5"});
    EXPECT_EQ(window.values.rPIV, 75.5);
    EXPECT_EQ(box("edVS2")->text(), "75,5");

    typeAll({{"edVS", "100"}, {"edID", "0,5"}});
    pressAction();
    EXPECT_EQ(box("edR1")->text(), "49,000");
}

TEST_F(NewCalculationRegionalTest, BreakdownVoltageWithADecimalPointIsNoNumber) {
    newCalculation([this] {
        pick(DialogChoice{5, "Custom", "Silicon", "75.5"});
        const BoxSeen report = ClickAnsweringBox(fData, ui.btSelect, QStringLiteral("Error"),
                                                 PressButton(QMessageBox::Ok));
        EXPECT_TRUE(report.ran);
        EXPECT_EQ(report.text, "\"75.5\" is an invalid float." + kReportTail);
        EXPECT_TRUE(fData.isVisible());
        ClickExpectingNoBox(ui.btCancel);
    });
    EXPECT_EQ(fData.sButton, "cancel");
}

}  // namespace diodes_test
