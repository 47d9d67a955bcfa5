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

void TfWorksheet::takeSettings(const circuits::ExerciseCircuits& circuits, int model) {
    ensureControls();
    for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
        cbWorksheetCircuit[static_cast<std::size_t>(circuit)]->setChecked(
            circuits[static_cast<std::size_t>(circuit)]);
    }
    cobWorksheetModel->setCurrentIndex(model - 1);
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
