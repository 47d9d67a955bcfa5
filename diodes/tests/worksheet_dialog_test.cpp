// "Study" > "Worksheet…": the dialog with the settings of the main window, the refusals that keep
// it open, and the sheet it saves, read back and compared with the command line's.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QSpinBox>

#include "diodes/tests/main_window_fixture.h"
#include "diodes/tests/menu_clicks.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/small_file_system.h"
#include "worksheet/fworksheet.h"
#include "worksheet/tests/pdf_text.h"
#include "worksheet/tests/sheet_files.h"

namespace diodes_test {

class WorksheetDialogTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        dialog = &window.fWorksheet;
        dialog->askFileName = [this] {
            ++fileNamesAsked;
            return fileName;
        };
    }

    // "Study" > "Worksheet…" with `steps` on the shown dialog; the steps close it.
    void openDialog(const std::function<void()>& steps) {
        UseDialog(
            *dialog,
            [this] { EXPECT_TRUE(ClickMenuItem(window.menuBar(), window.mStudyWorksheet)); },
            steps);
    }

    void setCircuits(std::initializer_list<bool> on) {
        int circuit = 1;
        for (bool checked : on) {
            QCheckBox* box = dialog->findChild<QCheckBox*>(
                QStringLiteral("cbWorksheetCircuit%1").arg(circuit++));
            ASSERT_NE(box, nullptr);
            if (box->isChecked() != checked) {
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            }
        }
    }

    void typeSettings(int count, int model, const QString& seed, bool key) {
        auto* countBox = dialog->findChild<QSpinBox*>(QStringLiteral("edWorksheetCount"));
        ASSERT_NE(countBox, nullptr);
        countBox->selectAll();
        QTest::keyClicks(countBox, QString::number(count));
        PickItem(dialog->findChild<QComboBox*>(QStringLiteral("cobWorksheetModel")), model - 1);
        TypeInto(dialog->findChild<QLineEdit*>(QStringLiteral("edWorksheetSeed")), seed);
        auto* keyBox = dialog->findChild<QCheckBox*>(QStringLiteral("cbWorksheetKey"));
        ASSERT_NE(keyBox, nullptr);
        if (keyBox->isChecked() != key) {
            QTest::mouseClick(keyBox, Qt::LeftButton, {}, QPoint(6, keyBox->height() / 2));
        }
    }

    QAbstractButton* save() const {
        return dialog->findChild<QPushButton*>(QStringLiteral("btWorksheetSave"));
    }
    QAbstractButton* cancel() const {
        return dialog->findChild<QPushButton*>(QStringLiteral("btWorksheetCancel"));
    }

    SheetFiles files;
    TfWorksheet* dialog = nullptr;
    QString fileName = files.path(QStringLiteral("sheet.pdf"));
    int fileNamesAsked = 0;
};

TEST_F(WorksheetDialogTest, OpensWithTheCircuitsAndTheModelOfTheSettings) {
    window.mSettingsCircuits3->trigger();
    window.mSettingsModelIdeal->trigger();
    openDialog([this] {
        for (int circuit = 1; circuit <= 5; ++circuit) {
            auto* box =
                dialog->findChild<QCheckBox*>(QStringLiteral("cbWorksheetCircuit%1").arg(circuit));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isChecked(), circuit != 3) << circuit;
        }
        auto* model = dialog->findChild<QComboBox*>(QStringLiteral("cobWorksheetModel"));
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->currentText(), QStringLiteral("ideal"));
        auto* count = dialog->findChild<QSpinBox*>(QStringLiteral("edWorksheetCount"));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->minimum(), 1);
        EXPECT_EQ(count->maximum(), 100);
        for (const char* name : {"edWorksheetSeed", "cbWorksheetKey", "cbWorksheetSolutions"}) {
            EXPECT_NE(dialog->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
        }
        EXPECT_EQ(save()->text(), QStringLiteral("Save PDF…"));
        QTest::mouseClick(cancel(), Qt::LeftButton);
    });
    EXPECT_EQ(fileNamesAsked, 0);
    EXPECT_TRUE(files.files().isEmpty());
}

// The same settings typed into the dialog and given on the command line make the same sheet.
TEST_F(WorksheetDialogTest, SavesTheSameSheetAsTheCommandLine) {
    openDialog([this] {
        setCircuits({true, true, false, true, false});
        typeSettings(6, 3, QStringLiteral("2027"), true);
        auto* solutions = dialog->findChild<QCheckBox*>(QStringLiteral("cbWorksheetSolutions"));
        ASSERT_NE(solutions, nullptr);
        QTest::mouseClick(solutions, Qt::LeftButton, {}, QPoint(6, solutions->height() / 2));
        ClickExpectingNoBox(save());
    });
    EXPECT_EQ(fileNamesAsked, 1);
    const QString command = files.path(QStringLiteral("command.pdf"));
    EXPECT_EQ(QProcess::execute(
                  QStringLiteral(QUORVANE_PROGRAM),
                  {QStringLiteral("--worksheet"), command, QStringLiteral("--count"),
                   QStringLiteral("6"), QStringLiteral("--circuits"), QStringLiteral("1,2,4"),
                   QStringLiteral("--model"), QStringLiteral("complete"), QStringLiteral("--seed"),
                   QStringLiteral("2027"), QStringLiteral("--key"), QStringLiteral("--solutions")}),
              0);
    const QStringList fromDialog = PdfPages(fileName);
    ASSERT_FALSE(fromDialog.isEmpty());
    EXPECT_TRUE(
        fromDialog.first().contains(QStringLiteral("Circuits 1, 2, 4; complete model; seed 2027")));
    EXPECT_EQ(fromDialog, PdfPages(command));
}

