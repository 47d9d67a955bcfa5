/*
 * Holds the expected look of the window as plain tables and compares a live TfDiodes window with
 * them. ExpectLayout walks the cells from ExpectedCells, finds each control by object name through
 * Find, and checks its place, text, boldness and editability. On the way it gathers the names of
 * the boxes and labels that belong on screen. At the end it compares those lists with what Shown
 * finds visible, so a surplus control fails just as an absent one does. The window must be shown
 * and laid out before the check, which changes nothing in it.
 */
#include "diodes/tests/layout_expectations.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStringList>
#include <map>

#include "diodes/fdiodes.h"
#include "diodes/tests/main_window_fixture.h"
#include "shell/tab_sequence.h"

namespace diodes_test {

namespace {

constexpr bool kBold = true;
constexpr bool kPlain = false;
constexpr auto L = Half::Left;
constexpr auto R = Half::Right;
// A Given box is editable in the calculation layout and read-only in the exercise layout, a Result
// box the other way round. The edComplete box does not follow this rule; ExpectLayout treats it
// apart.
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

// Indexed directly by circuit number, 1 to 5; the empty first entry only fills index 0.
const char* const kTitles[] = {"",
                               "Forward-biased diode circuit (1 resistor).",
                               "Forward-biased diode circuit (2 resistors).",
                               "Reversed-biased diode circuit.",
                               "Zener diode circuit.",
                               "Diode breakdown voltage (PIV)."};
// Circuits 3 and 5 share a picture, so the title is what tells them apart.
const char* const kPictures[] = {"", "d1.jpg", "d2.jpg", "d3.jpg", "d4.jpg", "d3.jpg"};
// Indexed by model, 1 to 3. The leading space belongs to the text, because the sentence follows
// another one in the description.
const char* const kModelSentences[] = {"", " Calculations done, using the ideal diode model.",
                                       " Calculations done, using the practical diode model.",
                                       " Calculations done, using the complete diode model."};

// The label and unit label of an edit box share its stem ("edVS": "laVS", "laUVS").
QString LabelOf(const QString& edit) {
    // Dropping the two letters "ed" leaves the stem, so "edR1" gives "laR1".
    return QStringLiteral("la") + edit.mid(2);
}
QString UnitOf(const QString& edit) {
    // This unit label is spelt with a small l, and findChild compares names exactly, so the stem
    // rule, which would give "laUVLamp", cannot find it.
    return edit == QStringLiteral("edVLamp") ? QStringLiteral("laUVlamp")
                                             : QStringLiteral("laU") + edit.mid(2);
}

// The names of the window's visible controls of one kind, sorted.
template <typename Control>
QStringList Shown(const TfDiodes& window) {
    QStringList names;
    // The search covers every depth below the central widget. isVisible() is true only when the
    // ancestors are visible too, so the list is empty while the window is hidden.
    for (const Control* control : window.centralWidget()->findChildren<Control*>()) {
        if (control->isVisible()) {
            names << control->objectName();
        }
    }
    // Controls come in the order of the object tree; sorting makes the comparison independent of
    // the order in which they were created.
    names.sort();
    return names;
}

// A control the table names. A missing one is a failure; another control of its kind then stands
// in, so that the remaining checks still run.
template <typename Control>
const Control& Find(const TfDiodes& window, const QString& name) {
    const auto* found = window.findChild<Control*>(name);
    if (found == nullptr) {
        ADD_FAILURE() << "no control " << name.toStdString();
        // ADD_FAILURE records the failure without leaving the function, so a reference must still
        // be returned. This needs at least one control of the kind in the window.
        return *window.findChild<Control*>();
    }
    return *found;
}

}  // namespace

std::vector<Cell> ExpectedCells(int circuit, int model) {
    // The copy keeps the shared table unchanged when a row is added. A circuit outside 1 to 5
    // makes at() throw.
    std::vector<Cell> cells = kLayouts.at(circuit);
    // Row 248 is free in circuits 1 to 3, so the extra cell displaces nothing: circuit 2 has 7
    // cells under models 1 and 2, and 8 under model 3.
    if (circuit <= 3 && model == 3) {
        cells.push_back(
            circuit == 3
                ? Cell{"edComplete", "Diode reverse current", "µA", kPlain, 248, L, G}
                : Cell{"edComplete", "Diode dyn. forw. resistance", "Ω", kPlain, 248, L, G});
    }
    return cells;
}

ExpectedLayout Layout(int circuit, bool calculation, int model, const QString& diode) {
    // The second use of calculation fills completeEditable. A test that expects the extra box to
    // keep an earlier state can change that field afterwards.
    return {circuit, calculation, model, diode, calculation};
}

void ExpectLayout(const TfDiodes& window, const ExpectedLayout& expected) {
    const auto box = [&window](const QString& name) -> const QLineEdit& {
        return Find<QLineEdit>(window, name);
    };
    const auto label = [&window](const QString& name) -> const QLabel& {
        return Find<QLabel>(window, name);
    };
    QStringList expectedBoxes;
    // These labels are expected in every circuit. The imEval label counts as shown even while it
    // holds no picture.
    QStringList expectedLabels = {"StaticText1", "imCircuit", "lacircuit", "imEval"};
    for (const Cell& cell : ExpectedCells(expected.circuit, expected.model)) {
        const QString edit = QString::fromLatin1(cell.edit);
        SCOPED_TRACE(cell.edit);
        expectedBoxes << edit;
        expectedLabels << LabelOf(edit) << UnitOf(edit);
        const int editLeft = cell.half == Half::Left ? 710 : 1084;
        const int labelLeft = cell.half == Half::Left ? 496 : 888;
        const int unitLeft = cell.half == Half::Left ? 816 : 1190;
        EXPECT_EQ(box(edit).pos(), QPoint(editLeft, cell.row));
        // Labels sit 4 pixels lower than their box: a box in row 168 has its caption and unit at
        // 172.
        EXPECT_EQ(label(LabelOf(edit)).pos(), QPoint(labelLeft, cell.row + 4));
        EXPECT_EQ(label(UnitOf(edit)).pos(), QPoint(unitLeft, cell.row + 4));
        EXPECT_EQ(label(LabelOf(edit)).text(), QString::fromUtf8(cell.caption));
        EXPECT_EQ(label(LabelOf(edit)).font().bold(), cell.bold);
        EXPECT_EQ(label(UnitOf(edit)).text(), QString::fromUtf8(cell.unit));
        // With the left edges checked above, a caption may be at most 214 pixels wide in the left
        // half (496 to 709) and 196 in the right half (888 to 1083).
        EXPECT_LT(label(LabelOf(edit)).geometry().right(), editLeft) << "caption under box";
        const bool editable = edit == QStringLiteral("edComplete")
                                  ? expected.completeEditable
                                  : (cell.rule == Rule::Given) == expected.calculation;
        EXPECT_EQ(box(edit).isReadOnly(), !editable);
        // Read-only boxes must also be left out of the tab order, so that Tab leads only through
        // boxes the user can fill in.
        EXPECT_EQ(quorvane::IsTabStop(&box(edit)), editable);
    }
    // For circuit 4 the name is not added, so a visible laDiode fails the comparison of the label
    // lists below.
    if (expected.circuit != 4) {
        expectedLabels << "laDiode";
        EXPECT_EQ(label("laDiode").text(), expected.diode);
        EXPECT_EQ(label("laDiode").pos(),
                  expected.circuit == 2 ? QPoint(350, 257) : QPoint(305, 264));
    }
    expectedBoxes.sort();
    expectedLabels.sort();
    EXPECT_EQ(Shown<QLineEdit>(window), expectedBoxes);
    EXPECT_EQ(Shown<QLabel>(window), expectedLabels);

    EXPECT_EQ(label("lacircuit").text(), kTitles[expected.circuit]);
    EXPECT_EQ(label("imCircuit").pixmap().toImage(),
              QPixmap(QString::fromLatin1(kPictures[expected.circuit])).toImage());
    const QString description = Find<QPlainTextEdit>(window, "edCircuit").toPlainText();
    const bool namesModel = description.endsWith(kModelSentences[expected.model]);
    EXPECT_EQ(namesModel, expected.circuit <= 3) << description.toStdString();
    // The ending alone would also match if a sentence from an earlier model were left in front of
    // it; the count rules that out.
    EXPECT_EQ(description.count(QStringLiteral("Calculations done")),
              expected.circuit <= 3 ? 1 : 0);
}

}  // namespace diodes_test
