// The selection dialog in use: shown modally with exec(), driven by clicks and key presses, its
// message boxes answered the same way.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>

#include "data/fdata.h"
#include "data/tests/dialog_state.h"
#include "data/tests/fdata_controls.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/table_rows.h"

namespace {

using test_support::PrintTo;
using test_support::RowName;

// Item indexes of the lists.
constexpr int kCustom = 0;
// These follow the order of the dialog's type list, where "Custom" is 0 and 1N34A, the eighth
// item, is 7. A change to that list must be repeated here, or the tests pick other diodes.
constexpr int k1N4001 = 1;
constexpr int k1N4002 = 2;
constexpr int k1N4004 = 4;
constexpr int k1N34A = 7;
constexpr int kSilicon = 0;
constexpr int kGermanium = 1;

// A fresh dialog for every test; afterwards no window may be left open.
template <typename Base>
class DialogFixture : public Base {
  protected:
    // Runs before the fixture's members are destroyed, so a dialog that a test left open is still
    // there to be found.
    void TearDown() override {
        EXPECT_EQ(VisibleTopLevelWindows(), QStringList()) << "windows left open";
    }

    QRadioButton* circuitButton(int circuit) const { return ui.circuitButton(circuit); }

    // An opening that chooses a catalogue type for the circuit and closes by "Select".
    void selectCatalogueDiode(int circuit, int type) {
        UseDialog(fData, [&] {
            // The circuit comes before the type: a type picked under circuit 5 also selects its
            // PIV item, while one picked under circuit 1 leaves the PIV list without a selection.
            ClickRadio(circuitButton(circuit));
            PickItem(ui.cobDiodeType, type);
            ClickExpectingNoBox(ui.btSelect);
        });
        // A failure here returns from this helper only; the test that called it goes on.
        ASSERT_EQ(fData.sButton, QStringLiteral("select"));
    }

