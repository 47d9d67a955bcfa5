// The designed window of the selection dialog: its border, its controls at their places with
// their captions and items, the tab order, and which handler each event runs.

#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <span>
#include <string_view>

#include "circuits/diode_catalogue.h"
#include "data/fdata.h"
#include "shell/design_font.h"
#include "shell/designed_controls.h"
#include "shell/utf8.h"
#include "shell/window_flags.h"

using quorvane::CreateCaptioned;
using quorvane::CreateControl;

namespace {

constexpr int kListItemHeight = 23;

// Qt's list popups size their items from the style; the design gives every item one height.
class FixedItemHeight : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kListItemHeight};
    }
};

// A drop-down list that only allows picking an item: a QComboBox that is not editable.
QComboBox* NewPickList(QWidget* parent, const char* name, const QRect& geometry,
                       std::span<const std::string_view> items) {
    auto* list = CreateControl<QComboBox>(parent, name, geometry);
    list->setEditable(false);
    for (const std::string_view item : items) {
        list->addItem(quorvane::FromUtf8(item));
    }
    list->setItemDelegate(new FixedItemHeight(list));
    return list;
}

void Underline(QLabel* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

}  // namespace

TfData::TfData(QWidget* parent)
    : ControlsOnFirstUse(parent, quorvane::kDialogWithoutTitleBarButtons) {
    createWindow();
    FormCreate();
}

void TfData::buildControls() {
    createControls();
    setTabOrderAsDesigned();
    connectHandlers();
}

void TfData::createWindow() {
    setObjectName(QStringLiteral("fData"));
    setWindowTitle(QStringLiteral("Diode circuit selection"));
    move(303, 143);
    setFixedSize(690, 316);
    // The main window's face: the designed captions fit their places in it.
    setFont(quorvane::DesignFont(font()));
}

void TfData::createControls() {
    using namespace circuits;

    Label1 = CreateCaptioned<QLabel>(this, "Label1", {16, 16, 53, 23}, QStringLiteral("Circuit:"));
    Underline(Label1);
    // Radio buttons of one parent are auto-exclusive in Qt: the five form one group.
    rbCircuit1 =
        CreateCaptioned<QRadioButton>(this, "rbCircuit1", {16, 56, 316, 27},
                                      QStringLiteral(" 1 resistor forward-biased diode circuit"));
    rbCircuit1->setChecked(true);
    rbCircuit2 =
        CreateCaptioned<QRadioButton>(this, "rbCircuit2", {360, 56, 323, 27},
                                      QStringLiteral(" 2 resistors forward-biased diode circuit"));
    rbCircuit3 = CreateCaptioned<QRadioButton>(this, "rbCircuit3", {16, 88, 242, 27},
                                               QStringLiteral(" Reverse-biased diode circuit"));
    rbCircuit5 = CreateCaptioned<QRadioButton>(this, "rbCircuit5", {360, 88, 265, 27},
                                               QStringLiteral(" Diode breakdown voltage (PIV)"));
    rbCircuit4 = CreateCaptioned<QRadioButton>(this, "rbCircuit4", {16, 122, 172, 27},
                                               QStringLiteral(" Zener diode circuit"));

    Label2 = CreateCaptioned<QLabel>(this, "Label2", {16, 168, 49, 23}, QStringLiteral("Diode:"));
    Underline(Label2);
    Label3 =
        CreateCaptioned<QLabel>(this, "Label3", {16, 212, 83, 23}, QStringLiteral("Diode type"));
    cobDiodeType = NewPickList(this, "cobDiodeType", {110, 208, 144, 31}, aDiodeTypes);
    cobDiodeType->setCurrentIndex(kCustomTypeItem);
    edDiodeType = CreateCaptioned<QLineEdit>(this, "edDiodeType", {108, 208, 144, 31},
                                             QStringLiteral("Zener diode"));
    edDiodeType->setReadOnly(true);
    edDiodeType->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    edDiodeType->hide();

    laDiodeMaterial = CreateCaptioned<QLabel>(this, "laDiodeMaterial", {288, 212, 62, 23},
                                              QStringLiteral("Material"));
    cobDiodeMaterial = NewPickList(this, "cobDiodeMaterial", {359, 208, 125, 31}, aDiodeMaterials);
    cobDiodeMaterial->setCurrentIndex(kSiliconItem);

    laDiodePIV =
        CreateCaptioned<QLabel>(this, "laDiodePIV", {519, 212, 26, 23}, QStringLiteral("PIV"));
    laDiodePIV->hide();
    cobDiodePIV = NewPickList(this, "cobDiodePIV", {555, 208, 80, 31}, aDiodePIVs);
    cobDiodePIV->setCurrentIndex(-1);
    cobDiodePIV->hide();
    edDiodePIV = CreateCaptioned<QLineEdit>(this, "edDiodePIV", {555, 208, 80, 31}, QString());
    edDiodePIV->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edDiodePIV->hide();

    btCancel = CreateCaptioned<QPushButton>(this, "btCancel", {472, 280, 94, 31},
                                            QStringLiteral("Cancel"));
    btSelect = CreateCaptioned<QPushButton>(this, "btSelect", {589, 280, 94, 31},
                                            QStringLiteral("Select"));
    btSelect->setDefault(true);  // Return presses "Select"

    // A screen reader names a list after its label, the label's buddy (under AT-SPI Qt reads a
    // list's name from that label only). An edit box that takes a list's place when the list is
    // hidden carries the same label's text as its name.
    Label3->setBuddy(cobDiodeType);
    laDiodeMaterial->setBuddy(cobDiodeMaterial);
    laDiodePIV->setBuddy(cobDiodePIV);
    edDiodeType->setAccessibleName(Label3->text());
    edDiodePIV->setAccessibleName(laDiodePIV->text());
}

