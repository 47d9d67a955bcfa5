// Failures that no handler catches reach the general error report: OK goes on with what the
// handler had done up to the failure, Abort ends the program.

#include <QClipboard>
#include <QGuiApplication>
#include <cstdlib>

#include "diodes/tests/main_window_fixture.h"
#include "tests/support/report_text.h"

namespace diodes_test {

void ExpectReport(const ExpectModal& report, const QString& message) {
    EXPECT_EQ(report.text, message + kReportTail);
    EXPECT_EQ(report.icon, QMessageBox::Critical);
    EXPECT_EQ(report.buttons, QMessageBox::Ok | QMessageBox::Abort);
}

struct FailureRow {
    std::string name;
    QString sourceVoltage;
    QString resistance;
    QString message;
};

class CalculationFailureTest : public MainWindowTest,
                               public testing::WithParamInterface<FailureRow> {};

TEST_P(CalculationFailureTest, IsReportedAndWritesNoResult) {
    const FailureRow& row = GetParam();
    type("edVS", row.sourceVoltage);
    type("edR1", row.resistance);

    ExpectModal report("msgErrorReport", PressButton(QMessageBox::Ok));
    pressAction();
    ASSERT_TRUE(report.ran());

    ExpectReport(report, row.message);
    for (const char* result : {"edVD", "edVR", "edID", "edIR"}) {
        EXPECT_TRUE(box(result)->text().isEmpty()) << result;
    }
    EXPECT_EQ(window.btAction->text(), "Calculation");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, CalculationFailureTest,
    testing::Values(FailureRow{"NotANumber", "abc", "1000", "\"abc\" is an invalid float."},
                    FailureRow{"Overflow", "1E300", "1E-300", "Floating point overflow."}),
    RowName());

// A text pasted into a box may hold a NUL character; the report quotes the text whole.
TEST_F(MainWindowTest, ReportQuotesAPastedTextWithANulCharacterWhole) {
    const QString text = QStringLiteral("5") + QChar(u'\0') + QStringLiteral("x");
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(window.edVS, Qt::LeftButton);
    QTest::keyClick(window.edVS, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(window.edVS->text(), text);

    ExpectModal report("msgErrorReport", PressButton(QMessageBox::Ok));
    pressAction();
    ASSERT_TRUE(report.ran());
    ExpectReport(report, u'"' + text + QStringLiteral("\" is an invalid float."));
}

TEST_F(MainWindowTest, AbortEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            type("edVS", "abc");
            ExpectModal report("msgErrorReport", PressButton(QMessageBox::Abort));
            pressAction();
            // Reached only when Abort did not end the program.
            std::exit(0);
        },
        testing::ExitedWithCode(EXIT_FAILURE), "");
}

// Escape closes the report as OK does: the program goes on with the typed values kept. (Were
// Escape to choose Abort, the process would end here, and the test with it as a failure.)
TEST_F(MainWindowTest, EscapeGoesOnAsOkDoes) {
    type("edVS", "abc");
    ExpectModal report("msgErrorReport", PressKey(Qt::Key_Escape));
    pressAction();
    ASSERT_TRUE(report.ran());
    EXPECT_EQ(window.edVS->text(), "abc");
    EXPECT_EQ(window.btAction->text(), "Calculation");
}

}  // namespace diodes_test
