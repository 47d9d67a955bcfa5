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
#include "worksheet/worksheet_paper.h"

using quorvane::CreateCaptioned;
using quorvane::CreateControl;

namespace {

// Captions start at x 16 and their controls at x 188. A control of the full width ends at 188 +
// 364 = 552, the same right edge as the values box (392 + 160) and the Cancel button (452 + 100),
// so a change to one of these numbers breaks the shared edge.
constexpr int kCaptionLeft = 16;
constexpr int kControlLeft = 188;
constexpr int kBoxWidth = 364;
// The circuit boxes are 26 high and 30 apart from y 60: circuit 1 is at 60, circuit 5 at 60 + 4 *
// 30 = 180 and ends at 206, just above the model's row at 216. A sixth circuit would run into that
// row.
constexpr int kRowHeight = 30;
constexpr int kCircuitTop = 60;
constexpr int kBoxHeight = 31;  // as the main window's edit boxes
// The spin box's own edit box, inside its frame and arrows, needs two pixels more.
constexpr int kSpinBoxHeight = 33;

// Entry 0 is a filler, so that a circuit's number is its index. The array's size follows
// kCircuitCount: a larger count would still compile and leave null names at the end, so a name
// must be added with each circuit.
constexpr std::array<const char*, circuits::kCircuitCount + 1> kCircuitBoxNames = {
    "",
    "cbWorksheetCircuit1",
    "cbWorksheetCircuit2",
    "cbWorksheetCircuit3",
    "cbWorksheetCircuit4",
    "cbWorksheetCircuit5"};

// The class's column.
constexpr int kClassLeft = 580;
// 680 + 200 = 880 leaves a margin of 20 in the window's width of 900.
constexpr int kClassControlLeft = 680;
constexpr int kClassWidth = 200;

// The control must exist before its caption, because the label takes it as its buddy. Creating the
// label second does not disturb the tab sequence, since a plain label takes no focus.
QLabel* CreateCaption(QWidget* parent, const char* name, int top, const QString& caption,
                      QWidget* control, int left = kCaptionLeft) {
    auto* label = CreateControl<QLabel>(parent, name, QPoint(left, top));
    label->setText(caption);
    // Only a position was given, so the label takes its size from the text; this has to follow
    // setText.
    label->adjustSize();
    label->setBuddy(control);
    return label;
}

}  // namespace

// Only the window itself is set up here. The control pointers stay null until buildControls has
// run, so code that can run earlier must not follow them.
TfWorksheet::TfWorksheet(QWidget* parent)
    : ControlsOnFirstUse(parent, quorvane::kDialogWithoutTitleBarButtons) {
    createWindow();
}

// The order matters: the connections need the controls as their senders.
void TfWorksheet::buildControls() {
    createControls();
    connectHandlers();
}

void TfWorksheet::createWindow() {
    setObjectName(QStringLiteral("fWorksheet"));
    setWindowTitle(QStringLiteral("Worksheet"));
    setModal(true);
    // The size is written out, not computed from the controls: the buttons end at 380 + 31 = 411
    // of 426 and the class's column at 880 of 900. A control placed further out would be cut off.
    setFixedSize(900, 426);
    // Child widgets inherit this font, so it is set before any caption is created and measured by
    // adjustSize.
    setFont(quorvane::DesignFont(font()));
}

