#include "fworksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "circuit_pictures.h"
#include "error_report.h"
#include "exercise.h"
#include "worked_solutions.h"
#include "worksheet_arguments.h"
#include "worksheet_file.h"

namespace {

template <typename Control>
Control* Create(QWidget* parent, const char* name) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QLabel* CreateLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    auto* label = Create<QLabel>(parent, name);
    label->setText(caption);
    label->setBuddy(buddy);
    return label;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A refusal of the dialog: the error icon and one OK button.
void ShowRefusal(QWidget* parent, const char* name, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QString::fromLatin1(name));
    box.exec();
}

}  // namespace

TfWorksheet::TfWorksheet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fWorksheet"));
    setWindowTitle(QStringLiteral("Worksheet"));
    setModal(true);
}

void TfWorksheet::ensureControls() {
    if (controlsBuilt) {
        return;
    }
    controlsBuilt = true;
    createControls();
    connectHandlers();
}

void TfWorksheet::setVisible(bool visible) {
    if (visible) {
        ensureControls();
    }
    QDialog::setVisible(visible);
}

void TfWorksheet::createControls() {
    edWorksheetCount = Create<QSpinBox>(this, "edWorksheetCount");
    edWorksheetCount->setRange(circuits::kWorksheetMinCount, circuits::kWorksheetMaxCount);
    edWorksheetCount->setValue(circuits::WorksheetSettings().count);
    laWorksheetCount = CreateLabel(this, "laWorksheetCount", QStringLiteral("Number of exercises"),
                                   edWorksheetCount);

    auto* circuitList = new QVBoxLayout;
    static constexpr std::array<const char*, circuits::kCircuitCount + 1> kNames = {
        "",
        "cbWorksheetCircuit1",
        "cbWorksheetCircuit2",
        "cbWorksheetCircuit3",
        "cbWorksheetCircuit4",
        "cbWorksheetCircuit5"};
    for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
        QCheckBox*& box = cbWorksheetCircuit[static_cast<std::size_t>(circuit)];
        box = Create<QCheckBox>(this, kNames[static_cast<std::size_t>(circuit)]);
        box->setText(QStringLiteral("%1. ").arg(circuit) +
                     FromUtf8(circuits::aCircuitTitles[static_cast<std::size_t>(circuit)]));
        box->setChecked(true);
        circuitList->addWidget(box);
    }
    laWorksheetCircuits =
        CreateLabel(this, "laWorksheetCircuits", QStringLiteral("Circuits"), cbWorksheetCircuit[1]);

    cobWorksheetModel = Create<QComboBox>(this, "cobWorksheetModel");
    for (int model = circuits::kModelIdeal; model <= circuits::kModelComplete; ++model) {
        cobWorksheetModel->addItem(
            FromUtf8(circuits::aModelNames[static_cast<std::size_t>(model)]));
    }
    cobWorksheetModel->setCurrentIndex(circuits::kModelPractical - 1);
    laWorksheetModel =
        CreateLabel(this, "laWorksheetModel", QStringLiteral("Diode model"), cobWorksheetModel);

    edWorksheetSeed = Create<QLineEdit>(this, "edWorksheetSeed");
    edWorksheetSeed->setPlaceholderText(QStringLiteral("a new one"));
    laWorksheetSeed = CreateLabel(this, "laWorksheetSeed", QStringLiteral("Seed"), edWorksheetSeed);

    cbWorksheetKey = Create<QCheckBox>(this, "cbWorksheetKey");
    cbWorksheetKey->setText(QStringLiteral("Answer key"));
    cbWorksheetSolutions = Create<QCheckBox>(this, "cbWorksheetSolutions");
    cbWorksheetSolutions->setText(QStringLiteral("Worked solutions in the key"));

    btWorksheetSave = Create<QPushButton>(this, "btWorksheetSave");
    btWorksheetSave->setText(QStringLiteral("Save PDF…"));
    btWorksheetSave->setDefault(true);
    btWorksheetCancel = Create<QPushButton>(this, "btWorksheetCancel");
    btWorksheetCancel->setText(QStringLiteral("Cancel"));

    auto* form = new QFormLayout;
    form->addRow(laWorksheetCount, edWorksheetCount);
    form->addRow(laWorksheetCircuits, circuitList);
    form->addRow(laWorksheetModel, cobWorksheetModel);
    form->addRow(laWorksheetSeed, edWorksheetSeed);
    form->addRow(nullptr, cbWorksheetKey);
    form->addRow(nullptr, cbWorksheetSolutions);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btWorksheetSave);
    buttons->addWidget(btWorksheetCancel);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(form);
    whole->addLayout(buttons);
}

void TfWorksheet::connectHandlers() {
    connect(btWorksheetSave, &QPushButton::clicked, this, &TfWorksheet::btWorksheetSaveClick);
    connect(btWorksheetCancel, &QPushButton::clicked, this, &TfWorksheet::reject);
}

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
