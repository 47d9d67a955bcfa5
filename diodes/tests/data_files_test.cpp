// The data files of the working directory, each one missing, empty, not what its name says, cut
// short or a folder: where the program reads the broken file it reports it once per reading, the
// box it was for stays empty, and everything that needs the other files works on. A picture that
// Qt decodes in part (a JPEG cut short) is shown as far as it goes; an empty help text is a help
// text, shown as an empty visible help window; a help file that is not text is shown as its bytes
// read as UTF-8.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <optional>

#include "diodes/tests/layout_expectations.h"
#include "diodes/tests/program_windows_fixture.h"
#include "diodes/tests/true_results.h"
#include "shell/utf8.h"
#include "tests/support/report_text.h"

namespace diodes_test {

enum class Fault { Missing, Empty, Text, Binary, Truncated, Folder };

struct FileFault {
    std::string name;
    QString file;
    Fault fault;
    bool reported;  // whether reading the file ends in the report "Unable to open file"
};

const QStringList kDataFiles = {"d1.jpg",      "d2.jpg",    "d3.jpg",    "d4.jpg",
                                "correct.png", "false.png", "help1.txt", "help2.txt"};

// Puts a broken file at the path; `bytes` are those of a good file to cut short or misplace.
void WriteBroken(const QString& path, Fault fault, const QByteArray& bytes) {
    if (fault == Fault::Missing) {
        return;
    }
    if (fault == Fault::Folder) {
        EXPECT_TRUE(QDir().mkdir(path));
        return;
    }
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    if (fault == Fault::Text) {
        file.write("This is a text file, not a picture.\n");
    } else if (fault == Fault::Binary) {
        file.write(bytes);
    } else if (fault == Fault::Truncated) {
        file.write(bytes.left(bytes.size() / 2));
    }
}

// A copy of the assets with the row's file broken, made the working directory before the
// windows are created, since the main window reads the picture of circuit 1 as it is created.
class BrokenFileFolder : public testing::WithParamInterface<FileFault> {
  protected:
    BrokenFileFolder() {
        const FileFault& row = GetParam();
        EXPECT_TRUE(folder.isValid());
        for (const QString& file : kDataFiles) {
            const QString copy = folder.filePath(file);
            if (file == row.file) {
                // A help file that is not text is the picture of circuit 1.
                QFile good(row.fault == Fault::Binary ? QStringLiteral("d1.jpg") : file);
                EXPECT_TRUE(good.open(QIODevice::ReadOnly));
                WriteBroken(copy, row.fault, good.readAll());
            } else {
                EXPECT_TRUE(QFile::copy(file, copy)) << file.toStdString();
            }
        }
        EXPECT_TRUE(QDir::setCurrent(folder.path()));
        startReport.emplace("msgErrorReport", PressButton(QMessageBox::Ok));
    }
    ~BrokenFileFolder() { QDir::setCurrent(assets); }

    const QString assets = QDir::currentPath();
    QTemporaryDir folder;
    // Armed before the main window reads its first picture.
    std::optional<ExpectModal> startReport;
};

class DataFileTest : public BrokenFileFolder, public ProgramWindowsTest {
  protected:
    bool broken(const QString& file) const {
        return GetParam().file == file && GetParam().reported;
    }

    static QString Unreadable(const QString& file) {
        return "Unable to open file \"" + file + "\"." + kReportTail;
    }

    // Runs what reads the file: the report comes exactly when the file is broken, and only then.
    void reading(const QString& file, const std::function<void()>& action) {
        ExpectModal report("msgErrorReport", PressButton(QMessageBox::Ok));
        action();
        EXPECT_EQ(report.ran(), broken(file))
            << file.toStdString() << ": " << report.text.toStdString();
        if (report.ran()) {
            EXPECT_EQ(report.text, Unreadable(file));
        }
    }

    // The circuit is laid out with its picture, or, its picture broken, the layout ended at the
    // picture: the title is the circuit's, the box is empty.
    void expectCircuitShown(int circuit, const QString& picture, const QString& diode) {
        SCOPED_TRACE(circuit);
        EXPECT_EQ(window.lacircuit->text(),
                  quorvane::FromUtf8(circuits::aCircuitTitles[circuit]) + u'.');
        if (broken(picture)) {
            // No picture, and no description of one for a screen reader.
            EXPECT_TRUE(window.imCircuit->pixmap().isNull());
            EXPECT_TRUE(window.imCircuit->accessibleDescription().isEmpty());
            return;
        }
        ExpectLayout(window, Layout(circuit, true, 2, diode));
        if (GetParam().file == picture) {
            // Decoded as far as it goes, at the picture's full size.
            EXPECT_EQ(window.imCircuit->pixmap().size(), QPixmap(assets + '/' + picture).size());
        }
    }

    void calculateCircuit1() {
        typeAll({{"edVS", "10"}, {"edR1", "1000"}});
        ClickExpectingNoBox(window.btAction);
        EXPECT_EQ(box("edVD")->text(), AsShown(0.7));
        EXPECT_EQ(box("edID")->text(), AsShown(9.3));
    }

