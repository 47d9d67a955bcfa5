// With a decimal comma in the regional settings, values are typed and results shown with it, and
// a decimal point is no separator at all.

#include <clocale>

#include "diodes/tests/main_window_fixture.h"
#include "tests/support/report_text.h"

namespace diodes_test {

// The German settings are real ones: the C library, which QApplication set from the environment,
// writes a decimal comma too, so a number written or read through it anywhere would show here.
class RegionalResultsTest : public MainWindowTest {
  protected:
    void SetUp() override {
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        MainWindowTest::SetUp();
    }
};

TEST_F(RegionalResultsTest, ResultsUseTheRegionalDecimalSeparator) {
    type("edVS", "10");
    type("edR1", "1000");
    pressAction();
    EXPECT_EQ(box("edVD")->text(), "0,700");
    EXPECT_EQ(box("edID")->text(), "9,300");

    layOut("calc", 4, 2, "");
    type("edVS", "20");
    type("edVS2", "40");
    type("edVLamp", "10");
    type("edILamp", "1");
    type("edIDVS1", "0,5");
    pressAction();
    EXPECT_EQ(box("edR1")->text(), "6,667");
}

TEST_F(RegionalResultsTest, DecimalPointIsNoNumber) {
    type("edVS", "1.5");
    type("edR1", "1000");
    ExpectModal report("msgErrorReport", PressButton(QMessageBox::Ok));
    pressAction();
    ASSERT_TRUE(report.ran());
    EXPECT_EQ(report.text, "\"1.5\" is an invalid float." + kReportTail);
    EXPECT_TRUE(box("edVD")->text().isEmpty());
}

}  // namespace diodes_test
