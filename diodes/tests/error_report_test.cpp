// Failures that no handler catches reach the general error report: OK goes on with what the
// handler had done up to the failure, Abort ends the program.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>

#include "main_window_fixture.h"

namespace diodes_test {

const QString kReportTail = QStringLiteral(
    "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.");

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

// The window is created in a working directory whose circuit picture of circuit 1 is missing or
// is no picture.
struct PictureRow {
    std::string name;
    QByteArray content;  // written to d1.jpg unless empty
};

class MissingPictureTest : public testing::TestWithParam<PictureRow> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        if (!GetParam().content.isEmpty()) {
            QFile picture(folder.filePath(QStringLiteral("d1.jpg")));
            ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
            picture.write(GetParam().content);
        }
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    void TearDown() override {
        QDir::setCurrent(previous);
        EXPECT_TRUE(VisibleTopLevelWindows().isEmpty());
    }

    QTemporaryDir folder;
    QString previous;
};

TEST_P(MissingPictureTest, IsReportedAtStartAndTheProgramGoesOn) {
    ExpectModal report("msgErrorReport", PressButton(QMessageBox::Ok));
    TfDiodes window;
    ASSERT_TRUE(report.ran());
    ExpectReport(report, "Unable to open file \"d1.jpg\".");

    // The layout ended at the picture: the title was already set, the grid is still as designed.
    window.show();
    EXPECT_EQ(window.lacircuit->text(), "Forward-biased diode circuit (1 resistor).");
    EXPECT_TRUE(window.edVS2->isVisible());

    QTest::keyClicks(window.edVS, QStringLiteral("10"));
    QTest::keyClicks(window.edR1, QStringLiteral("1000"));
    QTest::mouseClick(window.btAction, Qt::LeftButton);
    EXPECT_EQ(window.edVD->text(), "0.700");
    window.close();
}

INSTANTIATE_TEST_SUITE_P(Pictures, MissingPictureTest,
                         testing::Values(PictureRow{"Missing", {}},
                                         PictureRow{"NotAPicture", "no picture at all"}),
                         RowName());

}  // namespace diodes_test
