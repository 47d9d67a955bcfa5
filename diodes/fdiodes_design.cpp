// The designed window: its controls at their places with their captions, the menu tree with its
// initial check marks, the tab sequence and the connections of the handlers.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

#include "diodes/captions.h"
#include "diodes/fdiodes.h"
#include "diodes/screen_reader.h"
#include "diodes/value_grid.h"
#include "shell/design_font.h"
#include "shell/designed_controls.h"
#include "shell/value_ranges_choice.h"

using quorvane::CreateControl;
using quorvane::DesignFont;
using quorvane::kDesignFontPixels;

namespace {

// Columns of the value grid: label, edit box and unit label of each half.
struct GridHalf {
    int label;
    int edit;
    int unit;
};
constexpr GridHalf kLeft{496, 710, 816};
constexpr GridHalf kRight{888, 1084, 1190};
constexpr int kEditWidth = 100;
constexpr int kEditHeight = 31;

// The window's face at another height, bold or underlined: the heading, the circuit's title and
// the material beside the diode.
QFont FontOf(const QFont& base, int pixels, bool bold, bool underline = false) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QLabel* CreateLabel(QWidget* parent, const char* name, const QString& caption, int left, int top) {
    auto* label = CreateControl<QLabel>(parent, name, QPoint(left, top));
    SetCaption(label, caption);
    return label;
}

// A screen reader names a picture box by what it is for; its description says what it shows.
QLabel* CreatePictureBox(QWidget* parent, const char* name, const QRect& place,
                         const QString& accessibleName) {
    auto* box = CreateControl<QLabel>(parent, name, place);
    box->setAccessibleName(accessibleName);
    box->setAlignment(Qt::AlignCenter);
    box->setScaledContents(false);
    return box;
}

// One quantity of the grid: its label, its right-aligned edit box and its unit label.
void CreateQuantity(QWidget* parent, GridHalf half, int row, QLabel*& label, const char* labelName,
                    const QString& caption, QLineEdit*& edit, const char* editName, QLabel*& unit,
                    const char* unitName, const QString& unitCaption) {
    label = CreateLabel(parent, labelName, caption, half.label, row + kLabelDrop);
    edit =
        CreateControl<QLineEdit>(parent, editName, QRect(half.edit, row, kEditWidth, kEditHeight));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTabStop(edit, true);
    unit = CreateLabel(parent, unitName, unitCaption, half.unit, row + kLabelDrop);
    LabelBox(label, edit, unit);
}

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QMenu* AddSubmenu(QMenu* menu, const char* name, const QString& caption) {
    QMenu* submenu = menu->addMenu(caption);
    submenu->setObjectName(QString::fromLatin1(name));
    return submenu;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* AddCheckItem(QMenu* menu, const char* name, const QString& caption, bool checked) {
    QAction* item = AddItem(menu, name, caption);
    item->setCheckable(true);
    item->setChecked(checked);
    // Qt flips a checkable item's mark before it reports the click. Here every check mark is set
    // by the item's handler, so the flip is undone first; handlers are connected after this and
    // see the mark as it was.
    QObject::connect(item, &QAction::triggered, item,
                     [item](bool checked) { item->setChecked(!checked); });
    return item;
}

}  // namespace

void TfDiodes::createControls() {
    setFont(DesignFont(font()));
    auto* client = new QWidget(this);
    setCentralWidget(client);

    StaticText1 = CreateControl<QLabel>(client, "StaticText1", QRect(344, 5, 534, 30));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFont(FontOf(font(), 20, true, true));
    StaticText1->setText(QStringLiteral("Electronics: Simple diode circuits."));

    imCircuit = CreatePictureBox(client, "imCircuit", QRect(8, 56, 450, 300),
                                 QStringLiteral("Circuit diagram"));

    lacircuit = CreateControl<QLabel>(client, "lacircuit", QPoint(496, 56));
    lacircuit->setFont(FontOf(font(), kDesignFontPixels, true));

    edCircuit = CreateControl<QPlainTextEdit>(client, "edCircuit", QRect(496, 88, 720, 64));
    edCircuit->setReadOnly(true);
    // No label of its own names it on screen.
    edCircuit->setAccessibleName(QStringLiteral("Circuit description"));
    SetTabStop(edCircuit, false);
    edCircuit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edCircuit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette cream = edCircuit->palette();
    cream.setColor(QPalette::Base, QColor(255, 251, 240));
    edCircuit->setPalette(cream);

    // Created after the circuit picture so that it is drawn over it.
    laDiode = CreateControl<QLabel>(client, "laDiode", QPoint(305, 264));
    laDiode->setFont(FontOf(font(), 25, false));
    SetCaption(laDiode, QStringLiteral("Si"));

    imEval =
        CreatePictureBox(client, "imEval", QRect(1072, 384, 31, 31), QStringLiteral("Evaluation"));

    btAction = CreateControl<QPushButton>(client, "btAction", QRect(1116, 384, 100, 31));
    btAction->setText(QStringLiteral("Calculation"));

    createValueGrid();
}

void TfDiodes::createValueGrid() {
    QWidget* client = centralWidget();
    // Several quantities share a place; the layout routines show one of them.
    CreateQuantity(client, kLeft, kRow168, laVS, "laVS", QStringLiteral("Source voltage VS"), edVS,
                   "edVS", laUVS, "laUVS", QStringLiteral("V"));
    CreateQuantity(client, kRight, kRow168, laVS2, "laVS2",
                   QStringLiteral("Max. source voltage VS2"), edVS2, "edVS2", laUVS2, "laUVS2",
                   QStringLiteral("V"));
    CreateQuantity(client, kLeft, kRow208, laR1, "laR1", QStringLiteral("Limiting resistance R"),
                   edR1, "edR1", laUR1, "laUR1", QStringLiteral("Ω"));
    CreateQuantity(client, kRight, kRow208, laR2, "laR2", QStringLiteral("Resistance R2"), edR2,
                   "edR2", laUR2, "laUR2", QStringLiteral("Ω"));
    CreateQuantity(client, kLeft, kRow208, laVLamp, "laVLamp", QStringLiteral("Lamp voltage VL"),
                   edVLamp, "edVLamp", laUVlamp, "laUVlamp", QStringLiteral("V"));
    CreateQuantity(client, kRight, kRow208, laILamp, "laILamp", QStringLiteral("Lamp current IL"),
                   edILamp, "edILamp", laUILamp, "laUILamp", QStringLiteral("A"));
    CreateQuantity(client, kLeft, kRow248, laComplete, "laComplete",
                   QStringLiteral("Diode dyn. forw. resistance"), edComplete, "edComplete",
                   laUComplete, "laUComplete", QStringLiteral("Ω"));
    CreateQuantity(client, kLeft, kRow248, laIDVS1, "laIDVS1",
                   QStringLiteral("Diode current IZ (VS=VS1)"), edIDVS1, "edIDVS1", laUIDVS1,
                   "laUIDVS1", QStringLiteral("A"));
    CreateQuantity(client, kRight, kRow248, laITVS1, "laITVS1",
                   QStringLiteral("Total current IT (VS=VS1)"), edITVS1, "edITVS1", laUITVS1,
                   "laUITVS1", QStringLiteral("A"));
    CreateQuantity(client, kLeft, kRow288, laVD, "laVD", QStringLiteral("Diode voltage VD"), edVD,
                   "edVD", laUVD, "laUVD", QStringLiteral("V"));
    CreateQuantity(client, kRight, kRow288, laVR, "laVR", QStringLiteral("Resistance voltage VR"),
                   edVR, "edVR", laUVR, "laUVR", QStringLiteral("V"));
    CreateQuantity(client, kRight, kRow288, laPZ, "laPZ", QStringLiteral("Diode power PZ"), edPZ,
                   "edPZ", laUPZ, "laUPZ", QStringLiteral("W"));
    SetBold(laPZ, true);
    CreateQuantity(client, kLeft, kRow325, laID, "laID", QStringLiteral("Diode current ID"), edID,
                   "edID", laUID, "laUID", QStringLiteral("mA"));
    CreateQuantity(client, kRight, kRow325, laIR, "laIR", QStringLiteral("Resistance current IR"),
                   edIR, "edIR", laUIR, "laUIR", QStringLiteral("mA"));
}

void TfDiodes::createMenus() {
    mMenu = menuBar();
    mMenu->setObjectName(QStringLiteral("mMenu"));

    mCircuit = AddMenu(mMenu, "mCircuit", QStringLiteral("Circuit"));
    mCircuitCalc = AddItem(mCircuit, "mCircuitCalc", QStringLiteral("New calculation"));
    mCircuitTest = AddItem(mCircuit, "mCircuitTest", QStringLiteral("New exercise"));
    mCircuitExit = AddItem(mCircuit, "mCircuitExit", QStringLiteral("Exit"));

    mSettings = AddMenu(mMenu, "mSettings", QStringLiteral("Settings"));
    mSettingsModel = AddSubmenu(mSettings, "mSettingsModel", QStringLiteral("Diode model"));
    mSettingsModelIdeal =
        AddCheckItem(mSettingsModel, "mSettingsModelIdeal", QStringLiteral("Ideal"), false);
    mSettingsModelPractical =
        AddCheckItem(mSettingsModel, "mSettingsModelPractical", QStringLiteral("Practical"), true);
    mSettingsModelComplete =
        AddCheckItem(mSettingsModel, "mSettingsModelComplete", QStringLiteral("Complete"), false);
    // Circuit 5 is listed before circuit 4, as in the selection dialog.
    mSettingsCircuits =
        AddSubmenu(mSettings, "mSettingsCircuits", QStringLiteral("Exercise circuits"));
    mSettingsCircuits1 = AddCheckItem(mSettingsCircuits, "mSettingsCircuits1",
                                      QStringLiteral("Forward-biased diode (1 resistor)"), true);
    mSettingsCircuits2 = AddCheckItem(mSettingsCircuits, "mSettingsCircuits2",
                                      QStringLiteral("Forward-biased diode (2 resistors)"), true);
    mSettingsCircuits3 = AddCheckItem(mSettingsCircuits, "mSettingsCircuits3",
                                      QStringLiteral("Reverse-biased diode"), true);
    mSettingsCircuits5 = AddCheckItem(mSettingsCircuits, "mSettingsCircuits5",
                                      QStringLiteral("Diode breakdown voltage"), true);
    mSettingsCircuits4 =
        AddCheckItem(mSettingsCircuits, "mSettingsCircuits4", QStringLiteral("Zener diode"), true);
    mSettingsValues = AddSubmenu(mSettings, "mSettingsValues", QStringLiteral("Exercise values"));
    mSettingsValuesDesigned =
        AddCheckItem(mSettingsValues, "mSettingsValuesDesigned",
                     quorvane::ValuesChoiceCaption(quorvane::ValuesChoice::Designed), true);
    mSettingsValuesRealistic =
        AddCheckItem(mSettingsValues, "mSettingsValuesRealistic",
                     quorvane::ValuesChoiceCaption(quorvane::ValuesChoice::Realistic), false);
    mSettingsValuesFile =
        AddCheckItem(mSettingsValues, "mSettingsValuesFile",
                     quorvane::ValuesChoiceCaption(quorvane::ValuesChoice::File), false);

    createStudyMenu();

    mHelp = AddMenu(mMenu, "mHelp", QStringLiteral("Help"));
    mHelpElectronics = AddItem(mHelp, "mHelpElectronics", QStringLiteral("Electronics help"));
    mHelpHelp = AddItem(mHelp, "mHelpHelp", QStringLiteral("Program help"));
    mHelpAbout = AddItem(mHelp, "mHelpAbout", QStringLiteral("About"));
}

// Between "Settings" and "Help"; one line per item: its name, its caption and its handler.
void TfDiodes::createStudyMenu() {
    mStudy = AddMenu(mMenu, "mStudy", QStringLiteral("Study"));
    mStudySolution =
        addStudyItem("mStudySolution", QStringLiteral("Solution"), &TfDiodes::mStudySolutionClick);
    mStudyCompare = addStudyItem("mStudyCompare", QStringLiteral("Compare models"),
                                 &TfDiodes::mStudyCompareClick);
    mStudyWorksheet = addStudyItem("mStudyWorksheet", QStringLiteral("Worksheet…"),
                                   &TfDiodes::mStudyWorksheetClick);
    // Nothing has been answered or calculated yet.
    mStudySolution->setEnabled(false);
    mStudyCompare->setEnabled(false);
}

QAction* TfDiodes::addStudyItem(const char* name, const QString& caption,
                                void (TfDiodes::*handler)()) {
    QAction* item = AddItem(mStudy, name, caption);
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void TfDiodes::createTabSequence() {
    tabSequence.setOrder({edVS, edVS2, edR1, edR2, edVLamp, edILamp, edComplete, edIDVS1, edVD,
                          edVR, edPZ, edID, edIR, btAction, StaticText1, edCircuit, edITVS1});
}

void TfDiodes::connectHandlers() {
    connect(btAction, &QPushButton::clicked, this, &TfDiodes::btActionClick);
    connect(mCircuitCalc, &QAction::triggered, this, &TfDiodes::mCircuitCalcClick);
    connect(mCircuitExit, &QAction::triggered, this, &TfDiodes::mCircuitExitClick);
    connect(mCircuitTest, &QAction::triggered, this, &TfDiodes::mCircuitTestClick);
    connect(mSettingsModelIdeal, &QAction::triggered, this, &TfDiodes::mSettingsModelIdealClick);
    connect(mSettingsModelPractical, &QAction::triggered, this,
            &TfDiodes::mSettingsModelPracticalClick);
    connect(mSettingsModelComplete, &QAction::triggered, this,
            &TfDiodes::mSettingsModelCompleteClick);
    connect(mSettingsCircuits1, &QAction::triggered, this, &TfDiodes::mSettingsCircuits1Click);
    connect(mSettingsCircuits2, &QAction::triggered, this, &TfDiodes::mSettingsCircuits2Click);
    connect(mSettingsCircuits3, &QAction::triggered, this, &TfDiodes::mSettingsCircuits3Click);
    connect(mSettingsCircuits4, &QAction::triggered, this, &TfDiodes::mSettingsCircuits4Click);
    connect(mSettingsCircuits5, &QAction::triggered, this, &TfDiodes::mSettingsCircuits5Click);
    connect(mSettingsValuesDesigned, &QAction::triggered, this,
            &TfDiodes::mSettingsValuesDesignedClick);
    connect(mSettingsValuesRealistic, &QAction::triggered, this,
            &TfDiodes::mSettingsValuesRealisticClick);
    connect(mSettingsValuesFile, &QAction::triggered, this, &TfDiodes::mSettingsValuesFileClick);
    connect(mHelpElectronics, &QAction::triggered, this, &TfDiodes::mHelpElectronicsClick);
    connect(mHelpHelp, &QAction::triggered, this, &TfDiodes::mHelpHelpClick);
    connect(mHelpAbout, &QAction::triggered, this, &TfDiodes::mHelpAboutClick);
}
