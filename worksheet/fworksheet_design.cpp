// The worksheet dialog's window: its border, its controls at their places with their captions,
// and which handler each button runs. Positions are logical pixels in the main window's face.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "circuits/circuit_problem.h"
#include "shell/design_font.h"
#include "shell/designed_controls.h"
#include "shell/utf8.h"
#include "shell/value_ranges_choice.h"
#include "shell/window_flags.h"
#include "worksheet/fworksheet.h"

using quorvane::CreateCaptioned;
using quorvane::CreateControl;

namespace {

constexpr int kCaptionLeft = 16;
constexpr int kControlLeft = 188;
constexpr int kBoxWidth = 364;
constexpr int kRowHeight = 30;
constexpr int kCircuitTop = 60;
constexpr int kBoxHeight = 31;  // as the main window's edit boxes
// The spin box's own edit box, inside its frame and arrows, needs two pixels more.
constexpr int kSpinBoxHeight = 33;

constexpr std::array<const char*, circuits::kCircuitCount + 1> kCircuitBoxNames = {
    "",
    "cbWorksheetCircuit1",
    "cbWorksheetCircuit2",
    "cbWorksheetCircuit3",
    "cbWorksheetCircuit4",
    "cbWorksheetCircuit5"};

QLabel* CreateCaption(QWidget* parent, const char* name, int top, const QString& caption,
                      QWidget* control) {
    auto* label = CreateControl<QLabel>(parent, name, QPoint(kCaptionLeft, top));
    label->setText(caption);
    label->adjustSize();
    label->setBuddy(control);
    return label;
}

}  // namespace

TfWorksheet::TfWorksheet(QWidget* parent)
    : ControlsOnFirstUse(parent, quorvane::kDialogWithoutTitleBarButtons) {
    createWindow();
}

void TfWorksheet::buildControls() {
    createControls();
    connectHandlers();
}

void TfWorksheet::createWindow() {
    setObjectName(QStringLiteral("fWorksheet"));
    setWindowTitle(QStringLiteral("Worksheet"));
    setModal(true);
    setFixedSize(568, 426);
    setFont(quorvane::DesignFont(font()));
}

// Created in the order of the tab sequence, which Qt follows.
void TfWorksheet::createControls() {
    edWorksheetCount =
        CreateControl<QSpinBox>(this, "edWorksheetCount", {kControlLeft, 14, 80, kSpinBoxHeight});
    edWorksheetCount->setRange(circuits::kWorksheetMinCount, circuits::kWorksheetMaxCount);
    edWorksheetCount->setValue(circuits::WorksheetSettings().count);
    laWorksheetCount = CreateCaption(this, "laWorksheetCount", 21,
                                     QStringLiteral("Number of exercises"), edWorksheetCount);

    for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
        const auto index = static_cast<std::size_t>(circuit);
        cbWorksheetCircuit[index] = CreateCaptioned<QCheckBox>(
            this, kCircuitBoxNames[index],
            {kControlLeft, kCircuitTop + (circuit - 1) * kRowHeight, kBoxWidth, 26},
            QStringLiteral("%1. ").arg(circuit) + FromUtf8(circuits::aCircuitTitles[index]));
        cbWorksheetCircuit[index]->setChecked(true);
    }
    laWorksheetCircuits = CreateCaption(this, "laWorksheetCircuits", kCircuitTop + 2,
                                        QStringLiteral("Circuits"), cbWorksheetCircuit[1]);

    cobWorksheetModel =
        CreateControl<QComboBox>(this, "cobWorksheetModel", {kControlLeft, 216, 140, kBoxHeight});
    for (int model = circuits::kModelIdeal; model <= circuits::kModelComplete; ++model) {
        cobWorksheetModel->addItem(
            FromUtf8(circuits::aModelNames[static_cast<std::size_t>(model)]));
    }
    cobWorksheetModel->setCurrentIndex(circuits::kModelPractical - 1);
    laWorksheetModel = CreateCaption(this, "laWorksheetModel", 221, QStringLiteral("Diode model"),
                                     cobWorksheetModel);

    // Beside the model, so every designed row keeps its place.
    cobWorksheetValues =
        CreateControl<QComboBox>(this, "cobWorksheetValues", {392, 216, 160, kBoxHeight});
    for (auto choice : {quorvane::ValuesChoice::Designed, quorvane::ValuesChoice::Realistic,
                        quorvane::ValuesChoice::File}) {
        cobWorksheetValues->addItem(quorvane::ValuesChoiceCaption(choice));
    }
    laWorksheetValues = CreateControl<QLabel>(this, "laWorksheetValues", QPoint(338, 221));
    laWorksheetValues->setText(QStringLiteral("Values"));
    laWorksheetValues->adjustSize();
    laWorksheetValues->setBuddy(cobWorksheetValues);

    edWorksheetSeed =
        CreateControl<QLineEdit>(this, "edWorksheetSeed", {kControlLeft, 256, 220, kBoxHeight});
    edWorksheetSeed->setPlaceholderText(QStringLiteral("a new one"));
    laWorksheetSeed =
        CreateCaption(this, "laWorksheetSeed", 261, QStringLiteral("Seed"), edWorksheetSeed);

    cbWorksheetKey = CreateCaptioned<QCheckBox>(
        this, "cbWorksheetKey", {kControlLeft, 300, kBoxWidth, 26}, QStringLiteral("Answer key"));
    cbWorksheetSolutions =
        CreateCaptioned<QCheckBox>(this, "cbWorksheetSolutions", {kControlLeft, 330, kBoxWidth, 26},
                                   QStringLiteral("Worked solutions in the key"));

    btWorksheetSave = CreateCaptioned<QPushButton>(this, "btWorksheetSave", {332, 380, 112, 31},
                                                   QStringLiteral("Save PDF…"));
    btWorksheetSave->setDefault(true);
    btWorksheetCancel = CreateCaptioned<QPushButton>(this, "btWorksheetCancel", {452, 380, 100, 31},
                                                     QStringLiteral("Cancel"));
}

void TfWorksheet::connectHandlers() {
    connect(btWorksheetSave, &QPushButton::clicked, this, &TfWorksheet::btWorksheetSaveClick);
    connect(btWorksheetCancel, &QPushButton::clicked, this, &TfWorksheet::reject);
    // A user's pick, not a change made by takeSettings.
    connect(cobWorksheetValues, &QComboBox::activated, this,
            &TfWorksheet::cobWorksheetValuesChange);
}
