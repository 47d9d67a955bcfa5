// The layout of every circuit in both modes under the three models, checked against the table of
// what each layout shows, and the description and reset routines.

#include <QPixmap>
#include <QPlainTextEdit>
#include <vector>

#include "diodes/tests/layout_expectations.h"
#include "diodes/tests/main_window_fixture.h"

namespace diodes_test {

// The mode is the text handed to the window's sMode, "calc" or "test" here.
struct LayoutCase {
    int circuit;
    std::string mode;
    int model;
    std::string name;
};

class LayoutTest : public MainWindowTest, public testing::WithParamInterface<LayoutCase> {
  protected:
    void layOutCase() {
        const LayoutCase& c = GetParam();
        layOut(c.mode, c.circuit, c.model, c.circuit == 4 ? "" : "Ge");
    }

    // Everything the table says about the layout on screen now.
    void expectLayout() {
        const LayoutCase& c = GetParam();
        // "Ge" is passed for circuit 4 too, although layOutCase gives that circuit no material;
        // ExpectLayout does not look at the material there.
        ExpectLayout(window, Layout(c.circuit, c.mode == "calc", c.model, "Ge"));
    }
};

TEST_P(LayoutTest, ShowsTheCircuitsQuantities) {
    layOutCase();
    expectLayout();
}

// A layout does not depend on the one before it.
TEST_P(LayoutTest, IsTheSameAfterAnyOtherLayout) {
    const LayoutCase& c = GetParam();
    for (int previous = 1; previous <= 5; ++previous) {
        SCOPED_TRACE(previous);
        // The earlier layout differs from the case in mode and material and has the extra row
        // wherever its circuit allows one. A read-only flag, a material or an extra row left over
        // from it would therefore show up. The case's own circuit is among the five earlier ones.
        layOut(c.mode == "calc" ? "test" : "calc", previous, 3, "Si");
        layOutCase();
        expectLayout();
    }
}

// Gives 5 circuits × 2 modes × 3 models = 30 cases, with names such as "Circuit4ExerciseModel2".
// The names hold only letters and digits, as googletest requires of parameter names apart from
// underscores.
std::vector<LayoutCase> AllLayouts() {
    std::vector<LayoutCase> cases;
    for (int circuit = 1; circuit <= 5; ++circuit) {
        for (const char* mode : {"calc", "test"}) {
            for (int model = 1; model <= 3; ++model) {
                const std::string layout = std::string(mode) == "calc" ? "Calculation" : "Exercise";
                cases.push_back({circuit, mode, model,
                                 "Circuit" + std::to_string(circuit) + layout + "Model" +
                                     std::to_string(model)});
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Circuits, LayoutTest, testing::ValuesIn(AllLayouts()), RowName());

TEST_F(MainWindowTest, LayingOutTwiceKeepsTheSubscriptCaptions) {
    // Of the five circuits, these two have subscripts in their captions. Hidden labels are
    // compared as well, so a second layout must not alter a caption that is out of sight.
    for (int circuit : {2, 4}) {
        layOut("calc", circuit, 2, "Si");
        QStringList first;
        for (QLabel* each : window.centralWidget()->findChildren<QLabel*>()) {
            first << each->text();
        }
        layOut("calc", circuit, 2, "Si");
        QStringList second;
        for (QLabel* each : window.centralWidget()->findChildren<QLabel*>()) {
            second << each->text();
        }
        EXPECT_EQ(first, second) << circuit;
    }
    // The loop ends with circuit 4, whose caption this is.
    EXPECT_EQ(label("laIDVS1")->text(), "Diode current IZ (VS=VS₁)");
}

TEST_F(MainWindowTest, ModelChangeRedescribesWithoutTouchingTheExtraBox) {
    type("edComplete", "12");
    // Set after typing, since a read-only box would not take the keys.
    box("edComplete")->setReadOnly(true);
    window.ShowDescription(3, 3);
    EXPECT_TRUE(box("edComplete")->isVisible());
    EXPECT_EQ(label("laComplete")->text(), "Diode reverse current");
    EXPECT_EQ(label("laUComplete")->text(), "µA");
    EXPECT_EQ(box("edComplete")->text(), "12");
    EXPECT_TRUE(box("edComplete")->isReadOnly());
    EXPECT_EQ(control<QPlainTextEdit>("edCircuit")->toPlainText(),
              "Determination of the reverse voltage and the reverse current of a reverse-biased "
              "diode circuit. Calculations done, using the complete diode model.");

    // Circuit 4 has no extra row, so even the complete model hides the box, and the description
    // names no model.
    window.ShowDescription(4, 3);
    EXPECT_FALSE(box("edComplete")->isVisible());
    EXPECT_EQ(control<QPlainTextEdit>("edCircuit")->toPlainText(),
              "Determination of a suitable resistance and a suitable zener diode in order to keep "
              "the voltage across a lamp constant and avoid diode burn out.");
}

TEST_F(MainWindowTest, ClearValuesEmptiesTheBoxesAndResetsTheGivenValues) {
    const QStringList boxes = {"edVS",    "edVS2",      "edR1",    "edR2",    "edVLamp",
                               "edILamp", "edComplete", "edIDVS1", "edITVS1", "edVD",
                               "edVR",    "edPZ",       "edID",    "edIR"};
    for (const QString& name : boxes) {
        box(name)->setText(QStringLiteral("7"));
    }
    label("imEval")->setPixmap(QPixmap(QStringLiteral("d1.jpg")));
    circuits::TCircuitValues& v = window.values;
    // A value other than zero goes into all 19 fields first, so that a field which was reset can
    // be told from one left alone.
    for (double* field :
         {&v.rVS, &v.rPIV, &v.rVS1, &v.rVS2, &v.rR1, &v.rR2, &v.rVL, &v.rIL, &v.rRDyn, &v.rIRev,
          &v.rIZ1, &v.rIZ2, &v.rVD, &v.rVR, &v.rID, &v.rIR, &v.rPZ, &v.rIT1, &v.rIT2}) {
        *field = 7;
    }

    window.ClearValues();

    for (const QString& name : boxes) {
        EXPECT_TRUE(box(name)->text().isEmpty()) << name.toStdString();
    }
    EXPECT_TRUE(label("imEval")->pixmap().isNull());
    // These nine fields are reset; the ten in the next loop must keep their 7. A field that moves
    // from one group to the other changes what ClearValues promises its callers.
    for (double field : {v.rVS, v.rR1, v.rR2, v.rVS2, v.rVL, v.rIL, v.rIZ1, v.rRDyn, v.rIRev}) {
        EXPECT_EQ(field, 0);
    }
    for (double field :
         {v.rPIV, v.rVS1, v.rIZ2, v.rVD, v.rVR, v.rID, v.rIR, v.rPZ, v.rIT1, v.rIT2}) {
        EXPECT_EQ(field, 7);
    }
}

}  // namespace diodes_test
