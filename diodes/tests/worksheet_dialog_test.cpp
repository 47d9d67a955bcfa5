// "Study" > "Worksheet…": the dialog with the settings of the main window, the refusals that keep
// it open, and the sheet it saves, read back and compared with the command line's.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressDialog>
#include <QSpinBox>
#include <QTemporaryDir>

#include "diodes/tests/main_window_fixture.h"
#include "diodes/tests/menu_clicks.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/small_file_system.h"
#include "worksheet/fworksheet.h"
#include "worksheet/tests/pdf_text.h"
#include "worksheet/tests/sheet_files.h"

namespace diodes_test {

// Drives the worksheet dialog as a user would: a menu click opens it, the steps of the test type
// and click while it is shown, and the saved PDF files are read back after it has closed. The
// question for a file name is replaced by a callback that counts its calls and returns a path the
// test controls. A sheet is judged by its text, mostly against one that the command line program
// makes from the same settings. Steps that end in a refusal have to cancel the dialog themselves,
// because a refused save leaves it open.
class WorksheetDialogTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        dialog = &window.fWorksheet;
        // The callback reads fileName when it is called, not here, so a test can still point the
        // save elsewhere after SetUp.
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

    // The n-th value is the wanted state of circuit n, so {true, true, false, true, false} selects
    // circuits 1, 2 and 4. Only boxes in another state are clicked: the dialog opens with the
    // circuits of the main window, and a click on a box that is already right would turn it over.
    // A shorter list leaves the remaining boxes as they are.
    void setCircuits(std::initializer_list<bool> on) {
        int circuit = 1;
        for (bool checked : on) {
            QCheckBox* box = dialog->findChild<QCheckBox*>(
                QStringLiteral("cbWorksheetCircuit%1").arg(circuit++));
            // A failed ASSERT returns from this helper only; the steps that called it go on and
            // the test is marked as failed.
            ASSERT_NE(box, nullptr);
            if (box->isChecked() != checked) {
                // The click goes to the left edge, where the check mark is. A check box reacts
                // only on its mark and label, and the middle of a wide box can lie beyond both.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            }
        }
    }

    // Sets the count, model, seed and key; the circuits, students, paper and the other check boxes
    // keep their state. The model counts from 1 but the list from 0, so model 3 picks entry 2,
    // "complete". The key is given as the wanted state, not as a click.
    void typeSettings(int count, int model, const QString& seed, bool key) {
        auto* countBox = dialog->findChild<QSpinBox*>(QStringLiteral("edWorksheetCount"));
        ASSERT_NE(countBox, nullptr);
        // With the old number selected the typed digits replace it; otherwise they would be joined
        // to it.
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

    // Has to stay above fileName, whose initial value calls files.path(): members are initialised
    // in the order of their declaration.
    SheetFiles files;
    TfWorksheet* dialog = nullptr;
    QString fileName = files.path(QStringLiteral("sheet.pdf"));
    // Zero after a refusal shows that the dialog checked its settings before it asked where to
    // save.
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
            // Triggering the menu entry of circuit 3 takes it out of the selection, so 1, 2, 4 and
            // 5 are left.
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
    // Cancel has to end the dialog without asking for a name and without leaving a file.
    EXPECT_EQ(fileNamesAsked, 0);
    EXPECT_TRUE(files.files().isEmpty());
}

// The same settings typed into the dialog and given on the command line make the same sheet.
TEST_F(WorksheetDialogTest, SavesTheSameSheetAsTheCommandLine) {
    openDialog([this] {
        // These settings are repeated as arguments of the command below; a change on one side
        // needs the same change on the other.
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
    // Without this check two unreadable files could pass as equal, both giving an empty list of
    // pages.
    ASSERT_FALSE(fromDialog.isEmpty());
    // Comparing the two sheets alone would miss a setting that both ways of saving ignore, so the
    // sheet's own line of settings is checked as well.
    EXPECT_TRUE(
        fromDialog.first().contains(QStringLiteral("Circuits 1, 2, 4; complete model; seed 2027")));
    EXPECT_EQ(fromDialog, PdfPages(command));
}

// The sheet's instructions state the rule the program marks by when the sheet is saved.
TEST_F(WorksheetDialogTest, InstructionsStateTheMarkingRuleInForce) {
    // Saves with the settings the dialog opens with and returns the first page. Each call writes
    // to the same file, so the text has to be taken before the next call. simplified() turns line
    // breaks into single spaces, so a phrase is found even where the page wraps it.
    const auto instructions = [this] {
        openDialog([this] { ClickExpectingNoBox(save()); });
        const QStringList pages = PdfPages(fileName);
        return pages.isEmpty() ? QString() : pages.first().simplified();
    };
    EXPECT_TRUE(instructions().contains(QStringLiteral("by less than 0.001 in V, A, Ω or W")));
    EXPECT_TRUE(ClickMenuItem(window.menuBar(), window.mSettingsMarkingRelative));
    const QString relative = instructions();
    // The two limits meet at a true value of 0.05, where 1 % is 0.0005. Below that the fixed limit
    // is the wider one, above it the percentage.
    EXPECT_TRUE(relative.contains(QStringLiteral("within 1 % of the true value, or within 0.0005")))
        << relative.toStdString();
    EXPECT_FALSE(relative.contains(QStringLiteral("by less than 0.001")));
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
        // "12a" starts with a valid number, so this also catches a reader that stops at the first
        // letter and takes 12. The upper limit in the message is the largest unsigned 64-bit
        // number.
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
    // The missing folder makes the write itself fail, after the settings have been accepted and
    // the name has been given.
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
    // The failed write may leave nothing behind.
    EXPECT_TRUE(files.files().isEmpty());
}

// The progress dialog shown at once, so that its Cancel can be pressed during the write.
TEST_F(WorksheetDialogTest, CancelledWriteLeavesTheOldFileAndTheDialogOpen) {
    {
        // The inner block closes the file, so its content is on disk before the dialog writes to
        // the same name.
        QFile old(fileName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("last year's sheet");
    }
    dialog->progressDelayMs = 0;
    openDialog([this] {
        // 100 is the largest count the dialog takes, which makes the write long enough to be
        // stopped on the way.
        typeSettings(100, 2, QStringLiteral("5"), true);
        // Has to exist before Save is clicked, because the progress dialog comes and goes during
        // that click.
        ExpectModal progress(QStringLiteral("dlgWorksheetProgress"), [](QWidget* shown) {
            auto* bar = qobject_cast<QProgressDialog*>(shown);
            ASSERT_NE(bar, nullptr);
            // Shows that the write was still going on when Cancel was pressed; a finished one
            // would prove nothing about cancelling.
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
    // No partly written file may remain beside the old sheet.
    EXPECT_EQ(files.files(), QStringList{QStringLiteral("sheet.pdf")});
}

// A class with its key apart, typed and clicked into the dialog, is the command line's.
TEST_F(WorksheetDialogTest, SavesAClassWithTheKeyApartAsTheCommandLineDoes) {
    openDialog([this] {
        // The key is switched off in the sheet itself; the separate key comes from its own check
        // box below.
        typeSettings(4, 2, QStringLiteral("4711"), false);
        auto* students = dialog->findChild<QSpinBox*>(QStringLiteral("edWorksheetStudents"));
        ASSERT_NE(students, nullptr);
        EXPECT_EQ(students->maximum(), 500);
        students->selectAll();
        QTest::keyClicks(students, QStringLiteral("3"));
        // These boxes are clicked without a look at their state, so the test relies on both being
        // off when the dialog opens.
        for (const char* name : {"cbWorksheetKeySeparate", "cbWorksheetWorkingSpace"}) {
            auto* box = dialog->findChild<QCheckBox*>(QString::fromLatin1(name));
            ASSERT_NE(box, nullptr) << name;
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
        auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("cobWorksheetPaper"));
        ASSERT_NE(paper, nullptr);
        PickItem(paper, paper->findText(QStringLiteral("Letter")));
        ClickExpectingNoBox(save());
    });
    // One file name is given, and the name of the key is made from it: sheet.pdf leads to
    // sheet-key.pdf.
    EXPECT_EQ(files.files(), (QStringList{"sheet-key.pdf", "sheet.pdf"}));
    const QString command = files.path(QStringLiteral("command.pdf"));
    const QString commandKey = files.path(QStringLiteral("command-key.pdf"));
    // The command names neither circuits nor a model, so the comparison also requires its defaults
    // to match the dialog's circuits and model 2.
    EXPECT_EQ(
        QProcess::execute(QStringLiteral(QUORVANE_PROGRAM),
                          {QStringLiteral("--worksheet"), command, QStringLiteral("--count=4"),
                           QStringLiteral("--seed=4711"), QStringLiteral("--students=3"),
                           QStringLiteral("--key-file"), commandKey,
                           QStringLiteral("--working-space"), QStringLiteral("--paper=letter")}),
        0);
    const QStringList sheet = PdfPages(fileName);
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_TRUE(sheet.last().contains(QStringLiteral("Student 3")));
    EXPECT_FALSE(sheet.join(u'\n').contains(QStringLiteral("Answer key")));
    EXPECT_EQ(sheet, PdfPages(command));
    const QStringList key = PdfPages(files.path(QStringLiteral("sheet-key.pdf")));
    ASSERT_FALSE(key.isEmpty());
    EXPECT_TRUE(key.first().contains(QStringLiteral("Answer key")));
    EXPECT_EQ(key, PdfPages(commandKey));
}

TEST_F(WorksheetDialogTest, ClassListNamesTheSheetsAndABrokenOneIsRefused) {
    // The lists lie in a folder of their own, apart from the saved sheets.
    QTemporaryDir lists;
    const QString good = lists.filePath(QStringLiteral("class.txt"));
    const QString broken = lists.filePath(QStringLiteral("broken.txt"));
    // The good list has an empty line, which must not count as a name, as well as Greek and
    // Cyrillic letters, an apostrophe and a comma inside a name. The broken one has a control
    // character in its second line, the line the message has to give.
    for (const auto& [name, content] :
         {std::pair{good, QByteArray("Ελένη\n\nАнна Петрова\nO'Brien, Seán\n")},
          std::pair{broken, QByteArray("Ada\nAl\x01n\n")}}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QString listName = good;
    // Holds a reference to the local listName, so each click on the button reads the current value
    // and the test can change lists while the dialog is open.
    dialog->askClassListName = [&listName] { return listName; };
    openDialog([&] {
        auto* students = dialog->findChild<QSpinBox*>(QStringLiteral("edWorksheetStudents"));
        auto* list = dialog->findChild<QLabel*>(QStringLiteral("laWorksheetClassList"));
        auto* choose = dialog->findChild<QPushButton*>(QStringLiteral("btWorksheetClassList"));
        ASSERT_NE(students, nullptr);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(choose, nullptr);
        EXPECT_EQ(list->text(), QStringLiteral("No class list"));

        // The broken list comes first, so the checks after it can show that a refusal leaves the
        // label and the number of students untouched.
        listName = broken;
        const BoxSeen refused = ClickAnsweringBox(*dialog, choose, QStringLiteral("Invalid data"),
                                                  PressButton(QMessageBox::Ok));
        EXPECT_TRUE(refused.ran);
        EXPECT_EQ(refused.text,
                  QStringLiteral("The class list \"broken.txt\" cannot be used: Line 2 "
                                 "of the class list holds a control character."));
        EXPECT_EQ(list->text(), QStringLiteral("No class list"));
        EXPECT_TRUE(students->isEnabled());

        listName = good;
        ClickExpectingNoBox(choose);
        EXPECT_EQ(list->text(), QStringLiteral("3 names from class.txt"));
        // With a list loaded the number of students follows from its names, and the box is locked
        // so that the two cannot differ.
        EXPECT_EQ(students->value(), 3);
        EXPECT_FALSE(students->isEnabled());
        typeSettings(2, 2, QStringLiteral("8"), true);
        ClickExpectingNoBox(save());
    });
    const QStringList pages = PdfPages(fileName);
    const QString text = pages.join(u'\n');
    for (const char* name : {"Ελένη", "Анна Петрова", "O'Brien, Seán"}) {
        // On a sheet the name ends its line, while in the key ", variant" follows it. The two
        // checks therefore tell the places apart.
        EXPECT_TRUE(text.contains(QString::fromUtf8(name) + u'\n')) << name;
        EXPECT_TRUE(text.contains(QString::fromUtf8(name) + QStringLiteral(", variant")))
            << "in the key: " << name;
    }
    EXPECT_TRUE(ContainsInOrder(text, {QStringLiteral("variant 1"), QStringLiteral("variant 2"),
                                       QStringLiteral("variant 3"), QStringLiteral("Answer key")}));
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
    // The old sheet has two exercises and seed 2, the new one a single exercise and seed 1, so the
    // two cannot be confused later.
    ASSERT_EQ(
        QProcess::execute(QStringLiteral(QUORVANE_PROGRAM),
                          {QStringLiteral("--worksheet"), fileName, QStringLiteral("--count"),
                           QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("2")}),
        0);
    const QByteArray old = FileBytes(fileName);
    int written = 0;
    int refused = 0;
    // Free space grows by 4096 bytes a step and the loop ends with the first sheet saved. Up to
    // 512 KiB that makes at most 129 steps.
    for (qint64 free = 0; free <= 512 * 1024 && written == 0; free += 4096) {
        SCOPED_TRACE(free);
        ASSERT_TRUE(disk.leaveFree(free));
        openDialog([&] {
            typeSettings(1, 2, QStringLiteral("1"), true);
            const BoxSeen box =
                ClickAnsweringBox(*dialog, save(), QStringLiteral("Worksheet not saved"),
                                  PressButton(QMessageBox::Ok));
            // No message box means that the sheet was saved. The return leaves only these steps,
            // not the test.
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
        // After a success the file holds the new sheet, so the old bytes are compared only while
        // nothing has been written.
        if (written == 0) {
            EXPECT_EQ(FileBytes(fileName), old);
        }
        EXPECT_EQ(disk.files(), QStringList{QStringLiteral("sheet.pdf")});
    }
    // Also fails if the loop ran out of steps with every save refused.
    ASSERT_EQ(written, 1) << "the sheet was never written";
    EXPECT_TRUE(IsReadablePdf(fileName));
    const QStringList pages = PdfPages(fileName);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.first().contains(QStringLiteral("practical model; seed 1")));
    // Counts the steps that were surely too small. A sheet of 20000 bytes gives 20000 / 4096 = 4,
    // while the steps with 0, 4096, 8192, 12288 and 16384 bytes free all fall short, which makes 5
    // refusals. Fewer than 4 would mean that a cut-off sheet had been reported as saved.
    EXPECT_GE(refused, static_cast<int>(QFileInfo(fileName).size() / 4096))
        << "a step with less space than the sheet needs was taken for a success";
}

}  // namespace diodes_test