    void newCircuit(const DialogChoice& choice, const QString& picture, const QString& diode) {
        reading(picture, [&] { newCalculation(choice); });
        expectCircuitShown(choice.circuit, picture, diode);
    }

    // An exercise of a circuit whose picture is good, marked right and then wrong.
    void exercises() {
        QAction* const only = GetParam().file == QStringLiteral("d1.jpg")
                                  ? window.mSettingsCircuits2
                                  : window.mSettingsCircuits1;
        for (QAction* item :
             {window.mSettingsCircuits1, window.mSettingsCircuits2, window.mSettingsCircuits3,
              window.mSettingsCircuits4, window.mSettingsCircuits5}) {
            if (item != only) {
                chooseMenuItem(item);
            }
        }
        window.randomDraw.emplace(20200501);
        for (const QString& evaluation :
             {QStringLiteral("correct.png"), QStringLiteral("false.png")}) {
            SCOPED_TRACE(evaluation.toStdString());
            chooseMenuItem(window.mCircuitTest);
            ASSERT_EQ(window.btAction->text(), "Answer");
            if (evaluation == QStringLiteral("correct.png")) {
                for (const Answer& answer : TrueResults(window)) {
                    type(answer.box, AsShown(answer.value));
                }
            }
            reading(evaluation, [this] { pressAction(); });
            if (broken(evaluation)) {
                EXPECT_TRUE(window.imEval->pixmap().isNull());
                EXPECT_EQ(window.btAction->text(), "Answer");
            } else {
                EXPECT_EQ(window.imEval->pixmap().toImage(),
                          QPixmap(assets + '/' + evaluation).toImage());
                EXPECT_EQ(window.btAction->text(), "Question");
            }
        }
    }

    void help(QAction* item, const QString& file) {
        reading(file, [&] { chooseMenuItem(item); });
        const QString text = helpUi.edHelp->toPlainText();
        EXPECT_EQ(fHelp.isVisible(), !broken(file));
        if (GetParam().file != file) {
            EXPECT_FALSE(text.isEmpty());
        } else if (GetParam().fault == Fault::Binary) {
            EXPECT_TRUE(text.contains(QChar::ReplacementCharacter)) << "not read as UTF-8";
        } else {
            EXPECT_TRUE(text.isEmpty());
        }
        if (fHelp.isVisible()) {
            QTest::mouseClick(helpUi.btClose, Qt::LeftButton);
        }
    }
};

TEST_P(DataFileTest, IsReportedWhereReadAndTheRestWorks) {
    ASSERT_EQ(startReport->ran(), broken("d1.jpg"));
    if (broken("d1.jpg")) {
        EXPECT_EQ(startReport->text, Unreadable("d1.jpg"));
        // The layout ended at the picture: the grid is still as designed, and it calculates.
        EXPECT_TRUE(window.edVS2->isVisible());
    }
    startReport.reset();
    expectCircuitShown(1, "d1.jpg", "Si");
    calculateCircuit1();

    newCircuit({2, "Custom", "Silicon", ""}, "d2.jpg", "Si");
    newCircuit({3, "1N34A", "Germanium", ""}, "d3.jpg", "Ge");
    newCircuit({5, "1N4004", "Silicon", ""}, "d3.jpg", "Si");
    newCircuit({4, "Custom", "Silicon", ""}, "d4.jpg", "");
    // Each reading reads the file anew. A layout that ended at its picture leaves the grid of the
    // circuit before, which is then no grid to calculate circuit 1 in.
    newCircuit({1, "Custom", "Silicon", ""}, "d1.jpg", "Si");
    if (!broken("d1.jpg")) {
        calculateCircuit1();
    }

    exercises();
    help(window.mHelpElectronics, "help1.txt");
    help(window.mHelpHelp, "help2.txt");
}

std::vector<FileFault> AllFaults() {
    const std::vector<std::pair<Fault, std::string>> pictureFaults = {
        {Fault::Missing, "Missing"},
        {Fault::Empty, "Empty"},
        {Fault::Text, "TextFile"},
        {Fault::Truncated, "CutShort"},
        {Fault::Folder, "Folder"}};
    const std::vector<std::pair<Fault, std::string>> helpFaults = {{Fault::Missing, "Missing"},
                                                                   {Fault::Empty, "Empty"},
                                                                   {Fault::Binary, "Picture"},
                                                                   {Fault::Folder, "Folder"}};
    std::vector<FileFault> rows;
    for (const QString& file : kDataFiles) {
        const bool text = file.endsWith(QStringLiteral(".txt"));
        for (const auto& [fault, faultName] : text ? helpFaults : pictureFaults) {
            // Qt decodes a JPEG cut short as far as it goes; a PNG cut short not at all. An
            // empty text file or one that is not text can still be read.
            const bool reported =
                text ? fault == Fault::Missing || fault == Fault::Folder
                     : !(fault == Fault::Truncated && file.endsWith(QStringLiteral(".jpg")));
            std::string name = file.toStdString();
            name[0] = static_cast<char>(std::toupper(name[0]));
            name.replace(name.find('.'), 1, "_");
            rows.push_back({name + '_' + faultName, file, fault, reported});
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Files, DataFileTest, testing::ValuesIn(AllFaults()), RowName());

}  // namespace diodes_test
