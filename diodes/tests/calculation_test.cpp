// The action button: its dispatch on the caption, a calculation of every circuit with the texts it
// shows, and a failed check.

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <vector>

#include "diodes/tests/main_window_fixture.h"

namespace diodes_test {

using Texts = std::vector<std::pair<QString, QString>>;  // control name, text

// One calculation: the layout to set up, the texts typed into it and the texts expected after the
// action button is pressed. The expected texts are compared character by character, so they carry
// the three decimals the window shows.
struct CalculationRow {
    std::string name;
    int circuit;
    int model;
    std::string diode;
    Texts given;
    Texts shown;  // result boxes and unit labels afterwards
};

class CalculationTest : public MainWindowTest,
                        public testing::WithParamInterface<CalculationRow> {};

// Runs one row from layout to result: the layout comes first because the boxes typed into belong
// to the row's circuit and model, and the results are read after the press.
TEST_P(CalculationTest, ShowsTheResults) {
    const CalculationRow& row = GetParam();
    layOut("calc", row.circuit, row.model, row.diode);
    typeAll(row.given);
    pressAction();
    // A row may name edit boxes and labels alike: whatever is not a QLineEdit is read as a QLabel,
    // so a control of another kind must not be listed in shown.
    for (const auto& [name, text] : row.shown) {
        QWidget* shown = control(name);
        auto* edit = qobject_cast<QLineEdit*>(shown);
        EXPECT_EQ(edit != nullptr ? edit->text() : qobject_cast<QLabel*>(shown)->text(), text)
            << name.toStdString();
    }
    // The inputs must stay as typed: "10" may not come back as "10.000".
    for (const auto& [name, text] : row.given) {
        EXPECT_EQ(box(name)->text(), text) << name.toStdString();
    }
    // The caption decides what the next press does, so it must still ask for a calculation.
    EXPECT_EQ(window.btAction->text(), "Calculation");
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, CalculationTest,
    testing::Values(
        CalculationRow{"Circuit1PracticalSilicon",
                       1,
                       2,
                       "Si",
                       {{"edVS", "10"}, {"edR1", "1000"}},
                       {{"edVD", "0.700"},
                        {"edVR", "9.300"},
                        {"edID", "9.300"},
                        {"edIR", "9.300"},
                        {"laUID", "mA"},
                        {"laUIR", "mA"}}},
        CalculationRow{"Circuit1Ideal",
                       1,
                       1,
                       "Si",
                       {{"edVS", "10"}, {"edR1", "1000"}},
                       {{"edVD", "0.000"}, {"edVR", "10.000"}, {"edID", "10.000"}}},
        CalculationRow{"Circuit1CompleteGermanium",
                       1,
                       3,
                       "Ge",
                       {{"edVS", "10"}, {"edR1", "1000"}, {"edComplete", "10"}},
                       {{"edVD", "0.396"}, {"edVR", "9.604"}, {"edID", "9.604"}}},
        CalculationRow{
            "Circuit2Practical",
            2,
            2,
            "Si",
            {{"edVS", "10"}, {"edR1", "1000"}, {"edR2", "1000"}},
            {{"edVD", "0.700"}, {"edVR", "9.300"}, {"edID", "8.600"}, {"edIR", "9.300"}}},
        CalculationRow{
            "Circuit2Complete",
            2,
            3,
            "Si",
            {{"edVS", "10"}, {"edR1", "1000"}, {"edR2", "1000"}, {"edComplete", "10"}},
            {{"edVD", "0.784"}, {"edVR", "9.216"}, {"edID", "8.432"}, {"edIR", "9.216"}}},
        CalculationRow{
            "Circuit3Practical",
            3,
            2,
            "Si",
            {{"edVS", "10"}, {"edR1", "1000"}},
            {{"edVD", "10.000"}, {"edVR", "0.000"}, {"edID", "0.000"}, {"edIR", "0.000"}}},
        CalculationRow{
            "Circuit3CompleteMicroamperes",
            3,
            3,
            "Si",
            {{"edVS", "10"}, {"edR1", "1000"}, {"edComplete", "5"}},
            {{"edVD", "9.995"}, {"edVR", "0.005"}, {"edID", "0.005"}, {"edIR", "0.005"}}},
        CalculationRow{"Circuit4Amperes",
                       4,
                       2,
                       "",
                       {{"edVS", "20"},
                        {"edVS2", "40"},
                        {"edVLamp", "10"},
                        {"edILamp", "1"},
                        {"edIDVS1", "0.5"}},
                       {{"edR1", "6.667"},
                        {"edPZ", "35.000"},
                        {"edITVS1", "1.500"},
                        {"edID", "3.500"},
                        {"edIR", "4.500"},
                        {"laUID", "A"},
                        {"laUIR", "A"}}},
        CalculationRow{"Circuit5",
                       5,
                       2,
                       "Si",
                       {{"edVS", "100"}, {"edVS2", "50"}, {"edID", "0.5"}},
                       {{"edR1", "100.000"}, {"edVD", "50.000"}, {"edVR", "50.000"}}}),
    RowName());

// No layOut here: the result depends on the circuit, model and diode the window starts with, and
// 9.300 needs a 0.7 V drop.
TEST_F(MainWindowTest, CalculatesCircuit1RightAfterStart) {
    type("edVS", "10");
    type("edR1", "1000");
    pressAction();
    EXPECT_EQ(box("edID")->text(), "9.300");
}

// The valid texts produce a first set of results; the invalid ones then overwrite some of the same
// boxes, and the rest keep their valid text.
struct FailedCheckRow {
    std::string name;
    int circuit;
    Texts valid;
    Texts invalid;
    QString message;
    QString focus;
};

class FailedCheckTest : public MainWindowTest,
                        public testing::WithParamInterface<FailedCheckRow> {};

// Calculates once with good input, spoils one box and presses again, so that there are earlier
// results which the failed check could have wiped or changed.
TEST_P(FailedCheckTest, ShowsTheMessageWithTheFocusOnTheBoxAndKeepsEarlierResults) {
    const FailedCheckRow& row = GetParam();
    layOut("calc", row.circuit, 2, "Si");
    typeAll(row.valid);
    pressAction();
    const QStringList results = {box("edVD")->text(), box("edVR")->text(), box("edID")->text(),
                                 box("edIR")->text()};
    // Makes sure the first press did calculate; otherwise the comparison at the end could pass on
    // boxes that were empty both times. Both rows use the practical silicon model, hence 0.700 in
    // each.
    ASSERT_EQ(results.first(), "0.700");
    typeAll(row.invalid);

    QString focusWhileShown;
    // Has to exist before the press that opens the message. The focus is noted before OK is
    // pressed, while the message is still open. The parameter box hides the fixture's box() inside
    // the handler.
    ExpectModal invalidData("Invalid data", [this, &focusWhileShown](QWidget* box) {
        focusWhileShown = focusName();
        PressButton(QMessageBox::Ok)(box);
    });
    pressAction();
    // Stops here if no message came, since the text, icon and buttons compared below are those of
    // the message.
    ASSERT_TRUE(invalidData.ran());

    EXPECT_EQ(invalidData.text, row.message);
    EXPECT_EQ(invalidData.icon, QMessageBox::Critical);
    EXPECT_EQ(invalidData.buttons, QMessageBox::Ok);
    EXPECT_EQ(focusWhileShown, row.focus);
    EXPECT_EQ(QStringList({box("edVD")->text(), box("edVR")->text(), box("edID")->text(),
                           box("edIR")->text()}),
              results);
}

// A zero and an empty box are both refused with the "greater than 0" message, which names the
// resistance as its circuit does.
INSTANTIATE_TEST_SUITE_P(
    Checks, FailedCheckTest,
    testing::Values(FailedCheckRow{"LimitingResistance",
                                   1,
                                   {{"edVS", "10"}, {"edR1", "1000"}},
                                   {{"edR1", "0"}},
                                   "Limiting resistance R must be greater than 0!",
                                   "edR1"},
                    FailedCheckRow{"ParallelResistance",
                                   2,
                                   {{"edVS", "10"}, {"edR1", "1000"}, {"edR2", "1000"}},
                                   {{"edR2", ""}},
                                   "Resistance R₂ must be greater than 0!",
                                   "edR2"}),
    RowName());

// A caption put on the button, and what one press must then do: fill in results, start an exercise
// or neither.
struct DispatchRow {
    std::string name;
    QString caption;
    bool calculates;
    bool startsExercise;
    QString captionAfter;
};

class DispatchTest : public MainWindowTest, public testing::WithParamInterface<DispatchRow> {};

// Every row has the same inputs and stored values and differs in the caption alone, so any
// difference in the outcome comes from the caption.
TEST_P(DispatchTest, TheCaptionAloneDecidesWhatAPressDoes) {
    const DispatchRow& row = GetParam();
    type("edVS", "10");
    type("edR1", "1000");
    // As an exercise would have stored them, for the answer path to mark.
    window.values.rVS = 10;
    window.values.rR1 = 1000;
    // Set directly, without going through the menu or an earlier press, so the rest of the window
    // stays in its starting state.
    window.btAction->setText(row.caption);
    // A spy counts signals from its creation on, so it is set up before the press.
    QSignalSpy newExercise(window.mCircuitTest, &QAction::triggered);

    pressAction();

    // An empty diode voltage box shows that no calculation ran, although the inputs for one were
    // there.
    EXPECT_EQ(box("edVD")->text(), row.calculates ? "0.700" : "");
    // A new exercise is recognised by the menu action being triggered, which the button's press
    // must do for "Question".
    EXPECT_EQ(newExercise.count(), row.startsExercise ? 1 : 0);
    EXPECT_EQ(window.btAction->text(), row.captionAfter);
}

// "Question" and "Answer" swap with each press, while "Calculation" stays.
INSTANTIATE_TEST_SUITE_P(Captions, DispatchTest,
                         testing::Values(DispatchRow{"Calculation", "Calculation", true, false,
                                                     "Calculation"},
                                         DispatchRow{"Question", "Question", false, true, "Answer"},
                                         DispatchRow{"Answer", "Answer", false, false, "Question"}),
                         RowName());

}  // namespace diodes_test