TEST_F(WorksheetDialogTest, RefusesASheetWithoutACircuitAndStaysOpen) {
    openDialog([this] {
        setCircuits({false, false, false, false, false});
        const BoxSeen box = ClickAnsweringBox(*dialog, save(), QStringLiteral("Invalid selection"),
                                              PressButton(QMessageBox::Ok));
        EXPECT_TRUE(box.ran);
        EXPECT_EQ(box.text,
                  QStringLiteral("At least one circuit has to be selected for the worksheet!"));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QMessageBox::Ok);
        EXPECT_TRUE(dialog->isVisible());
        QTest::mouseClick(cancel(), Qt::LeftButton);
    });
    EXPECT_EQ(fileNamesAsked, 0);
}

TEST_F(WorksheetDialogTest, RefusesASeedThatIsNoNumber) {
    openDialog([this] {
        typeSettings(3, 2, QStringLiteral("12a"), false);
        const BoxSeen box = ClickAnsweringBox(*dialog, save(), QStringLiteral("Invalid data"),
                                              PressButton(QMessageBox::Ok));
        EXPECT_TRUE(box.ran);
        EXPECT_EQ(box.text, QStringLiteral("The seed must be a whole number from 0 to "
                                           "18446744073709551615, not \"12a\"."));
        EXPECT_TRUE(dialog->isVisible());
        QTest::mouseClick(cancel(), Qt::LeftButton);
    });
    EXPECT_EQ(fileNamesAsked, 0);
}

TEST_F(WorksheetDialogTest, UnwritablePlaceNamesFileAndReasonAndStaysOpen) {
    fileName = files.path(QStringLiteral("no such folder/sheet.pdf"));
    openDialog([this] {
        const BoxSeen box = ClickAnsweringBox(
            *dialog, save(), QStringLiteral("Worksheet not saved"), PressButton(QMessageBox::Ok));
        EXPECT_TRUE(box.ran);
        EXPECT_EQ(box.text, QStringLiteral("The worksheet could not be written to \"%1\": No such "
                                           "file or directory.")
                                .arg(fileName));
        EXPECT_TRUE(dialog->isVisible());
        QTest::mouseClick(cancel(), Qt::LeftButton);
    });
    EXPECT_TRUE(files.files().isEmpty());
}

// The progress dialog shown at once, so that its Cancel can be pressed during the write.
TEST_F(WorksheetDialogTest, CancelledWriteLeavesTheOldFileAndTheDialogOpen) {
    {
        QFile old(fileName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last year's sheet");
    }
    dialog->progressDelayMs = 0;
    openDialog([this] {
        typeSettings(100, 2, QStringLiteral("5"), true);
        ExpectModal progress(QStringLiteral("dlgWorksheetProgress"), [](QWidget* shown) {
            auto* bar = qobject_cast<QProgressDialog*>(shown);
            ASSERT_NE(bar, nullptr);
            EXPECT_LT(bar->value(), bar->maximum());
            QTest::mouseClick(bar->findChild<QPushButton*>(), Qt::LeftButton);
        });
        QTest::mouseClick(save(), Qt::LeftButton);
        EXPECT_TRUE(progress.ran());
        EXPECT_TRUE(dialog->isVisible());
        QTest::mouseClick(cancel(), Qt::LeftButton);
    });
    QFile old(fileName);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "last year's sheet");
    EXPECT_EQ(files.files(), QStringList{QStringLiteral("sheet.pdf")});
}

// Free space swept from none until the sheet fits: at every step the dialog either saves a whole
// sheet and closes, or says why in the system's words, stays open and leaves the old sheet as it
// was, byte for byte.
TEST_F(WorksheetDialogTest, FullDiskKeepsTheOldSheetAndTheDialogOpen) {
    SmallFileSystem disk(1024 * 1024);
    if (!disk.unavailable().isEmpty()) {
        GTEST_SKIP() << disk.unavailable().toStdString();
    }
    fileName = disk.path(QStringLiteral("sheet.pdf"));
    ASSERT_EQ(
        QProcess::execute(QStringLiteral(QUORVANE_PROGRAM),
                          {QStringLiteral("--worksheet"), fileName, QStringLiteral("--count"),
                           QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("2")}),
        0);
    const QByteArray old = FileBytes(fileName);
    int written = 0;
    int refused = 0;
    for (qint64 free = 0; free <= 512 * 1024 && written == 0; free += 4096) {
        SCOPED_TRACE(free);
        ASSERT_TRUE(disk.leaveFree(free));
        openDialog([&] {
            typeSettings(1, 2, QStringLiteral("1"), true);
            const BoxSeen box =
                ClickAnsweringBox(*dialog, save(), QStringLiteral("Worksheet not saved"),
                                  PressButton(QMessageBox::Ok));
            if (!box.ran) {
                ++written;
                EXPECT_FALSE(dialog->isVisible());
                return;
            }
            ++refused;
            EXPECT_EQ(box.text, QStringLiteral("The worksheet could not be written to \"%1\": No "
                                               "space left on device.")
                                    .arg(fileName));
            EXPECT_TRUE(dialog->isVisible());
            QTest::mouseClick(cancel(), Qt::LeftButton);
        });
        if (written == 0) {
            EXPECT_EQ(FileBytes(fileName), old);
        }
        EXPECT_EQ(disk.files(), QStringList{QStringLiteral("sheet.pdf")});
    }
    ASSERT_EQ(written, 1) << "the sheet was never written";
    EXPECT_TRUE(IsReadablePdf(fileName));
    const QStringList pages = PdfPages(fileName);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.first().contains(QStringLiteral("practical model; seed 1")));
    EXPECT_GE(refused, static_cast<int>(QFileInfo(fileName).size() / 4096))
        << "a step with less space than the sheet needs was taken for a success";
}

}  // namespace diodes_test
