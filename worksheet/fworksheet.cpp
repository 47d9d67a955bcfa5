/*
 * Runs the worksheet dialog: it takes over the exercise's settings, lets the user change them, and
 * writes the sheet as a PDF. Saving goes through readSettings, which checks the controls and fills
 * a WorksheetSettings, then a file name, then writeSheet; the dialog is accepted only when the
 * sheet was written. Two choices live in members beside their controls: valuesIndex with
 * fileValues for the value ranges, and classNames for a loaded class list. The handlers change
 * these only in step with what the controls show, and readSettings trusts the members.
 */
#include "worksheet/fworksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSpinBox>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "circuits/class_list.h"
#include "circuits/exercise.h"
#include "circuits/worksheet_arguments.h"
#include "shell/error_report.h"
#include "shell/message_box.h"
#include "shell/value_ranges_choice.h"
#include "worksheet/circuit_pictures.h"
#include "worksheet/worked_solutions.h"
#include "worksheet/worksheet_file.h"

namespace {

// A refusal of the dialog: the error icon and one OK button.
void ShowRefusal(QWidget* parent, const char* name, const QString& title, const QString& text) {
    quorvane::ShowMessageBox(parent, {.title = title,
                                      .text = text,
                                      .icon = QMessageBox::Critical,
                                      .buttons = QMessageBox::Ok,
                                      .objectName = QString::fromLatin1(name)});
}

// The key's own file beside the sheet: "sheet.pdf" has "sheet-key.pdf".
QString KeyFileName(const QString& sheetFileName) {
    // completeBaseName drops only the last suffix, so "unit.1.pdf" gives "unit.1-key.pdf" in the
    // same folder.
    const QFileInfo sheet(sheetFileName);
    return sheet.dir().filePath(sheet.completeBaseName() + QStringLiteral("-key.pdf"));
}

}  // namespace

void TfWorksheet::TakeSettings(const circuits::ExerciseCircuits& circuits, int model,
                               const circuits::RangeSet& values, circuits::MarkingRule rule) {
    // The controls must exist before any of them is set below.
    EnsureControls();
    markingRule = rule;
    // Circuits are indexed by their number, from 1, in both arrays.
    for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
        cbWorksheetCircuit[static_cast<std::size_t>(circuit)]->setChecked(
            circuits[static_cast<std::size_t>(circuit)]);
    }
    // Models count from 1 and the box's entries from 0; readSettings adds the 1 back.
    cobWorksheetModel->setCurrentIndex(model - 1);
    // The kind of range set is recognised by IsDesigned and then by name. Anything else is taken
    // as read from a file and kept in fileValues, since it could not be rebuilt from the index
    // alone.
    if (values.IsDesigned()) {
        valuesIndex = static_cast<int>(quorvane::ValuesChoice::Designed);
    } else if (values.name == circuits::RealisticRanges().name) {
        valuesIndex = static_cast<int>(quorvane::ValuesChoice::Realistic);
    } else {
        fileValues = values;
        valuesIndex = static_cast<int>(quorvane::ValuesChoice::File);
    }
    cobWorksheetValues->setCurrentIndex(valuesIndex);
}

// "From a file…" reads the file at once, so a bad one is refused before the sheet is set up.
void TfWorksheet::cobWorksheetValuesChange(int index) {
    quorvane::RunGuarded(this, [this, index] {
        if (index == static_cast<int>(quorvane::ValuesChoice::File)) {
            // valuesIndex still holds the choice before this change, so it tells which ranges are
            // in force while the new file is being read.
            const circuits::RangeSet& inForce =
                valuesIndex == static_cast<int>(quorvane::ValuesChoice::Realistic)
                    ? circuits::RealisticRanges()
                : valuesIndex == static_cast<int>(quorvane::ValuesChoice::File)
                    ? fileValues
                    : circuits::DesignedRanges();
            const QString name = quorvane::AskRangeFileName(this, askValuesFile);
            std::optional<circuits::RangeSet> read;
            if (!name.isEmpty()) {
                read = quorvane::ReadChosenRangeFile(this, name, inForce);
            }
            // A cancelled question and an unusable file end alike: the box goes back to the
            // earlier choice, and valuesIndex and fileValues stay as they were.
            if (!read) {
                cobWorksheetValues->setCurrentIndex(valuesIndex);
                return;
            }
            fileValues = std::move(*read);
        }
        // Set last, once a file choice has its ranges, so that the index never points at a file
        // that was not read.
        valuesIndex = index;
    });
}