// Created in the order of the tab sequence, which Qt follows.
void TfWorksheet::createControls() {
    edWorksheetCount =
        CreateControl<QSpinBox>(this, "edWorksheetCount", {kControlLeft, 14, 80, kSpinBoxHeight});
    // The range comes before the value, because a spin box forces a value into the range it has at
    // that moment, which is 0 to 99 at first.
    edWorksheetCount->setRange(circuits::kWorksheetMinCount, circuits::kWorksheetMaxCount);
    // The starting number is read from default settings, so the dialog follows when that default
    // changes.
    edWorksheetCount->setValue(circuits::WorksheetSettings().count);
    laWorksheetCount = CreateCaption(this, "laWorksheetCount", 21,
                                     QStringLiteral("Number of exercises"), edWorksheetCount);

    for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
        const auto index = static_cast<std::size_t>(circuit);
        cbWorksheetCircuit[index] = CreateCaptioned<QCheckBox>(
            this, kCircuitBoxNames[index],
            {kControlLeft, kCircuitTop + (circuit - 1) * kRowHeight, kBoxWidth, 26},
            QStringLiteral("%1. ").arg(circuit) +
                quorvane::FromUtf8(circuits::aCircuitTitles[index]));
        cbWorksheetCircuit[index]->setChecked(true);
    }
    // The caption serves five boxes but can have one buddy, the first of them. Entry 0 of the
    // array stays null, so loops over it start at 1.
    laWorksheetCircuits = CreateCaption(this, "laWorksheetCircuits", kCircuitTop + 2,
                                        QStringLiteral("Circuits"), cbWorksheetCircuit[1]);

    cobWorksheetModel =
        CreateControl<QComboBox>(this, "cobWorksheetModel", {kControlLeft, 216, 140, kBoxHeight});
    // Rows are numbered from 0 and added in the order of the models.
    for (int model = circuits::kModelIdeal; model <= circuits::kModelComplete; ++model) {
        cobWorksheetModel->addItem(
            quorvane::FromUtf8(circuits::aModelNames[static_cast<std::size_t>(model)]));
    }
    // Model m sits in row m - 1, which holds as long as kModelIdeal is 1 and the models follow
    // without a gap.
    cobWorksheetModel->setCurrentIndex(circuits::kModelPractical - 1);
    laWorksheetModel = CreateCaption(this, "laWorksheetModel", 221, QStringLiteral("Diode model"),
                                     cobWorksheetModel);

    // Beside the model, so every designed row keeps its place.
    cobWorksheetValues =
        CreateControl<QComboBox>(this, "cobWorksheetValues", {392, 216, 160, kBoxHeight});
    // This order fixes the row numbers: 0 designed, 1 realistic, 2 from a file. The member
    // valuesIndex starts at 0, the designed values, so a new first entry would change its meaning.
    for (auto choice : {quorvane::ValuesChoice::Designed, quorvane::ValuesChoice::Realistic,
                        quorvane::ValuesChoice::File}) {
        cobWorksheetValues->addItem(quorvane::ValuesChoiceCaption(choice));
    }
    // The caption stands in the gap between the model's box, which ends at 188 + 140 = 328, and
    // the values box at 392.
    laWorksheetValues = CreateControl<QLabel>(this, "laWorksheetValues", QPoint(338, 221));
    laWorksheetValues->setText(QStringLiteral("Values"));
    laWorksheetValues->adjustSize();
    laWorksheetValues->setBuddy(cobWorksheetValues);

    edWorksheetSeed =
        CreateControl<QLineEdit>(this, "edWorksheetSeed", {kControlLeft, 256, 220, kBoxHeight});
    // The placeholder is not part of the box's text, so an untouched box still reads as empty.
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
    createClassControls();
}

// The class's column, right of the sheet's settings; after the buttons in the tab sequence, which
// keeps the places the buttons had in it.
void TfWorksheet::createClassControls() {
    edWorksheetStudents = CreateControl<QSpinBox>(this, "edWorksheetStudents",
                                                  {kClassControlLeft, 14, 80, kSpinBoxHeight});
    // The lower bound is 1, so the box cannot ask for a class of nobody.
    edWorksheetStudents->setRange(1, circuits::kWorksheetMaxStudents);
    edWorksheetStudents->setValue(1);
    laWorksheetStudents = CreateCaption(this, "laWorksheetStudents", 21, QStringLiteral("Students"),
                                        edWorksheetStudents, kClassLeft);
    btWorksheetClassList =
        CreateCaptioned<QPushButton>(this, "btWorksheetClassList", {kClassControlLeft, 56, 150, 31},
                                     QStringLiteral("Class list…"));
    // This label has a fixed rectangle, unlike the captions: a text wider than 200 pixels is cut
    // off and does not push the window's layout.
    laWorksheetClassList = CreateControl<QLabel>(this, "laWorksheetClassList",
                                                 {kClassControlLeft, 92, kClassWidth, 26});
    laWorksheetClassList->setText(QStringLiteral("No class list"));

    cobWorksheetPaper = CreateControl<QComboBox>(this, "cobWorksheetPaper",
                                                 {kClassControlLeft, 136, 140, kBoxHeight});
    cobWorksheetPaper->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
    // The comparison serves as the row number: false is 0, A4, and true is 1, Letter. Reversing
    // the two items above would preselect the wrong paper.
    cobWorksheetPaper->setCurrentIndex(quorvane::RegionalPaper() == circuits::PaperSize::Letter);
    laWorksheetPaper = CreateCaption(this, "laWorksheetPaper", 141, QStringLiteral("Paper"),
                                     cobWorksheetPaper, kClassLeft);
    // The column's caption and control widths together: 580 + 300 = 880, the right edge of the
    // class list's label.
    cbWorksheetWorkingSpace = CreateCaptioned<QCheckBox>(this, "cbWorksheetWorkingSpace",
                                                         {kClassLeft, 186, kClassWidth + 100, 26},
                                                         QStringLiteral("Room for working"));
    cbWorksheetKeySeparate = CreateCaptioned<QCheckBox>(
        this, "cbWorksheetKeySeparate", {kClassLeft, 216, kClassWidth + 100, 26},
        QStringLiteral("Answer key as a separate file"));
}

void TfWorksheet::connectHandlers() {
    connect(btWorksheetSave, &QPushButton::clicked, this, &TfWorksheet::btWorksheetSaveClick);
    // Cancel goes straight to QDialog's reject, which closes the dialog and runs no handler of its
    // own.
    connect(btWorksheetCancel, &QPushButton::clicked, this, &TfWorksheet::reject);
    connect(btWorksheetClassList, &QPushButton::clicked, this,
            &TfWorksheet::btWorksheetClassListClick);
    // A user's pick, not a change made by TakeSettings.
    connect(cobWorksheetValues, &QComboBox::activated, this,
            &TfWorksheet::cobWorksheetValuesChange);
}
