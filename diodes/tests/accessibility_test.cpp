// What a screen reader is told, read through Qt's accessibility interfaces: each shown edit box
// is named after its label and described by its unit in every layout, the pictures say what they
// show, and every control of the three windows has a name.

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <tuple>

#include "circuits/number_text.h"
#include "circuits/solver.h"
#include "diodes/tests/program_windows_fixture.h"

namespace diodes_test {

QAccessibleInterface* Reader(QWidget* control) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(reader, nullptr) << control->objectName().toStdString();
    return reader;
}

QString NameOf(QWidget* control) {
    return Reader(control)->text(QAccessible::Name);
}

QString DescriptionOf(QWidget* control) {
    return Reader(control)->text(QAccessible::Description);
}

// What a control is announced by: the label that labels it, else its own name. Under AT-SPI Qt
// gives a list its current item as name and its label only as a relation.
QString AnnouncedName(QWidget* control) {
    const auto labels = Reader(control)->relations(QAccessible::Label);
    return labels.isEmpty() ? NameOf(control) : labels.first().first->text(QAccessible::Name);
}

// The unit of a box in the circuit's layout, as a screen reader should say it.
QString SpokenUnit(const QString& box, int circuit) {
    if (box == "edVS" || box == "edVS2" || box == "edVLamp" || box == "edVD" || box == "edVR") {
        return "volts";
    }
    if (box == "edR1" || box == "edR2") {
        return "ohms";
    }
    if (box == "edILamp" || box == "edIDVS1" || box == "edITVS1") {
        return "amperes";
    }
    if (box == "edPZ") {
        return "watts";
    }
    if (box == "edComplete") {
        return circuit == 3 ? "microamperes" : "ohms";
    }
    // edID and edIR: the currents of circuits 1 to 3 are shown in mA.
    return circuit <= 3 ? "milliamperes" : "amperes";
}

using Layout = std::tuple<int, std::string, int>;  // circuit, mode, model

class BoxNamesTest : public MainWindowTest, public testing::WithParamInterface<Layout> {};

// The layout before has other captions, so a name or unit left over from it would show.
TEST_P(BoxNamesTest, EveryShownBoxIsNamedAfterItsLabelAndDescribedByItsUnit) {
    const auto& [circuit, mode, model] = GetParam();
    layOut(mode == "calc" ? "test" : "calc", circuit % 5 + 1, 3, "Si");
    layOut(mode, circuit, model, "Si");
    int shown = 0;
    for (QLineEdit* edit : window.centralWidget()->findChildren<QLineEdit*>()) {
        if (!edit->isVisible()) {
            continue;
        }
        ++shown;
        const QString stem = edit->objectName().mid(2);
        SCOPED_TRACE(stem.toStdString());
        QLabel* caption = label("la" + stem);
        EXPECT_EQ(caption->buddy(), edit);
        EXPECT_EQ(NameOf(edit), caption->text());
        EXPECT_EQ(AnnouncedName(edit), caption->text());
        EXPECT_EQ(DescriptionOf(edit), SpokenUnit(edit->objectName(), circuit));
    }
    EXPECT_GE(shown, 5);
}

std::string LayoutName(const testing::TestParamInfo<Layout>& info) {
    const auto& [circuit, mode, model] = info.param;
    return "Circuit" + std::to_string(circuit) + (mode == "calc" ? "Calculation" : "Exercise") +
           "Model" + std::to_string(model);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BoxNamesTest,
                         testing::Combine(testing::Range(1, 6), testing::Values("calc", "test"),
                                          testing::Range(1, 4)),
                         LayoutName);

// What a screen reader says for a box in a layout, written out.
struct SaidRow {
    std::string name;
    int circuit;
    int model;
    QString box;
    QString said;
    QString unit;
};

class BoxSaidTest : public MainWindowTest, public testing::WithParamInterface<SaidRow> {};

TEST_P(BoxSaidTest, SaysTheCaptionAndTheUnit) {
    const SaidRow& row = GetParam();
    layOut("calc", row.circuit, row.model, "Si");
    EXPECT_EQ(NameOf(box(row.box)), row.said);
    EXPECT_EQ(DescriptionOf(box(row.box)), row.unit);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxSaidTest,
    testing::Values(
        SaidRow{"SourceVoltage", 1, 2, "edVS", "Source voltage VS", "volts"},
        SaidRow{"LimitingResistance", 1, 2, "edR1", "Limiting resistance R", "ohms"},
        SaidRow{"DiodeCurrentInMilliamperes", 1, 2, "edID", "Diode current ID", "milliamperes"},
        SaidRow{"SubscriptResistance", 2, 2, "edR1", "Resistance R₁", "ohms"},
        SaidRow{"ReverseCurrent", 3, 3, "edComplete", "Diode reverse current", "microamperes"},
        SaidRow{"ZenerCurrentInAmperes", 4, 2, "edID", "Diode current IZ (VS=VS₂)", "amperes"},
        SaidRow{"ZenerPower", 4, 2, "edPZ", "Diode power PZ", "watts"},
        SaidRow{"BreakdownCurrent", 5, 2, "edID", "Max. circuit current", "amperes"}),
    RowName());