// The settings are checked before the file name is asked for, so a refusal comes before the user
// picks a file. After a refusal, an empty name or a failed write the dialog stays open with its
// entries. A set askFileName replaces the file dialog.
void TfWorksheet::btWorksheetSaveClick() {
    quorvane::RunGuarded(this, [this] {
        circuits::WorksheetSettings settings;
        if (!readSettings(settings)) {
            return;
        }
        const QString fileName = askFileName ? askFileName() : askFileNameByDialog();
        if (!fileName.isEmpty() && writeSheet(settings, fileName)) {
            accept();
        }
    });
}

// Fills the settings in place and returns false after showing the reason for a refusal. They are
// then only partly filled and must not be used.
bool TfWorksheet::readSettings(circuits::WorksheetSettings& settings) {
    settings.count = edWorksheetCount->value();
    for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
        settings.circuits[static_cast<std::size_t>(circuit)] =
            cbWorksheetCircuit[static_cast<std::size_t>(circuit)]->isChecked();
    }
    if (!circuits::AnyExerciseEnabled(settings.circuits)) {
        ShowRefusal(this, "msgWorksheetNoCircuit", QStringLiteral("Invalid selection"),
                    QStringLiteral("At least one circuit has to be selected for the worksheet!"));
        return false;
    }
    settings.model = cobWorksheetModel->currentIndex() + 1;
    // An empty seed box, or one with only spaces, is read as "0".
    const std::string seed = edWorksheetSeed->text().trimmed().toStdString();
    if (const std::string reason =
            circuits::ReadWorksheetSeed(seed.empty() ? "0" : seed, settings.seed);
        !reason.empty()) {
        // The focus moves first, so that the user is back in the seed box once the message is
        // closed.
        edWorksheetSeed->setFocus();
        ShowRefusal(this, "msgWorksheetSeed", QStringLiteral("Invalid data"),
                    QString::fromStdString(reason));
        return false;
    }
    settings.key = cbWorksheetKey->isChecked();
    settings.solutions = cbWorksheetSolutions->isChecked();
    settings.markingRule = markingRule;
    settings.keySeparate = cbWorksheetKeySeparate->isChecked();
    settings.workingSpace = cbWorksheetWorkingSpace->isChecked();
    settings.paper = cobWorksheetPaper->currentIndex() == 1 ? circuits::PaperSize::Letter
                                                            : circuits::PaperSize::A4;
    // A loaded class list takes precedence over the number of students. Names are numbered in list
    // order from 1, as the size is read before the entry is added. Without a list, a count of 1
    // leaves students empty, and only 2 or more gives numbered students.
    if (!classNames.empty()) {
        for (const std::string& name : classNames) {
            settings.students.push_back({name, static_cast<int>(settings.students.size()) + 1});
        }
    } else if (edWorksheetStudents->value() > 1) {
        settings.students = circuits::NumberedStudents(edWorksheetStudents->value());
    }
    switch (static_cast<quorvane::ValuesChoice>(valuesIndex)) {
        case quorvane::ValuesChoice::Designed:
            settings.values = circuits::DesignedRanges();
            break;
        case quorvane::ValuesChoice::Realistic:
            settings.values = circuits::RealisticRanges();
            break;
        case quorvane::ValuesChoice::File:
            settings.values = fileValues;
            break;
    }
    return true;
}

