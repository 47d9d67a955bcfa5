#include "worksheet/fworksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSpinBox>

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

}  // namespace

void TfWorksheet::takeSettings(const circuits::ExerciseCircuits& circuits, int model,
                               const circuits::RangeSet& values) {
    ensureControls();
    for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
        cbWorksheetCircuit[static_cast<std::size_t>(circuit)]->setChecked(
            circuits[static_cast<std::size_t>(circuit)]);
    }
    cobWorksheetModel->setCurrentIndex(model - 1);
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
            if (!read) {
                cobWorksheetValues->setCurrentIndex(valuesIndex);
                return;
            }
            fileValues = std::move(*read);
        }
        valuesIndex = index;
    });
}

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
    const std::string seed = edWorksheetSeed->text().trimmed().toStdString();
    if (const std::string reason =
            circuits::ReadWorksheetSeed(seed.empty() ? "0" : seed, settings.seed);
        !reason.empty()) {
        edWorksheetSeed->setFocus();
        ShowRefusal(this, "msgWorksheetSeed", QStringLiteral("Invalid data"),
                    QString::fromStdString(reason));
        return false;
    }
    settings.key = cbWorksheetKey->isChecked();
    settings.solutions = cbWorksheetSolutions->isChecked();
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

QString TfWorksheet::askFileNameByDialog() {
    return QFileDialog::getSaveFileName(this, QStringLiteral("Save worksheet"),
                                        QStringLiteral("worksheet.pdf"),
                                        QStringLiteral("PDF files (*.pdf)"));
}

bool TfWorksheet::writeSheet(const circuits::WorksheetSettings& settings, const QString& fileName) {
    const quorvane::CircuitPictures pictures;
    const circuits::Worksheet sheet =
        circuits::DrawWorksheet(settings, quorvane::WorkedSolutions());

    QProgressDialog progress(QStringLiteral("Writing the worksheet…"), QStringLiteral("Cancel"), 0,
                             quorvane::WorksheetSteps(sheet), this);
    progress.setObjectName(QStringLiteral("dlgWorksheetProgress"));
    progress.setWindowTitle(QStringLiteral("Worksheet"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelayMs);
    progress.setValue(0);
    const quorvane::WorksheetWrite written =
        quorvane::WriteWorksheetPdf(sheet, pictures, fileName, [&progress](int done, int) {
            // setValue lets the dialog show itself and take the press of its Cancel button.
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    progress.reset();

    if (written.outcome == quorvane::WorksheetWrite::Outcome::Failed) {
        ShowRefusal(this, "msgWorksheetNotSaved", QStringLiteral("Worksheet not saved"),
                    QStringLiteral("The worksheet could not be written to \"%1\": %2.")
                        .arg(fileName, written.reason));
    }
    return written.outcome == quorvane::WorksheetWrite::Outcome::Written;
}