TEST_F(MainWindowTest, CircuitDiagramIsDescribedByTheCircuitsTitle) {
    const char* const titles[] = {"",
                                  "Forward-biased diode circuit (1 resistor)",
                                  "Forward-biased diode circuit (2 resistors)",
                                  "Reversed-biased diode circuit",
                                  "Zener diode circuit",
                                  "Diode breakdown voltage (PIV)"};
    EXPECT_EQ(DescriptionOf(window.imCircuit), "Circuit diagram: " + QString(titles[1]));
    for (int circuit = 5; circuit >= 1; --circuit) {
        layOut("calc", circuit, 2, "Si");
        EXPECT_EQ(NameOf(window.imCircuit), "Circuit diagram");
        EXPECT_EQ(DescriptionOf(window.imCircuit), "Circuit diagram: " + QString(titles[circuit]))
            << circuit;
    }
}

// Circuit 3 under the practical model: every result but the diode voltage is 0.
TEST_F(MainWindowTest, EvaluationPictureIsDescribedAndClearedWithThePicture) {
    EXPECT_EQ(NameOf(window.imEval), "Evaluation");
    EXPECT_EQ(DescriptionOf(window.imEval), "");
    for (int circuit = 1; circuit <= 5; ++circuit) {
        window.aExercises[circuit] = circuit == 3;
    }
    ASSERT_TRUE(ClickMenuItem(window.mMenu, window.mCircuitTest));
    pressAction();
    EXPECT_EQ(DescriptionOf(window.imEval), "Answer wrong");

    pressAction();
    ASSERT_EQ(window.btAction->text(), "Answer");
    EXPECT_EQ(DescriptionOf(window.imEval), "");
    circuits::TCircuitValues results = window.values;
    circuits::CalcCircuit(3, window.iModel, window.sDiode, results);
    type("edVD", QString::fromStdString(circuits::ResultToText(results.rVD)));
    pressAction();
    EXPECT_EQ(DescriptionOf(window.imEval), "Answer right");
    EXPECT_EQ(NameOf(window.imEval), "Evaluation");
}

// The dialog's lists are named by the labels beside them; a box that takes a list's place, and
// the help text, carry a name of their own.
TEST_F(ProgramWindowsTest, DialogAndHelpControlsAreNamed) {
    // Built as at the windows' first showing.
    fData.EnsureControls();
    fHelp.EnsureControls();
    EXPECT_EQ(AnnouncedName(ui.cobDiodeType), "Diode type");
    EXPECT_EQ(AnnouncedName(ui.edDiodeType), "Diode type");
    EXPECT_EQ(AnnouncedName(ui.cobDiodeMaterial), "Material");
    EXPECT_EQ(AnnouncedName(ui.cobDiodePIV), "PIV");
    EXPECT_EQ(AnnouncedName(ui.edDiodePIV), "PIV");
    EXPECT_EQ(AnnouncedName(helpUi.edHelp), "Help text");
    EXPECT_EQ(AnnouncedName(window.edCircuit), "Circuit description");
}

TEST_F(ProgramWindowsTest, EveryControlOfTheThreeWindowsIsNamed) {
    fData.EnsureControls();
    fHelp.EnsureControls();
    int controls = 0;
    for (QWidget* each : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&fData),
                          static_cast<QWidget*>(&fHelp)}) {
        for (QWidget* control : each->findChildren<QWidget*>()) {
            // Qt's own parts of a control, such as the menu bar's extension button, are not ours.
            const bool ours =
                !control->objectName().isEmpty() && !control->objectName().startsWith("qt_");
            if (ours && (qobject_cast<QAbstractButton*>(control) != nullptr ||
                         qobject_cast<QLineEdit*>(control) != nullptr ||
                         qobject_cast<QPlainTextEdit*>(control) != nullptr ||
                         qobject_cast<QComboBox*>(control) != nullptr)) {
                ++controls;
                EXPECT_FALSE(AnnouncedName(control).isEmpty()) << qPrintable(control->objectName());
            }
        }
    }
    // 14 value boxes, the description and btAction; 12 in the dialog; 2 in the help window.
    EXPECT_EQ(controls, 30);
}

}  // namespace diodes_test