    // Must stay above ui, whose constructor needs a complete dialog; members are initialised in
    // the order of declaration.
    TfData fData;
    FDataControls ui{fData};
};

using FDataTest = DialogFixture<testing::Test>;

// For tests with a table: GetParam() returns a Row, and each row runs on its own dialog.
template <typename Row>
using DialogTestWithRows = DialogFixture<testing::TestWithParam<Row>>;

TEST_F(FDataTest, FirstOpeningShowsCircuit1WithACustomSiliconDiode) {
    DialogState opening;
    UseDialog(fData, [&] {
        // Taken before any input, so it is the state the dialog opens with.
        opening = StateOf(fData);
        ClickExpectingNoBox(ui.btSelect);
    });
    // What is not set below keeps its default of false, so the type box and the three PIV controls
    // are expected to be hidden.
    DialogState designed;
    designed.circuits = {true, false, false, false, false};
    designed.iCircuit = 1;
    designed.type = kCustom;
    designed.material = kSilicon;
    designed.pivItem = -1;
    designed.typeList = designed.materialLabel = designed.materialList = true;
    EXPECT_EQ(opening, designed);
    EXPECT_EQ(fData.sButton, QStringLiteral("select"));
    EXPECT_TRUE(ui.rbCircuit1->isChecked());
    EXPECT_EQ(ui.cobDiodeMaterial->currentText(), QStringLiteral("Silicon"));
}

// The user types the PIV and presses Return: "Select" is the dialog's default button.
TEST_F(FDataTest, ReturnPressesSelect) {
    UseDialog(fData, [&] {
        // Circuit 5 with "Custom" is what makes the PIV box visible for typing.
        ClickRadio(ui.rbCircuit5);
        TypeInto(ui.edDiodePIV, QStringLiteral("75"));
        // Typing left the focus in the PIV box, so the key goes there first and on to the dialog,
        // which presses its default button. 75 is below the silicon limit of 1000, so no question
        // comes up.
        PressKeyInDialog(fData, Qt::Key_Return);
    });
    EXPECT_EQ(fData.sButton, QStringLiteral("select"));
    EXPECT_EQ(ui.edDiodePIV->text(), QStringLiteral("75"));
}

// Which diode controls each circuit shows; "Select" then closes the dialog without a question.
struct ControlsRow {
    const char* name;
    int type;                    // picked before the circuit
    int circuit;                 // clicked
    const char* piv;             // typed into the PIV box, or nullptr
    // Object names separated by blanks. They must stand in the order in which the test's loop
    // visits the controls, as the joined texts are compared.
    const char* shown;           // the diode controls shown: type, material, then PIV controls
    const char* pivItem;         // shown by the PIV list
    const char* pivAfterSelect;  // edDiodePIV after "Select"
};

using FDataDiodeControls = DialogTestWithRows<ControlsRow>;

TEST_P(FDataDiodeControls, FollowTheCircuitAndType) {
    const ControlsRow& row = GetParam();
    QStringList shown;
    UseDialog(fData, [&] {
        // The opening already has "Custom" and circuit 1, so rows with these values leave the
        // controls untouched and test the initial display.
        if (row.type != kCustom) {
            PickItem(ui.cobDiodeType, row.type);
        }
        if (row.circuit != 1) {
            ClickRadio(circuitButton(row.circuit));
        }
        if (row.piv != nullptr) {
            TypeInto(ui.edDiodePIV, QString::fromUtf8(row.piv));
        }
        EXPECT_EQ(fData.iCircuit, row.circuit);
        EXPECT_TRUE(circuitButton(row.circuit)->isChecked());
        for (const QWidget* control : std::initializer_list<const QWidget*>{
                 ui.cobDiodeType, ui.edDiodeType, ui.laDiodeMaterial, ui.cobDiodeMaterial,
                 ui.laDiodePIV, ui.cobDiodePIV, ui.edDiodePIV}) {
            // isVisible() is enough here, as the steps run while the dialog is open.
            if (control->isVisible()) {
                shown << control->objectName();
            }
        }
        // These three labels stay in place for every circuit, unlike the diode controls above.
        for (const QLabel* label : {ui.Label1, ui.Label2, ui.Label3}) {
            EXPECT_TRUE(label->isVisible()) << qPrintable(label->objectName());
        }
        ClickExpectingNoBox(ui.btSelect);
    });
    EXPECT_EQ(shown.join(u' '), QString::fromUtf8(row.shown));
    // currentText() is empty when no item is selected, which is how the rows outside circuit 5 and
    // the "Custom" row expect the list.
    EXPECT_EQ(ui.cobDiodePIV->currentText(), QString::fromUtf8(row.pivItem));
    EXPECT_EQ(fData.sButton, QStringLiteral("select"));
    // For a catalogue type nothing was typed: 1N4004 under circuit 5 ends with the list's "400 V"
    // in the hidden box, unit included.
    EXPECT_EQ(ui.edDiodePIV->text(), QString::fromUtf8(row.pivAfterSelect));
}

constexpr const char* kTypeAndMaterial = "cobDiodeType laDiodeMaterial cobDiodeMaterial";

// clang-format off
INSTANTIATE_TEST_SUITE_P(EachCircuit, FDataDiodeControls, testing::Values(
    ControlsRow{"Circuit1", kCustom, 1, nullptr, kTypeAndMaterial, "", ""},
    ControlsRow{"Circuit2", k1N4002, 2, nullptr, kTypeAndMaterial, "", ""},
    ControlsRow{"Circuit3", kCustom, 3, nullptr, kTypeAndMaterial, "", ""},
    ControlsRow{"Circuit4Zener", kCustom, 4, nullptr, "edDiodeType", "", ""},
    ControlsRow{"Circuit5Custom", kCustom, 5, "10",
                "cobDiodeType laDiodeMaterial cobDiodeMaterial laDiodePIV edDiodePIV", "", "10"},
    ControlsRow{"Circuit5CatalogueCopiesItsPIV", k1N4004, 5, nullptr,
                "cobDiodeType laDiodeMaterial cobDiodeMaterial laDiodePIV cobDiodePIV",
                "400 V", "400 V"}),
    RowName());
// clang-format on

TEST_F(FDataTest, CatalogueTypeFixesTheMaterial) {
    UseDialog(fData, [&] {
        // 1N34A is a germanium diode, so the material changes from the initial silicon without
        // being picked.
        PickItem(ui.cobDiodeType, k1N34A);
        EXPECT_EQ(ui.cobDiodeMaterial->currentText(), QStringLiteral("Germanium"));
        // The pick is undone at once: with a catalogue type chosen, the list goes back to that
        // type's material.
        PickItem(ui.cobDiodeMaterial, kSilicon);
        EXPECT_EQ(ui.cobDiodeMaterial->currentText(), QStringLiteral("Germanium"));

        // Returning to "Custom" resets the material to silicon instead of keeping the catalogue
        // type's germanium; from here on the user's own pick stays.
        PickItem(ui.cobDiodeType, kCustom);
        EXPECT_EQ(ui.cobDiodeMaterial->currentText(), QStringLiteral("Silicon"));
        PickItem(ui.cobDiodeMaterial, kGermanium);
        EXPECT_EQ(ui.cobDiodeMaterial->currentText(), QStringLiteral("Germanium"));
        ClickExpectingNoBox(ui.btCancel);
    });
}

TEST_F(FDataTest, CatalogueTypeFixesThePIVItemAndTheCircuitShowsIt) {
    UseDialog(fData, [&] {
        ClickRadio(ui.rbCircuit5);
        PickItem(ui.cobDiodeType, k1N4004);
        EXPECT_EQ(ui.cobDiodePIV->currentText(), QStringLiteral("400 V"));
        // Like the material, a PIV item picked against the catalogue type is put back.
        PickItem(ui.cobDiodePIV, 0);  // "  50 V"
        EXPECT_EQ(ui.cobDiodePIV->currentText(), QStringLiteral("400 V"));

        // Only circuit 5 uses a PIV, so another circuit hides the label, the list and the box.
        ClickRadio(ui.rbCircuit1);
        EXPECT_FALSE(ui.laDiodePIV->isVisible() || ui.cobDiodePIV->isVisible() ||
                     ui.edDiodePIV->isVisible());
        // The type changes while the PIV list is hidden. Coming back to circuit 5 must show the
        // 100 V of 1N4002 and not the 400 V left from 1N4004.
        PickItem(ui.cobDiodeType, k1N4002);
        ClickRadio(ui.rbCircuit5);
        EXPECT_TRUE(ui.cobDiodePIV->isVisible());
        EXPECT_FALSE(ui.edDiodePIV->isVisible());
        EXPECT_EQ(ui.cobDiodePIV->currentText(), QStringLiteral("100 V"));

        // "Custom" has no fixed PIV, so the box for typing takes the place of the list.
        PickItem(ui.cobDiodeType, kCustom);
        EXPECT_TRUE(ui.edDiodePIV->isVisible());
        EXPECT_FALSE(ui.cobDiodePIV->isVisible());
        ClickExpectingNoBox(ui.btCancel);
    });
}

// A typed PIV above what the material usually stands asks first; only "No" keeps the dialog.
enum class Answer { None, Yes, No, Escape, CloseBox };

struct PIVRow {
    const char* name;
    int material;
    const char* piv;
    const char* question;  // nullptr: none is asked
    Answer answer;
};

using FDataPIVQuestion = DialogTestWithRows<PIVRow>;

// Builds the action that ExpectModal runs on the open question box.
ExpectModal::Action AnswerWith(Answer answer) {
    switch (answer) {
        case Answer::Yes:
            return PressButton(QMessageBox::Yes);
        case Answer::No:
            return PressButton(QMessageBox::No);
        case Answer::Escape:
            return PressKey(Qt::Key_Escape);
        case Answer::CloseBox:
        // Rows with None expect no question and never ask for an action; the case is listed so
        // that the switch names every value.
        case Answer::None:
            break;
    }
    // As the window system closes a window.
    return [](QWidget* box) { box->close(); };
}

TEST_P(FDataPIVQuestion, AsksAboveTheMaterialsLimit) {
    const PIVRow& row = GetParam();
    const QString piv = QString::fromUtf8(row.piv);
    UseDialog(fData, [&] {
        ClickRadio(ui.rbCircuit5);
        // Can be picked freely because the type is still "Custom".
        PickItem(ui.cobDiodeMaterial, row.material);
        TypeInto(ui.edDiodePIV, piv);
        // These rows sit exactly on the limit, 1000 for silicon and 400 for germanium, which is
        // still accepted without a question.
        if (row.question == nullptr) {
            ClickExpectingNoBox(ui.btSelect);
            return;
        }
        const BoxSeen question = ClickAnsweringBox(fData, ui.btSelect, QStringLiteral("Diode PIV"),
                                                   AnswerWith(row.answer));
        // A failure returns from the steps only; the dialog is then still open, and UseDialog has
        // to close it.
        ASSERT_TRUE(question.ran);
        EXPECT_EQ(question.text, QString::fromUtf8(row.question));
        EXPECT_EQ(question.icon, QMessageBox::Warning);
        EXPECT_EQ(question.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(question.defaultButton, QMessageBox::Yes);
        // After "No" the dialog waits with the focus in the PIV box, ready for a new value, and
        // sButton has not been set. The test must then close the dialog itself.
        if (row.answer == Answer::No) {
            EXPECT_TRUE(fData.isVisible());
            EXPECT_EQ(fData.sButton, QString());
            EXPECT_EQ(QApplication::focusWidget(), ui.edDiodePIV);
            ClickExpectingNoBox(ui.btCancel);
        }
    });
    // Escape and closing the box count as "Yes": only the "No" button refuses, so the other rows
    // must all end with "select".
    const bool accepted = row.answer != Answer::No;
    EXPECT_EQ(fData.sButton, accepted ? QStringLiteral("select") : QStringLiteral("cancel"));
    // The typed text stays as it is, whether the value was accepted or the dialog was cancelled
    // afterwards.
    EXPECT_EQ(ui.edDiodePIV->text(), piv);
}

constexpr const char* kSiliconQuestion = "Use PIV > 1000V for silicon diode ?";
constexpr const char* kGermaniumQuestion = "Use PIV > 400V for germanium diode ?";

// Each material is tested on both sides of its limit: 1000 passes and 1001 asks for silicon, 400
// passes and 401 asks for germanium. 401 would pass for silicon, so the germanium rows also show
// that the material decides.
INSTANTIATE_TEST_SUITE_P(
    Custom, FDataPIVQuestion,
    testing::Values(PIVRow{"Silicon1000", kSilicon, "1000", nullptr, Answer::None},
                    PIVRow{"Silicon1001Yes", kSilicon, "1001", kSiliconQuestion, Answer::Yes},
                    PIVRow{"Silicon1001No", kSilicon, "1001", kSiliconQuestion, Answer::No},
                    PIVRow{"Silicon1001Escape", kSilicon, "1001", kSiliconQuestion, Answer::Escape},
                    PIVRow{"Silicon1001BoxClosed", kSilicon, "1001", kSiliconQuestion,
                           Answer::CloseBox},
                    PIVRow{"Germanium400", kGermanium, "400", nullptr, Answer::None},
                    PIVRow{"Germanium401Yes", kGermanium, "401", kGermaniumQuestion, Answer::Yes},
                    PIVRow{"Germanium401No", kGermanium, "401", kGermaniumQuestion, Answer::No}),
    RowName());

// A PIV that is no positive number: "Invalid data", and the dialog stays as it was.
struct PIVTextRow {
    // Used by two tables, one for values that are not positive and one for texts that are not
    // usable numbers.
    const char* name;
    const char* piv;
};

using FDataInvalidPIV = DialogTestWithRows<PIVTextRow>;

TEST_P(FDataInvalidPIV, ShowsInvalidDataAndKeepsTheDialog) {
    UseDialog(fData, [&] {
        ClickRadio(ui.rbCircuit5);
        TypeInto(ui.edDiodePIV, QString::fromUtf8(GetParam().piv));
        // Taken after the typing, so the comparison below covers only what the refused "Select"
        // might change. The text of the PIV box is not part of it.
        const DialogState before = StateOf(fData);
        const BoxSeen invalid = ClickAnsweringBox(
            fData, ui.btSelect, QStringLiteral("Invalid data"), PressButton(QMessageBox::Ok));
        ASSERT_TRUE(invalid.ran);
        EXPECT_EQ(invalid.text, QStringLiteral("Diode breakdown voltage must be greater than 0!"));
        EXPECT_EQ(invalid.icon, QMessageBox::Critical);
        EXPECT_EQ(invalid.buttons, QMessageBox::Ok);
        EXPECT_TRUE(fData.isVisible());
        EXPECT_EQ(fData.sButton, QString());
        EXPECT_EQ(StateOf(fData), before);
        // "Invalid data" does not close the dialog, so the steps have to.
        ClickExpectingNoBox(ui.btCancel);
    });
}

INSTANTIATE_TEST_SUITE_P(NotPositive, FDataInvalidPIV,
                         testing::Values(PIVTextRow{"Empty", ""}, PIVTextRow{"Zero", "0"},
                                         PIVTextRow{"Negative", "-5"}),
                         RowName());

// A PIV text that is not a number, or whose number is not finite, ends "Select" with the general
// error report; the dialog stays open with the focus in the PIV box.
using FDataNotANumber = DialogTestWithRows<PIVTextRow>;

TEST_P(FDataNotANumber, GoesToTheErrorReportAndKeepsTheDialog) {
    const QString piv = QString::fromUtf8(GetParam().piv);
    // A first opening closed by "Select" sets sButton, so that the second one starts with a value
    // already in it.
    UseDialog(fData, [&] { ClickExpectingNoBox(ui.btSelect); });  // sButton "select"
    UseDialog(fData, [&] {
        ClickRadio(ui.rbCircuit5);
        TypeInto(ui.edDiodePIV, piv);
        const DialogState before = StateOf(fData);
        const BoxSeen report = ClickAnsweringBox(fData, ui.btSelect, QStringLiteral("Error"),
                                                 PressButton(QMessageBox::Ok));
        ASSERT_TRUE(report.ran);
        // Only the start is compared, as more text may follow. The typed text is quoted unchanged:
        // "75 V" gives "\"75 V\" is an invalid float."
        EXPECT_TRUE(report.text.startsWith(u'"' + piv + QStringLiteral("\" is an invalid float.")))
            << qPrintable(report.text);
        EXPECT_EQ(report.icon, QMessageBox::Critical);
        EXPECT_TRUE(fData.isVisible());
        // The dialog is still open and yet sButton reads "select", so sButton alone does not tell
        // that the latest "Select" succeeded.
        EXPECT_EQ(fData.sButton, QStringLiteral("select"));
        EXPECT_EQ(StateOf(fData), before);
        EXPECT_EQ(ui.edDiodePIV->text(), piv);
        EXPECT_EQ(QApplication::focusWidget(), ui.edDiodePIV);
        ClickExpectingNoBox(ui.btCancel);
    });
}

// 1e400 is well formed but exceeds the range of a double, about 1.8e308. -1e400 also ends here and
// not in "Invalid data", although it is below 0.
INSTANTIATE_TEST_SUITE_P(Texts, FDataNotANumber,
                         testing::Values(PIVTextRow{"Word", "abc"}, PIVTextRow{"Blanks", "   "},
                                         PIVTextRow{"WithUnit", "75 V"},
                                         PIVTextRow{"BeyondTheRange", "1e400"},
                                         PIVTextRow{"BeyondTheNegativeRange", "-1e400"}),
                         RowName());

// What Choose() hands back: the choice of an opening that "Select" closed, nothing after "Cancel".
struct ChoiceRow {
    const char* name;
    int circuit;
    int type;
    int material;     // picked for "Custom" only
    const char* piv;  // typed for circuit 5 with "Custom", or nullptr
    bool select;      // closed by "Select", else by "Cancel"
    const char* diode;
    // The PIV as text, just as the list shows it or the user typed it.
    const char* breakdownVoltage;
};

using FDataChoice = DialogTestWithRows<ChoiceRow>;

TEST_P(FDataChoice, IsWhatSelectClosedTheDialogWith) {
    const ChoiceRow& row = GetParam();
    std::optional<CircuitChoice> choice;
    // The dialog is opened through Choose() here; choice is filled when that call returns, after
    // the steps have closed the dialog.
    UseDialog(
        fData, [&] { choice = fData.Choose(); },
        [&] {
            ClickRadio(circuitButton(row.circuit));
            PickItem(ui.cobDiodeType, row.type);
            // A catalogue type brings its own material, so the row's material is not used then:
            // the 1N34A row names silicon and still expects "Ge".
            if (row.type == kCustom) {
                PickItem(ui.cobDiodeMaterial, row.material);
            }
            if (row.piv != nullptr) {
                TypeInto(ui.edDiodePIV, QString::fromUtf8(row.piv));
            }
            ClickExpectingNoBox(row.select ? ui.btSelect : ui.btCancel);
        });
    // Must stop the test on a mismatch, because the checks below read the value inside choice.
    ASSERT_EQ(choice.has_value(), row.select);
    if (row.select) {
        EXPECT_EQ(choice->circuit, row.circuit);
        EXPECT_EQ(choice->diode, row.diode);
        // Nothing is trimmed or converted: " 75" keeps its leading blank and "400 V" its unit.
        EXPECT_EQ(choice->breakdownVoltage, row.breakdownVoltage);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Openings, FDataChoice, testing::Values(
    ChoiceRow{"Circuit1Silicon", 1, kCustom, kSilicon, nullptr, true, "Si", ""},
    ChoiceRow{"Circuit3Germanium", 3, kCustom, kGermanium, nullptr, true, "Ge", ""},
    ChoiceRow{"Circuit2Catalogue", 2, k1N34A, kSilicon, nullptr, true, "Ge", ""},
    ChoiceRow{"Circuit4", 4, kCustom, kSilicon, nullptr, true, "Si", ""},
    ChoiceRow{"Circuit5CatalogueListText", 5, k1N4004, kSilicon, nullptr, true, "Si", "400 V"},
    ChoiceRow{"Circuit5CustomTyped", 5, kCustom, kGermanium, " 75", true, "Ge", " 75"},
    ChoiceRow{"Cancelled", 2, kCustom, kGermanium, nullptr, false, "", ""}),
    RowName());
// clang-format on

TEST_F(FDataTest, CopiedListTextStaysForCustomUntilAPlainNumberIsTyped) {
    selectCatalogueDiode(5, k1N4001);
    // "Select" has copied the text of the list item, with its padding and unit, into the box.
    EXPECT_EQ(ui.edDiodePIV->text(), QStringLiteral("  50 V"));
    UseDialog(fData, [&] {
        EXPECT_TRUE(ui.rbCircuit5->isChecked());
        EXPECT_EQ(ui.cobDiodeType->currentIndex(), k1N4001);
        // "Custom" now shows the box with the copied text. It is not a plain number, so "Select"
        // reports it just as if it had been typed.
        PickItem(ui.cobDiodeType, kCustom);
        EXPECT_EQ(ui.edDiodePIV->text(), QStringLiteral("  50 V"));
        const BoxSeen report = ClickAnsweringBox(fData, ui.btSelect, QStringLiteral("Error"),
                                                 PressButton(QMessageBox::Ok));
        ASSERT_TRUE(report.ran);
        EXPECT_TRUE(report.text.startsWith(QStringLiteral("\"  50 V\" is an invalid float.")));
        // Typing replaces the copied text, and with a plain number the same dialog can be closed
        // by "Select".
        TypeInto(ui.edDiodePIV, QStringLiteral("50"));
        ClickExpectingNoBox(ui.btSelect);
    });
    EXPECT_EQ(fData.sButton, QStringLiteral("select"));
    EXPECT_EQ(ui.edDiodePIV->text(), QStringLiteral("50"));
}

// "Cancel", Escape and a close request bring back the state of the opening, whatever happened
// during it. The first opening chose circuit 5 with 1N34A, so the PIV list is part of it.
enum class During { Nothing, Changes, AnswerNo, InvalidData };
// The three ways of closing that must all count as "Cancel".
enum class Closer { CancelButton, EscapeKey, CloseRequest };

struct CancelRow {
    const char* name;
    During during;
    Closer closer;
    const char* pivAfter;  // the PIV box keeps its text
};

using FDataCancel = DialogTestWithRows<CancelRow>;

// "Custom" with a PIV that "Select" does not accept; the box it opens is answered.
void SelectRefusedCustomPIV(TfData& fData, const QString& piv, const QString& box,
                            QMessageBox::StandardButton answer) {
    const FDataControls ui(fData);
    // Expects an open dialog with circuit 5 selected, since the PIV box is hidden for the other
    // circuits.
    PickItem(ui.cobDiodeType, kCustom);
    TypeInto(ui.edDiodePIV, piv);
    // Reports a box that did not open; the caller still carries on with its next step.
    ASSERT_TRUE(ClickAnsweringBox(fData, ui.btSelect, box, PressButton(answer)).ran);
}

void ChangeDuringOpening(TfData& fData, During during) {
    const FDataControls ui(fData);
    switch (during) {
        case During::Nothing:
            break;
        case During::Changes:
            // "Custom" must be picked first, as the catalogue type would undo a picked material.
            // It also resets the material to silicon, so germanium is a change once more.
            PickItem(ui.cobDiodeType, kCustom);
            PickItem(ui.cobDiodeMaterial, kGermanium);
            ClickRadio(ui.rbCircuit2);
            break;
        case During::AnswerNo:
            // 1001 is just above the silicon limit; the question is answered "No", so the dialog
            // stays open.
            SelectRefusedCustomPIV(fData, QStringLiteral("1001"), QStringLiteral("Diode PIV"),
                                   QMessageBox::No);
            // The circuit changes after the refusal, so that cancelling has more to undo than the
            // type and the material.
            ClickRadio(ui.rbCircuit3);
            break;
        case During::InvalidData:
            // 0 is a number but not greater than 0, so "Invalid data" opens, which offers only
            // "Ok".
            SelectRefusedCustomPIV(fData, QStringLiteral("0"), QStringLiteral("Invalid data"),
                                   QMessageBox::Ok);
            ClickRadio(ui.rbCircuit4);
            break;
    }
}

void CloseOtherThanBySelect(TfData& fData, Closer closer) {
    const FDataControls ui(fData);
    switch (closer) {
        case Closer::CancelButton:
            ClickExpectingNoBox(ui.btCancel);
            break;
        case Closer::EscapeKey:
            // Sent to the focused control, as a user's key press would be; the dialog acts on it
            // when the control does not use it.
            PressKeyInDialog(fData, Qt::Key_Escape);
            break;
        case Closer::CloseRequest:
            fData.close();  // as the window system asks a window to close
            break;
    }
}

TEST_P(FDataCancel, BringsBackTheOpeningsState) {
    const CancelRow& row = GetParam();
    // The first opening ends with "Select", so the state to bring back differs from the designed
    // one; falling back to the initial values would be noticed.
    selectCatalogueDiode(5, k1N34A);
    DialogState opening;
    UseDialog(fData, [&] {
        opening = StateOf(fData);
        ChangeDuringOpening(fData, row.during);
        CloseOtherThanBySelect(fData, row.closer);
    });

    // Written out by hand instead of being read from the dialog, to have something independent to
    // compare with.
    DialogState chosen;
    chosen.circuits = {false, false, false, false, true};
    chosen.iCircuit = 5;
    chosen.type = k1N34A;
    chosen.material = kGermanium;
    chosen.pivItem = 1;  // "  60 V"
    chosen.typeList = chosen.materialLabel = chosen.materialList = true;
    chosen.pivLabel = chosen.pivList = true;
    // Without this check, an opening that had already lost the choice could still equal the state
    // after closing, and the next line would prove nothing.
    EXPECT_EQ(opening, chosen) << "the first opening's choice was not kept";
    // Read after the dialog has closed, which works because StateOf asks for visibility relative
    // to the dialog.
    EXPECT_EQ(StateOf(fData), opening);
    EXPECT_EQ(fData.sButton, QStringLiteral("cancel"));
    // The PIV box is the exception to the restoring: a typed "1001" or "0" is still there after
    // the cancel.
    EXPECT_EQ(ui.edDiodePIV->text(), QString::fromUtf8(row.pivAfter));
}

// "  60 V" is the text that the first opening's "Select" copied for 1N34A; it remains in the rows
// that type nothing.
INSTANTIATE_TEST_SUITE_P(
    Closing, FDataCancel,
    testing::Values(
        CancelRow{"CancelAtOnce", During::Nothing, Closer::CancelButton, "  60 V"},
        CancelRow{"ChangesThenCancel", During::Changes, Closer::CancelButton, "  60 V"},
        CancelRow{"ChangesThenEscape", During::Changes, Closer::EscapeKey, "  60 V"},
        CancelRow{"ChangesThenCloseRequest", During::Changes, Closer::CloseRequest, "  60 V"},
        CancelRow{"AnswerNoThenCancel", During::AnswerNo, Closer::CancelButton, "1001"},
        CancelRow{"AnswerNoThenEscape", During::AnswerNo, Closer::EscapeKey, "1001"},
        CancelRow{"InvalidDataThenCancel", During::InvalidData, Closer::CancelButton, "0"}),
    RowName());

// A catalogue type chosen outside circuit 5 never selected a PIV item; "Cancel" after a visit to
// circuit 5 leaves the list without one again, and no list handler puts one back.
TEST_F(FDataTest, CancelLeavesThePIVListWithoutAnItem) {
    // Chosen under circuit 1, so 1N4002 is kept without a selected PIV item.
    selectCatalogueDiode(1, k1N4002);
    DialogState opening;
    UseDialog(fData, [&] {
        opening = StateOf(fData);
        ClickRadio(ui.rbCircuit5);
        // Switching to circuit 5 selects the item that belongs to 1N4002, and this is what
        // "Cancel" has to undo.
        EXPECT_EQ(ui.cobDiodePIV->currentText(), QStringLiteral("100 V"));
        ClickExpectingNoBox(ui.btCancel);
    });
    // Makes sure that the opening really had no item; otherwise the equality below could hold with
    // one selected.
    EXPECT_EQ(opening.pivItem, -1);
    EXPECT_EQ(StateOf(fData), opening);
}

// "Cancel" brings the PIV box of "Custom" back, over what the catalogue type chosen meanwhile
// showed, without the circuit changing.
TEST_F(FDataTest, CancelBringsBackTheCustomPIVBox) {
    UseDialog(fData, [&] {
        ClickRadio(ui.rbCircuit5);
        // 20 is below the silicon limit, so "Select" closes the dialog without a question and
        // keeps circuit 5 with "Custom".
        TypeInto(ui.edDiodePIV, QStringLiteral("20"));
        ClickExpectingNoBox(ui.btSelect);
    });
    DialogState opening;
    UseDialog(fData, [&] {
        opening = StateOf(fData);
        // A catalogue type swaps the box for the list while the circuit stays 5. No change of
        // circuit helps to swap them back, so restoring the type has to do it.
        PickItem(ui.cobDiodeType, k1N4004);
        ClickExpectingNoBox(ui.btCancel);
    });
    // Confirms that the second opening began with the box and not the list, so that the comparison
    // below tests the swap.
    EXPECT_TRUE(opening.pivBox);
    EXPECT_FALSE(opening.pivList);
    EXPECT_EQ(StateOf(fData), opening);
}

}  // namespace
