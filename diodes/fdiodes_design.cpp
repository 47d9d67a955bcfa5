// The designed window: its controls at their places with their captions, the menu tree with its
// initial check marks, the tab sequence and the connections of the handlers.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <stdexcept>
#include <string>

#include "circuits/circuit_definition.h"

#include "diodes/captions.h"
#include "diodes/fdiodes.h"
#include "diodes/screen_reader.h"
#include "diodes/value_grid.h"
#include "shell/design_font.h"
#include "shell/designed_controls.h"
#include "shell/utf8.h"
#include "shell/value_ranges_choice.h"

using quorvane::CreateControl;
using quorvane::DesignFont;
using quorvane::kDesignFontPixels;

namespace {

// Columns of the value grid: label, edit box and unit label of each half.
struct GridColumns {
    // Left edges in pixels, measured in the client area. Only the edit box has a fixed width; the
    // two labels take the width of their text, so a long caption must still end before the box
    // begins.
    int label;
    int edit;
    int unit;
};
// With boxes 100 wide, a left-hand box ends at 710 + 100 = 810 and its unit starts 6 pixels
// further on, at 816. The right half keeps the same gap: 1084 + 100 = 1184, unit at 1190. That
// leaves 33 pixels for the unit before the client area ends at 1223.
constexpr GridColumns kLeft{496, 710, 816};
constexpr GridColumns kRight{888, 1084, 1190};
// Shared by both halves. Widening it by more than 6 pixels runs the boxes into their unit labels
// unless the unit columns move as well.
constexpr int kEditWidth = 100;
constexpr int kEditHeight = 31;

// The window's face at another height, bold or underlined: the heading, the circuit's title and
// the material beside the diode.
QFont FontOf(const QFont& base, int pixels, bool bold, bool underline = false) {
    // Works on a copy, so the window's own font stays as it is. Setting the pixel size replaces
    // whatever size the base font had.
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// The label gets only a position here; SetCaption gives it the size of its text. A caption set
// directly on the label would leave the old size in place.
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
    // Centring and no scaling go together: a picture smaller than the box appears at its own size
    // in the middle instead of being stretched to fill it.
    box->setAlignment(Qt::AlignCenter);
    box->setScaledContents(false);
    return box;
}

// One quantity of the grid: its label, its right-aligned edit box and its unit label.
void CreateQuantity(QWidget* parent, GridColumns half, int row, QLabel*& label,
                    const char* labelName, const QString& caption, QLineEdit*& edit,
                    const char* editName, QLabel*& unit, const char* unitName,
                    const QString& unitCaption) {
    // The three control parameters are references to the window's own members, so these
    // assignments are what fills laVS, edVS, laUVS and the others. Both labels sit kLabelDrop
    // below the top of the row, while the box starts at the row itself.
    label = CreateLabel(parent, labelName, caption, half.label, row + kLabelDrop);
    edit =
        CreateControl<QLineEdit>(parent, editName, QRect(half.edit, row, kEditWidth, kEditHeight));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    quorvane::SetTabStop(edit, true);
    unit = CreateLabel(parent, unitName, unitCaption, half.unit, row + kLabelDrop);
    // Comes last because it needs all three controls; it ties the box to the label and the unit
    // that belong to it.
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

// The menu owns the action, so the returned pointer is for keeping and connecting, not for
// deleting.
QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* AddCheckItem(QMenu* menu, const char* name, const QString& caption, bool checked) {
    // Example: "Practical" is checked and gets clicked. Qt clears the mark and emits
    // triggered(false), the lambda sets the mark to true again, and the handler then finds it
    // checked, as it was before the click. setChecked emits toggled but not triggered, so the
    // lambda does not call itself.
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

// Has to run before createTabSequence and connectHandlers, which use the pointers filled in here.
void TfDiodes::createControls() {
    // Set before any child exists: the children inherit it, and the FontOf calls below copy font()
    // at the moment they run, so they would miss a later change.
    setFont(DesignFont(font()));
    // All positions below are relative to this widget, which begins under the menu bar, so the
    // height of the bar does not shift them. The window takes ownership of it, and createValueGrid
    // finds it again through centralWidget().
    auto* client = new QWidget(this);
    setCentralWidget(client);

    // 344 + 534 / 2 = 611, the middle of the 1223-pixel client area, so the centred heading stands
    // in the middle of the window.
    StaticText1 = CreateControl<QLabel>(client, "StaticText1", QRect(344, 5, 534, 30));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setFont(FontOf(font(), 20, true, true));
    StaticText1->setText(QStringLiteral("Electronics: Simple diode circuits."));

    imCircuit = CreatePictureBox(client, "imCircuit", QRect(8, 56, 450, 300),
                                 QStringLiteral("Circuit diagram"));

    // Starts at 496, the left label column of the grid. It has no text yet, because the title
    // depends on the circuit that is laid out.
    lacircuit = CreateControl<QLabel>(client, "lacircuit", QPoint(496, 56));
    lacircuit->setFont(FontOf(font(), kDesignFontPixels, true));

    // Its right edge, 496 + 720 = 1216, lines up with that of the action button, 1116 + 100.
    edCircuit = CreateControl<QPlainTextEdit>(client, "edCircuit", QRect(496, 88, 720, 64));
    edCircuit->setReadOnly(true);
    // No label of its own names it on screen.
    edCircuit->setAccessibleName(QStringLiteral("Circuit description"));
    // Switched off here, unlike the grid's boxes, although createTabSequence still gives the
    // description a place in its order.
    quorvane::SetTabStop(edCircuit, false);
    // Lines wrap at the width of the box, so no text is lost when the horizontal scroll bar is
    // switched off. A long description can still be scrolled vertically.
    edCircuit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edCircuit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Starts from the current palette so that only the background changes; text and selection keep
    // their colours.
    QPalette cream = edCircuit->palette();
    cream.setColor(QPalette::Base, QColor(255, 251, 240));
    edCircuit->setPalette(cream);

    // Created after the circuit picture so that it is drawn over it.
    laDiode = CreateControl<QLabel>(client, "laDiode", QPoint(305, 264));
    // The font goes before the caption because SetCaption sizes the label to its text; in the
    // other order the size would be that of the smaller letters.
    laDiode->setFont(FontOf(font(), 25, false));
    SetCaption(laDiode, QStringLiteral("Si"));

    // Ends at 1072 + 31 = 1103, 13 pixels to the left of the action button on the same line.
    imEval =
        CreatePictureBox(client, "imEval", QRect(1072, 384, 31, 31), QStringLiteral("Evaluation"));

    btAction = CreateControl<QPushButton>(client, "btAction", QRect(1116, 384, 100, 31));
    // The caption is also the button's state: btActionClick compares it to choose a path. A
    // different wording here would no longer match "Calculation", and a press would run the answer
    // path.
    btAction->setText(QStringLiteral("Calculation"));

    createValueGrid();
}

// Each row pairs the object names with pointers to members, so one loop can create the controls
// and store them in the right fields of whichever window runs it.
std::span<const TfDiodes::GridRow> TfDiodes::gridRows() {
    // The unit label of the lamp voltage is spelt "laUVlamp" in the design.
    static constexpr std::array<GridRow, 14> kRows = {{
        {"laVS", "edVS", "laUVS", &TfDiodes::laVS, &TfDiodes::edVS, &TfDiodes::laUVS},
        {"laVS2", "edVS2", "laUVS2", &TfDiodes::laVS2, &TfDiodes::edVS2, &TfDiodes::laUVS2},
        {"laR1", "edR1", "laUR1", &TfDiodes::laR1, &TfDiodes::edR1, &TfDiodes::laUR1},
        {"laR2", "edR2", "laUR2", &TfDiodes::laR2, &TfDiodes::edR2, &TfDiodes::laUR2},
        {"laVLamp", "edVLamp", "laUVlamp", &TfDiodes::laVLamp, &TfDiodes::edVLamp,
         &TfDiodes::laUVlamp},
        {"laILamp", "edILamp", "laUILamp", &TfDiodes::laILamp, &TfDiodes::edILamp,
         &TfDiodes::laUILamp},
        {"laComplete", "edComplete", "laUComplete", &TfDiodes::laComplete, &TfDiodes::edComplete,
         &TfDiodes::laUComplete},
        {"laIDVS1", "edIDVS1", "laUIDVS1", &TfDiodes::laIDVS1, &TfDiodes::edIDVS1,
         &TfDiodes::laUIDVS1},
        {"laITVS1", "edITVS1", "laUITVS1", &TfDiodes::laITVS1, &TfDiodes::edITVS1,
         &TfDiodes::laUITVS1},
        {"laVD", "edVD", "laUVD", &TfDiodes::laVD, &TfDiodes::edVD, &TfDiodes::laUVD},
        {"laVR", "edVR", "laUVR", &TfDiodes::laVR, &TfDiodes::edVR, &TfDiodes::laUVR},
        {"laPZ", "edPZ", "laUPZ", &TfDiodes::laPZ, &TfDiodes::edPZ, &TfDiodes::laUPZ},
        {"laID", "edID", "laUID", &TfDiodes::laID, &TfDiodes::edID, &TfDiodes::laUID},
        {"laIR", "edIR", "laUIR", &TfDiodes::laIR, &TfDiodes::edIR, &TfDiodes::laUIR},
    }};
    // The table is static, so the returned span and references to its rows stay valid for the
    // whole run.
    return kRows;
}

const TfDiodes::GridRow& TfDiodes::gridRowOf(std::string_view box) {
    for (const GridRow& row : gridRows()) {
        // Compares the characters, not the pointers, and case counts: "edVS" does not match
        // "edVS2" or "edvs".
        if (row.edit == box) {
            return row;
        }
    }
    // The function returns a reference and so has no empty result to give for an unknown name.
    throw std::logic_error("no box " + std::string(box) + " in the value grid");
}

// A quantity that appeared in no circuit's grid table would get no controls and keep its null
// pointers, which createTabSequence would then pass on for its box. Every row therefore needs at
// least one circuit that shows it.
void TfDiodes::createValueGrid() {
    QWidget* client = centralWidget();
    // Several quantities share a place; the layout routines show one of them. Each control is
    // created where the first circuit that shows it has it, with that circuit's caption and unit
    // as its definition writes them, digits not yet lowered.
    for (const GridRow& row : gridRows()) {
        // Circuits are tried in ascending order, so if circuits 2 and 4 both show a box, the
        // place, caption and unit of circuit 2 are used.
        for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
            const GridPlace* place = PlaceInGrid(GridOfCircuit(circuit), row.edit);
            if (place == nullptr) {
                continue;
            }
            // Both lookups are dereferenced unchecked. This relies on each number up to
            // kCircuitCount having a definition, and on each box in a circuit's grid table having
            // a quantity in that definition.
            const circuits::Quantity& quantity =
                *QuantityInBox(*circuits::FindCircuit(circuit), row.edit);
            CreateQuantity(client, place->half == GridHalf::Left ? kLeft : kRight, place->row,
                           this->*row.labelControl, row.label, quorvane::FromUtf8(quantity.caption),
                           this->*row.editControl, row.edit, this->*row.unitControl, row.unit,
                           quorvane::FromUtf8(quantity.sheet.unit));
            if (place->bold) {
                SetBold(this->*row.labelControl, true);
            }
            // Without this, the next circuit showing the same box would create a second set of
            // controls and overwrite the pointers to the first.
            break;
        }
    }
}

void TfDiodes::createMenus() {
    // menuBar() creates the bar at its first call. The constructor later adds the bar's size hint
    // to the window height, so the menus must be in place by then.
    mMenu = menuBar();
    mMenu->setObjectName(QStringLiteral("mMenu"));

    mCircuit = AddMenu(mMenu, "mCircuit", QStringLiteral("Circuit"));
    mCircuitCalc = AddItem(mCircuit, "mCircuitCalc", QStringLiteral("New calculation"));
    mCircuitTest = AddItem(mCircuit, "mCircuitTest", QStringLiteral("New exercise"));
    mCircuitExit = AddItem(mCircuit, "mCircuitExit", QStringLiteral("Exit"));

    mSettings = AddMenu(mMenu, "mSettings", QStringLiteral("Settings"));
    mSettingsModel = AddSubmenu(mSettings, "mSettingsModel", QStringLiteral("Diode model"));
    // The marks set here are not read from iModel. "Practical" is checked because FormCreate
    // starts with kModelPractical; the two must be changed together.
    mSettingsModelIdeal =
        AddCheckItem(mSettingsModel, "mSettingsModelIdeal", QStringLiteral("Ideal"), false);
    mSettingsModelPractical =
        AddCheckItem(mSettingsModel, "mSettingsModelPractical", QStringLiteral("Practical"), true);
    mSettingsModelComplete =
        AddCheckItem(mSettingsModel, "mSettingsModelComplete", QStringLiteral("Complete"), false);
    // Circuit 5 is listed before circuit 4, as in the selection dialog.
    mSettingsCircuits =
        AddSubmenu(mSettings, "mSettingsCircuits", QStringLiteral("Exercise circuits"));
    // All five circuit items start checked, matching FormCreate, which sets aExercises to true for
    // every circuit.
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
    createMarkingMenu();
    mSettingsValues = AddSubmenu(mSettings, "mSettingsValues", QStringLiteral("Exercise values"));
    // Checked to agree with valueRanges, which starts as DesignedRanges().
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

// After "Exercise circuits": the two rules act as one choice, the designed one at start.
void TfDiodes::createMarkingMenu() {
    mSettingsMarking = AddSubmenu(mSettings, "mSettingsMarking", QStringLiteral("Marking"));
    const auto caption = [](circuits::MarkingRule rule) {
        return quorvane::FromUtf8(circuits::MarkingRuleCaption(rule));
    };
    // Agrees with the initial value of markingRule; a different starting rule has to be changed in
    // both places.
    mSettingsMarkingDesigned = AddCheckItem(mSettingsMarking, "mSettingsMarkingDesigned",
                                            caption(circuits::MarkingRule::Designed), true);
    mSettingsMarkingRelative = AddCheckItem(mSettingsMarking, "mSettingsMarkingRelative",
                                            caption(circuits::MarkingRule::Relative), false);
    // Connected here and not again in connectHandlers. Qt calls slots in the order they were
    // connected, so the undo from AddCheckItem runs before this handler.
    connect(mSettingsMarkingDesigned, &QAction::triggered, this,
            &TfDiodes::mSettingsMarkingDesignedClick);
    connect(mSettingsMarkingRelative, &QAction::triggered, this,
            &TfDiodes::mSettingsMarkingRelativeClick);
}

// Between "Settings" and "Help"; one line per item: its name, its caption and its handler.
void TfDiodes::createStudyMenu() {
    // Must be assigned before the first addStudyItem, which adds its item to mStudy.
    mStudy = AddMenu(mMenu, "mStudy", QStringLiteral("Study"));
    mStudySolution =
        addStudyItem("mStudySolution", QStringLiteral("Solution"), &TfDiodes::mStudySolutionClick);
    mStudyCompare = addStudyItem("mStudyCompare", QStringLiteral("Compare models"),
                                 &TfDiodes::mStudyCompareClick);
    // Stays enabled from the start, unlike the other three: a worksheet is made from the exercise
    // circuits, the model and the value ranges, and needs no solved problem.
    mStudyWorksheet = addStudyItem("mStudyWorksheet", QStringLiteral("Worksheet…"),
                                   &TfDiodes::mStudyWorksheetClick);
    mStudyPractise = addStudyItem("mStudyPractise", QStringLiteral("Practise these values"),
                                  &TfDiodes::mStudyPractiseClick);
    // Nothing has been answered, calculated or typed yet.
    mStudySolution->setEnabled(false);
    mStudyCompare->setEnabled(false);
    mStudyPractise->setEnabled(false);
}

QAction* TfDiodes::addStudyItem(const char* name, const QString& caption,
                                void (TfDiodes::*handler)()) {
    QAction* item = AddItem(mStudy, name, caption);
    // triggered carries the checked state, but the handlers take no argument, so Qt drops it.
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void TfDiodes::createTabSequence() {
    // The starting order only; SetupCircuit moves boxes within it. It is not the order of
    // gridRows: edITVS1 stands at the very end, behind the button and the description, instead of
    // after edIDVS1.
    tabSequence.SetOrder({edVS, edVS2, edR1, edR2, edVLamp, edILamp, edComplete, edIDVS1, edVD,
                          edVR, edPZ, edID, edIR, btAction, StaticText1, edCircuit, edITVS1});
}

// Must run once only, after createMenus. A second run would connect each handler twice, and one
// click on a circuit item would then run its toggle two times.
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
