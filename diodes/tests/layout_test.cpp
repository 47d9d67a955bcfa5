// The layout of every circuit in both modes under the three models, checked against the table of
// what each layout shows, and the description and reset routines.

#include <QImage>
#include <QPixmap>
#include <QPlainTextEdit>
#include <map>
#include <tuple>
#include <vector>

#include "main_window_fixture.h"

namespace diodes_test {

enum class Half { Left, Right };
enum class Rule { Given, Result };

// One shown quantity: its edit box, the caption and unit beside it, its place and its rule.
struct Cell {
    const char* edit;
    const char* caption;
    const char* unit;
    bool bold;
    int row;
    Half half;
    Rule rule;
};

constexpr bool kBold = true;
constexpr bool kPlain = false;
constexpr auto L = Half::Left;
constexpr auto R = Half::Right;
constexpr auto G = Rule::Given;
constexpr auto X = Rule::Result;

// What each circuit shows, without the extra row of the complete model.
const std::map<int, std::vector<Cell>> kLayouts = {
    {1,
     {{"edVS", "Source voltage VS", "V", kPlain, 168, L, G},
      {"edR1", "Limiting resistance R", "Ω", kPlain, 208, L, G},
      {"edVD", "Diode voltage VD", "V", kBold, 288, L, X},
      {"edVR", "Resistance voltage VR", "V", kPlain, 288, R, X},
      {"edID", "Diode current ID", "mA", kBold, 325, L, X},
      {"edIR", "Resistance current IR", "mA", kPlain, 325, R, X}}},
    {2,
     {{"edVS", "Source voltage VS", "V", kPlain, 168, L, G},
      {"edR1", "Resistance R₁", "Ω", kPlain, 208, L, G},
      {"edR2", "Resistance R₂", "Ω", kPlain, 208, R, G},
      {"edVD", "Diode voltage VD", "V", kBold, 288, L, X},
      {"edVR", "Resistance voltage VR₁", "V", kPlain, 288, R, X},
      {"edID", "Diode current ID", "mA", kBold, 325, L, X},
      {"edIR", "Resistance current IR₁", "mA", kPlain, 325, R, X}}},
    {3,
     {{"edVS", "Source voltage VS", "V", kPlain, 168, L, G},
      {"edR1", "Limiting resistance R", "Ω", kPlain, 208, L, G},
      {"edVD", "Diode voltage VD", "V", kBold, 288, L, X},
      {"edVR", "Resistance voltage VR", "V", kPlain, 288, R, X},
      {"edID", "Diode current ID", "mA", kBold, 325, L, X},
      {"edIR", "Resistance current IR", "mA", kPlain, 325, R, X}}},
    {4,
     {{"edVS", "Min. source voltage VS₁", "V", kPlain, 168, L, G},
      {"edVS2", "Max. source voltage VS₂", "V", kPlain, 168, R, G},
      {"edVLamp", "Lamp voltage VL", "V", kPlain, 208, L, G},
      {"edILamp", "Lamp current IL", "A", kPlain, 208, R, G},
      {"edIDVS1", "Diode current IZ (VS=VS₁)", "A", kPlain, 248, L, G},
      {"edITVS1", "Total current IT (VS=VS₁)", "A", kPlain, 248, R, X},
      {"edR1", "Resistance R", "Ω", kBold, 288, L, X},
      {"edPZ", "Diode power PZ", "W", kBold, 288, R, X},
      {"edID", "Diode current IZ (VS=VS₂)", "A", kPlain, 325, L, X},
      {"edIR", "Total current IT (VS=VS₂)", "A", kPlain, 325, R, X}}},
    {5,
     {{"edVS", "Source voltage VS", "V", kPlain, 168, L, G},
      {"edVS2", "Breakdown voltage VD", "V", kPlain, 168, R, G},
      {"edID", "Max. circuit current", "A", kPlain, 208, L, G},
      {"edVD", "Diode voltage VD", "V", kPlain, 288, L, X},
      {"edVR", "Resistance voltage VR", "V", kPlain, 288, R, X},
      {"edR1", "Min. resistance R", "Ω", kBold, 325, L, X}}},
};

std::vector<Cell> ExpectedCells(int circuit, int model) {
    std::vector<Cell> cells = kLayouts.at(circuit);
    if (circuit <= 3 && model == 3) {
        cells.push_back(
            circuit == 3
                ? Cell{"edComplete", "Diode reverse current", "µA", kPlain, 248, L, G}
                : Cell{"edComplete", "Diode dyn. forw. resistance", "Ω", kPlain, 248, L, G});
    }
    return cells;
}

const char* const kTitles[] = {"",
                               "Forward-biased diode circuit (1 resistor).",
                               "Forward-biased diode circuit (2 resistors).",
                               "Reversed-biased diode circuit.",
                               "Zener diode circuit.",
                               "Diode breakdown voltage (PIV)."};
const char* const kPictures[] = {"", "d1.jpg", "d2.jpg", "d3.jpg", "d4.jpg", "d3.jpg"};
const char* const kModelSentences[] = {"", " Calculations done, using the ideal diode model.",
                                       " Calculations done, using the practical diode model.",
                                       " Calculations done, using the complete diode model."};

// The label and unit label of an edit box share its stem ("edVS": "laVS", "laUVS").
QString LabelOf(const QString& edit) {
    return QStringLiteral("la") + edit.mid(2);
}
QString UnitOf(const QString& edit) {
    return edit == QStringLiteral("edVLamp") ? QStringLiteral("laUVlamp")
                                             : QStringLiteral("laU") + edit.mid(2);
}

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
        const bool calculation = c.mode == "calc";
        const std::vector<Cell> cells = ExpectedCells(c.circuit, c.model);