void TfWorksheet::btWorksheetClassListClick() {
    quorvane::RunGuarded(this, [this] {
        const QString fileName = askClassListName ? askClassListName() : askClassListNameByDialog();
        // The previous list is dropped before the new one is read, so cancelling the question is
        // the way to remove a list. After a bad file, too, no list remains and the count can be
        // edited again.
        classNames.clear();
        edWorksheetStudents->setEnabled(true);
        laWorksheetClassList->setText(QStringLiteral("No class list"));
        if (fileName.isEmpty()) {
            return;
        }
        QFile file(fileName);
        std::string reason;
        std::vector<std::string> names;
        if (!file.open(QIODevice::ReadOnly)) {
            // The full stop ends the sentence that the refusal below builds around the reason.
            reason = file.errorString().toStdString() + ".";
        } else {
            reason = circuits::ReadClassList(file.readAll().toStdString(), names);
        }
        // An empty reason means success, for the opening as for the reading.
        if (!reason.empty()) {
            ShowRefusal(this, "msgWorksheetClassList", QStringLiteral("Invalid data"),
                        QStringLiteral("The class list \"%1\" cannot be used: %2")
                            .arg(QFileInfo(fileName).fileName(), QString::fromStdString(reason)));
            return;
        }
        classNames = std::move(names);
        edWorksheetStudents->setValue(static_cast<int>(classNames.size()));
        // The box now only shows the size of the list; readSettings takes the names themselves.
        edWorksheetStudents->setEnabled(false);
        laWorksheetClassList->setText(QStringLiteral("%1 names from %2")
                                          .arg(classNames.size())
                                          .arg(QFileInfo(fileName).fileName()));
    });
}

QString TfWorksheet::askClassListNameByDialog() {
    return QFileDialog::getOpenFileName(this, QStringLiteral("Class list"), QString(),
                                        QStringLiteral("Text files (*.txt);;All files (*)"));
}

QString TfWorksheet::askFileNameByDialog() {
    return QFileDialog::getSaveFileName(this, QStringLiteral("Save worksheet"),
                                        QStringLiteral("worksheet.pdf"),
                                        QStringLiteral("PDF files (*.pdf)"));
}

// Returns true only when the files were written. A failure is explained to the user here, while
// any other outcome, such as a cancelled run, returns false without a message.
bool TfWorksheet::writeSheet(const circuits::WorksheetSettings& settings, const QString& fileName) {
    // The pictures come from the working directory. One that cannot be read throws here, before
    // the progress dialog opens or a file is written.
    const quorvane::CircuitPictures pictures;
    // The same seeded settings serve for counting the steps and for writing, so both describe one
    // sheet.
    const circuits::WorksheetSettings seeded = circuits::WithSeed(settings);
    // The key's name is passed along even when no separate key was asked for.
    const quorvane::WorksheetFiles files{fileName, KeyFileName(fileName), {}};

    QProgressDialog progress(QStringLiteral("Writing the worksheet…"), QStringLiteral("Cancel"), 0,
                             quorvane::WorksheetSteps(seeded, false), this);
    progress.setObjectName(QStringLiteral("dlgWorksheetProgress"));
    progress.setWindowTitle(QStringLiteral("Worksheet"));
    // A modal progress dialog handles pending events inside setValue, which is how a press of
    // Cancel is noticed during the writing.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelayMs);
    progress.setValue(0);
    const quorvane::WorksheetWrite written = quorvane::WriteWorksheetFiles(
        seeded, pictures, files, quorvane::WorkedSolutions(), [&progress](int done, int) {
            // setValue lets the dialog show itself and take the press of its Cancel button.
            progress.setValue(done);
            // Returning false asks the writer to stop.
            return !progress.wasCanceled();
        });
    // Closes the progress dialog before a refusal can appear.
    progress.reset();

    if (written.outcome == quorvane::WorksheetWrite::Outcome::Failed) {
        ShowRefusal(this, "msgWorksheetNotSaved", QStringLiteral("Worksheet not saved"),
                    QStringLiteral("The worksheet could not be written to \"%1\": %2.")
                        .arg(written.fileName, written.reason));
    }
    return written.outcome == quorvane::WorksheetWrite::Outcome::Written;
}
