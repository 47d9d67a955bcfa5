// The designed window: border, places, captions and items, initial states and the tab order.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/fdata.h"
#include "data/tests/fdata_controls.h"
#include "tests/support/table_rows.h"

namespace {

using test_support::PrintTo;
using test_support::RowName;

// A control's caption, text, or its items joined by "|".
QString CaptionOf(const QWidget* control) {
    // qobject_cast gives null for an object of another class, so the branches can simply be tried
    // in turn.
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    // QAbstractButton covers both the radio buttons and the push buttons.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        return box->text();
    }
    QStringList items;
    // Whatever reaches this point must be a combo box, since the cast is not tested; a designed
    // control of another class needs its own branch above.
    const auto* list = qobject_cast<const QComboBox*>(control);
    for (int item = 0; item < list->count(); ++item) {
        items << list->itemText(item);
    }
    // The PIV list's expected caption ends in "600 V||", which stands for two items without text
    // after "600 V".
    return items.join(u'|');
}

// The dialog with its controls, as at its first showing.
struct BuiltDialog : TfData {
    // The TfData base is complete before this member is initialised, so the controls are built at
    // construction, without showing the window.
    FDataControls ui{*this};
};

struct DesignedControl {
    const char* name;
    QRect geometry;
    const char* caption;  // UTF-8
};

class FDataControl : public testing::TestWithParam<DesignedControl> {
  protected:
    // New for each row, so no row sees a dialog that another one has used.
    BuiltDialog fData;
};

TEST_P(FDataControl, StandsAtItsPlaceWithItsCaption) {
    const DesignedControl& designed = GetParam();
    const auto* control = fData.findChild<QWidget*>(QString::fromLatin1(designed.name));
    // Stops here when the name is not found, as the checks below use the pointer.
    ASSERT_NE(control, nullptr);
    // A container in between would shift the origin that geometry() is measured from, so the
    // parent is checked as well.
    EXPECT_EQ(control->parentWidget(), &fData);
    EXPECT_EQ(control->geometry(), designed.geometry);
    EXPECT_EQ(CaptionOf(control), QString::fromUtf8(designed.caption));
    // pixelSize() is -1 for a font set in points, so this also holds the font to a size that does
    // not vary with the screen's resolution.
    EXPECT_EQ(control->font().pixelSize(), 17);
}

// Controls that replace each other share a place: cobDiodePIV and edDiodePIV have the same
// rectangle, and edDiodeType lies over cobDiodeType, two pixels further left.
INSTANTIATE_TEST_SUITE_P(
    Design, FDataControl,
    testing::Values(
        DesignedControl{"Label1", {16, 16, 53, 23}, "Circuit:"},
        DesignedControl{
            "rbCircuit1", {16, 56, 316, 27}, " 1 resistor forward-biased diode circuit"},
        DesignedControl{
            "rbCircuit2", {360, 56, 323, 27}, " 2 resistors forward-biased diode circuit"},
        DesignedControl{"rbCircuit3", {16, 88, 242, 27}, " Reverse-biased diode circuit"},
        DesignedControl{"rbCircuit5", {360, 88, 265, 27}, " Diode breakdown voltage (PIV)"},
        DesignedControl{"rbCircuit4", {16, 122, 172, 27}, " Zener diode circuit"},
        DesignedControl{"Label2", {16, 168, 49, 23}, "Diode:"},
        DesignedControl{"Label3", {16, 212, 83, 23}, "Diode type"},
        DesignedControl{"cobDiodeType",
                        {110, 208, 144, 31},
                        "Custom|1N4001|1N4002|1N4003|1N4004|1N4005|1N60|1N34A|1N100A|1N270|1N277"},
        DesignedControl{"edDiodeType", {108, 208, 144, 31}, "Zener diode"},
        DesignedControl{"laDiodeMaterial", {288, 212, 62, 23}, "Material"},
        DesignedControl{"cobDiodeMaterial", {359, 208, 125, 31}, "Silicon|Germanium"},
        DesignedControl{"laDiodePIV", {519, 212, 26, 23}, "PIV"},
        DesignedControl{"cobDiodePIV",
                        {555, 208, 80, 31},
                        "  50 V|  60 V|  80 V|100 V|120 V|200 V|400 V|600 V||"},
        DesignedControl{"edDiodePIV", {555, 208, 80, 31}, ""},
        DesignedControl{"btCancel", {472, 280, 94, 31}, "Cancel"},
        DesignedControl{"btSelect", {589, 280, 94, 31}, "Select"}),
    RowName());