void TfData::setTabOrderAsDesigned() {
    // The controls in the order of their tab positions 0 to 11.
    QWidget* const tabOrder[] = {
        rbCircuit1,        // 0
        rbCircuit2,        // 1
        rbCircuit3,        // 2
        rbCircuit5,        // 3
        cobDiodeType,      // 4
        btSelect,          // 5
        btCancel,          // 6
        cobDiodeMaterial,  // 7
        edDiodeType,       // 8
        rbCircuit4,        // 9
        cobDiodePIV,       // 10
        edDiodePIV,        // 11
    };
    for (std::size_t position = 1; position < std::size(tabOrder); ++position) {
        setTabOrder(tabOrder[position - 1], tabOrder[position]);
    }
}

void TfData::connectHandlers() {
    // A radio button's handler runs whenever its checked state changes, by the user or by code,
    // and also for the button that loses the selection: QAbstractButton::toggled.
    connect(rbCircuit1, &QRadioButton::toggled, this, &TfData::rbCircuit1Change);
    connect(rbCircuit2, &QRadioButton::toggled, this, &TfData::rbCircuit2Change);
    connect(rbCircuit3, &QRadioButton::toggled, this, &TfData::rbCircuit3Change);
    connect(rbCircuit4, &QRadioButton::toggled, this, &TfData::rbCircuit4Change);
    connect(rbCircuit5, &QRadioButton::toggled, this, &TfData::rbCircuit5Change);
    // A list's handler runs only when the user picks an item, never when code selects one:
    // QComboBox::activated, not currentIndexChanged.
    connect(cobDiodeType, &QComboBox::activated, this, &TfData::cobDiodeTypeChange);
    connect(cobDiodeMaterial, &QComboBox::activated, this, &TfData::cobDiodeMaterialChange);
    connect(cobDiodePIV, &QComboBox::activated, this, &TfData::cobDiodePIVChange);
    connect(btSelect, &QPushButton::clicked, this, &TfData::btSelectClick);
    connect(btCancel, &QPushButton::clicked, this, &TfData::btCancelClick);
}