        QStringList shownBoxes;
        QStringList shownLabels;
        for (QLineEdit* edit : window.centralWidget()->findChildren<QLineEdit*>()) {
            if (edit->isVisible()) {
                shownBoxes << edit->objectName();
            }
        }
        for (QLabel* each : window.centralWidget()->findChildren<QLabel*>()) {
            if (each->isVisible()) {
                shownLabels << each->objectName();
            }
        }
        QStringList expectedBoxes;
        QStringList expectedLabels = {"StaticText1", "imCircuit", "lacircuit", "imEval"};
        for (const Cell& cell : cells) {
            const QString edit = QString::fromLatin1(cell.edit);
            SCOPED_TRACE(cell.edit);
            expectedBoxes << edit;
            expectedLabels << LabelOf(edit) << UnitOf(edit);
            const int editLeft = cell.half == L ? 710 : 1084;
            const int labelLeft = cell.half == L ? 496 : 888;
            const int unitLeft = cell.half == L ? 816 : 1190;
            EXPECT_EQ(box(edit)->pos(), QPoint(editLeft, cell.row));
            EXPECT_EQ(label(LabelOf(edit))->pos(), QPoint(labelLeft, cell.row + 4));
            EXPECT_EQ(label(UnitOf(edit))->pos(), QPoint(unitLeft, cell.row + 4));
            EXPECT_EQ(label(LabelOf(edit))->text(), QString::fromUtf8(cell.caption));
            EXPECT_EQ(label(LabelOf(edit))->font().bold(), cell.bold);
            EXPECT_EQ(label(UnitOf(edit))->text(), QString::fromUtf8(cell.unit));
            EXPECT_LT(label(LabelOf(edit))->geometry().right(), editLeft) << "caption under box";
            const bool editable = (cell.rule == G) == calculation;
            EXPECT_EQ(box(edit)->isReadOnly(), !editable);
            EXPECT_EQ(IsTabStop(box(edit)), editable);
        }
        if (c.circuit != 4) {
            expectedLabels << "laDiode";
            EXPECT_EQ(label("laDiode")->text(), "Ge");
            EXPECT_EQ(label("laDiode")->pos(),
                      c.circuit == 2 ? QPoint(350, 257) : QPoint(305, 264));
        }
        shownBoxes.sort();
        expectedBoxes.sort();
        shownLabels.sort();
        expectedLabels.sort();
        EXPECT_EQ(shownBoxes, expectedBoxes);
        EXPECT_EQ(shownLabels, expectedLabels);

        EXPECT_EQ(label("lacircuit")->text(), kTitles[c.circuit]);
        EXPECT_EQ(label("imCircuit")->pixmap().toImage(),
                  QPixmap(QString::fromLatin1(kPictures[c.circuit])).toImage());
        const QString description = control<QPlainTextEdit>("edCircuit")->toPlainText();
        const bool namesModel = description.endsWith(kModelSentences[c.model]);
        EXPECT_EQ(namesModel, c.circuit <= 3) << description.toStdString();
        EXPECT_EQ(description.count(QStringLiteral("Calculations done")), c.circuit <= 3 ? 1 : 0);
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
        layOut(c.mode == "calc" ? "test" : "calc", previous, 3, "Si");
        layOutCase();
        expectLayout();
    }
}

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
    EXPECT_EQ(label("laIDVS1")->text(), "Diode current IZ (VS=VS₁)");
}

TEST_F(MainWindowTest, ModelChangeRedescribesWithoutTouchingTheExtraBox) {
    type("edComplete", "12");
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
    for (double field : {v.rVS, v.rR1, v.rR2, v.rVS2, v.rVL, v.rIL, v.rIZ1, v.rRDyn, v.rIRev}) {
        EXPECT_EQ(field, 0);
    }
    for (double field :
         {v.rPIV, v.rVS1, v.rIZ2, v.rVD, v.rVR, v.rID, v.rIR, v.rPZ, v.rIT1, v.rIT2}) {
        EXPECT_EQ(field, 7);
    }
}

}  // namespace diodes_test