TEST(FDataDesign, WindowIsAFixedDialogWithoutTitleBarButtons) {
    BuiltDialog fData;
    EXPECT_EQ(fData.objectName(), QStringLiteral("fData"));
    EXPECT_EQ(fData.windowTitle(), QStringLiteral("Diode circuit selection"));
    EXPECT_EQ(fData.pos(), QPoint(303, 143));
    EXPECT_EQ(fData.size(), QSize(690, 316));
    // Equal limits keep the user from resizing the window.
    EXPECT_EQ(fData.minimumSize(), fData.maximumSize());
    EXPECT_EQ(fData.font().pixelSize(), 17);

    const Qt::WindowFlags flags = fData.windowFlags();
    // The flags hold the window type and the hints together; the mask leaves only the type for the
    // comparison.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    // With this hint Qt adds no default title-bar items, so the buttons below are absent unless
    // they are asked for.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (const Qt::WindowType button :
         {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
          Qt::WindowCloseButtonHint, Qt::WindowContextHelpButtonHint}) {
        EXPECT_FALSE(flags.testFlag(button)) << "title-bar button " << button;
    }
    // That Return presses "Select" is FDataTest.ReturnPressesSelect.
}

TEST(FDataDesign, ControlsStartInTheirDesignedState) {
    BuiltDialog fData;
    EXPECT_EQ(fData.iCircuit, 1);
    EXPECT_EQ(fData.sButton, QString());
    EXPECT_TRUE(fData.ui.rbCircuit1->isChecked());
    for (const QRadioButton* other :
         {fData.ui.rbCircuit2, fData.ui.rbCircuit3, fData.ui.rbCircuit4, fData.ui.rbCircuit5}) {
        EXPECT_FALSE(other->isChecked()) << qPrintable(other->objectName());
    }

    EXPECT_TRUE(fData.ui.Label1->font().underline());
    EXPECT_TRUE(fData.ui.Label2->font().underline());
    EXPECT_FALSE(fData.ui.Label3->font().underline());

    for (const QComboBox* list :
         {fData.ui.cobDiodeType, fData.ui.cobDiodeMaterial, fData.ui.cobDiodePIV}) {
        EXPECT_FALSE(list->isEditable()) << qPrintable(list->objectName());
        EXPECT_EQ(list->view()->sizeHintForRow(0), 23) << qPrintable(list->objectName());
    }
    EXPECT_EQ(fData.ui.cobDiodeType->currentIndex(), 0);
    EXPECT_EQ(fData.ui.cobDiodeMaterial->currentIndex(), 0);
    // -1 means that no PIV is selected, although the list has items.
    EXPECT_EQ(fData.ui.cobDiodePIV->currentIndex(), -1);

    EXPECT_TRUE(fData.ui.edDiodeType->isReadOnly());
    EXPECT_FALSE(fData.ui.edDiodeType->focusPolicy() & Qt::TabFocus);
    // The alignment also carries a vertical part, which the mask removes.
    EXPECT_EQ(fData.ui.edDiodePIV->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    for (const QWidget* hidden :
         {static_cast<QWidget*>(fData.ui.edDiodeType), static_cast<QWidget*>(fData.ui.laDiodePIV),
          static_cast<QWidget*>(fData.ui.cobDiodePIV),
          static_cast<QWidget*>(fData.ui.edDiodePIV)}) {
        // The dialog is not shown here, so isVisible() would be false for every control;
        // isHidden() tells which ones were hidden themselves.
        EXPECT_TRUE(hidden->isHidden()) << qPrintable(hidden->objectName());
    }
}

// Guards the start-up figure: bench/startup.sh times bench_startup_program, which creates the
// dialog as the program does, against a bare main window.
TEST(FDataDesign, ControlsAreBuiltAtTheFirstShowingAndKeptAfterIt) {
    // A plain TfData, because BuiltDialog would already build the controls in its constructor.
    TfData fData;
    EXPECT_TRUE(fData.findChildren<QWidget*>().isEmpty());

    fData.show();
    QPushButton* const select = fData.findChild<QPushButton*>(QStringLiteral("btSelect"));
    ASSERT_NE(select, nullptr);
    const auto controls = fData.findChildren<QWidget*>().size();
    fData.hide();
    fData.show();
    // The same pointer shows that the button was kept, and the equal count below that the second
    // showing added no further widgets.
    EXPECT_EQ(fData.findChild<QPushButton*>(QStringLiteral("btSelect")), select);
    EXPECT_EQ(fData.findChildren<QWidget*>().size(), controls);
    fData.hide();
}

TEST(FDataDesign, TabOrderFollowsTheDesign) {
    BuiltDialog fData;
    // Includes edDiodeType, although Tab skips it: the chain holds widgets whatever their focus
    // policy.
    const QStringList designed{"rbCircuit1",   "rbCircuit2", "rbCircuit3",  "rbCircuit5",
                               "cobDiodeType", "btSelect",   "btCancel",    "cobDiodeMaterial",
                               "edDiodeType",  "rbCircuit4", "cobDiodePIV", "edDiodePIV"};
    // Qt's focus chain holds every widget of the window; Tab visits the designed ones in order.
    QStringList chain;
    QWidget* widget = fData.ui.rbCircuit1;
    // The chain is a ring, so the walk ends when it is back at the start; testing at the end lets
    // rbCircuit1 itself be recorded.
    do {
        if (designed.contains(widget->objectName())) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != fData.ui.rbCircuit1);
    EXPECT_EQ(chain, designed);
}

}  // namespace
