// The settings menu, chosen with the mouse: the model items as one choice with the description and
// the extra row of the complete model, the exercise-circuit items and the "Diode model" submenu.

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include "diodes/tests/main_window_fixture.h"
#include "diodes/tests/menu_clicks.h"

namespace diodes_test {

// Drives the settings menu of the real window by mouse and checks three things after each click:
// the item marks, the window's own state (iModel, aExercises) and what the window displays. The
// parameterized classes below derive from this fixture and take one menu item or circuit per row.
// The tests rely on the starting state, in which model 2 is chosen and the items of all five
// circuits are checked.
class SettingsMenuTest : public MainWindowTest {
  protected:
    // ASSERT_TRUE leaves only this helper, so after a failed click the calling test still runs on
    // to its own checks.
    void click(QAction* item) { ASSERT_TRUE(ClickMenuItem(window.mMenu, item)); }

    // The order follows iModel, which counts from 1, so model m has its mark at index m - 1.
    QList<bool> modelMarks() {
        return {window.mSettingsModelIdeal->isChecked(),
                window.mSettingsModelPractical->isChecked(),
                window.mSettingsModelComplete->isChecked()};
    }

    // The edit box decides the answer; a label that disagrees with it is reported as a failure
    // without ending the test.
    bool extraRowShown() {
        const bool shown = box("edComplete")->isVisible();
        EXPECT_EQ(label("laComplete")->isVisible(), shown);
        EXPECT_EQ(label("laUComplete")->isVisible(), shown);
        return shown;
    }

    QString description() { return control<QPlainTextEdit>("edCircuit")->toPlainText(); }

    // The submenu and the item that opens it are disabled together.
    bool diodeModelEnabled() {
        EXPECT_EQ(window.mSettingsModel->menuAction()->isEnabled(),
                  window.mSettingsModel->isEnabled());
        return window.mSettingsModel->isEnabled();
    }
};

// The item is a pointer to member because the rows are built before any test has a window to take
// the QAction from.
struct ModelRow {
    std::string name;
    QAction* TfDiodes::*item;
    int model;
    QString sentence;
};

class ModelItemTest : public SettingsMenuTest, public testing::WithParamInterface<ModelRow> {};

// From the complete model, with results of circuit 1 on screen; the item is clicked twice.
TEST_P(ModelItemTest, IsTheOnlyCheckedOneAndRenamesTheModelInTheDescription) {
    const ModelRow& row = GetParam();
    type("edVS", "10");
    type("edR1", "1000");
    pressAction();
    // Starting with the extra row visible makes the ideal and practical items prove that they hide
    // it.
    click(window.mSettingsModelComplete);
    ASSERT_TRUE(extraRowShown());

    QList<bool> marks = {false, false, false};
    // Model 2, for example, gives {false, true, false}.
    marks[row.model - 1] = true;
    // The second click lands on an item already checked, which must stay checked rather than
    // toggle off.
    for (int clicks = 1; clicks <= 2; ++clicks) {
        click(window.*row.item);
        EXPECT_EQ(modelMarks(), marks) << clicks;
        EXPECT_EQ(window.iModel, row.model);
        EXPECT_EQ(description(),
                  "Determination of the forward voltage and the forward current of a "
                  "forward-biased diode circuit. Calculations done, using the " +
                      row.sentence + " diode model.");
        EXPECT_EQ(extraRowShown(), row.model == 3);
    }
    // Nothing is laid out again or recomputed.
    EXPECT_EQ(box("edVD")->text(), "0.700");
    // These are still the practical model's figures, (10 - 0.7) V / 1000 ohm = 9.3 mA; recomputing
    // with the ideal model would give 10 mA.
    EXPECT_EQ(box("edID")->text(), "9.300");
    EXPECT_EQ(box("edVS")->text(), "10");
    EXPECT_EQ(window.btAction->text(), "Calculation");
}

INSTANTIATE_TEST_SUITE_P(
    Items, ModelItemTest,
    testing::Values(ModelRow{"Ideal", &TfDiodes::mSettingsModelIdeal, 1, "ideal"},
                    ModelRow{"Practical", &TfDiodes::mSettingsModelPractical, 2, "practical"},
                    ModelRow{"Complete", &TfDiodes::mSettingsModelComplete, 3, "complete"}),
    RowName());

struct ModelFreeRow {
    std::string name;
    int circuit;
};

class ModelFreeCircuitTest : public SettingsMenuTest,
                             public testing::WithParamInterface<ModelFreeRow> {};

TEST_P(ModelFreeCircuitTest, ModelItemChangesTheModelButShowsNoSentenceAndNoRow) {
    layOut("calc", GetParam().circuit, 2, "Si");
    const QString shown = description();
    // Without this, the comparison after the click could pass with a model sentence present both
    // times.
    ASSERT_FALSE(shown.contains("diode model"));

    // The complete model is the one that brings up the extra row in circuit 1, so it is the
    // telling choice here.
    click(window.mSettingsModelComplete);

    EXPECT_EQ(window.iModel, 3);
    EXPECT_EQ(modelMarks(), QList<bool>({false, false, true}));
    EXPECT_EQ(description(), shown);
    EXPECT_FALSE(extraRowShown());
}

INSTANTIATE_TEST_SUITE_P(Circuits, ModelFreeCircuitTest,
                         testing::Values(ModelFreeRow{"Zener", 4}, ModelFreeRow{"Breakdown", 5}),
                         RowName());

struct CircuitItemRow {
    std::string name;
    QAction* TfDiodes::*item;
    int circuit;
};

class CircuitItemTest : public SettingsMenuTest,
                        public testing::WithParamInterface<CircuitItemRow> {};

TEST_P(CircuitItemTest, TogglesItsOwnMarkAndExercise) {
    const CircuitItemRow& row = GetParam();
    QAction* item = window.*row.item;
    // The mark starts checked, so the first click clears it and the second restores it.
    for (const bool on : {false, true}) {
        click(item);
        EXPECT_EQ(item->isChecked(), on);
        // The array is indexed by circuit number from 1; the entries of the other four circuits
        // must stay true throughout.
        for (int circuit = 1; circuit <= 5; ++circuit) {
            EXPECT_EQ(window.aExercises[circuit], circuit == row.circuit ? on : true) << circuit;
        }
        // At most one of circuits 1 to 3 is off here, and one left on is enough to keep the
        // submenu enabled.
        EXPECT_TRUE(diodeModelEnabled());
        EXPECT_EQ(window.iModel, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Items, CircuitItemTest,
    testing::Values(CircuitItemRow{"Circuit1", &TfDiodes::mSettingsCircuits1, 1},
                    CircuitItemRow{"Circuit2", &TfDiodes::mSettingsCircuits2, 2},
                    CircuitItemRow{"Circuit3", &TfDiodes::mSettingsCircuits3, 3},
                    CircuitItemRow{"Circuit4", &TfDiodes::mSettingsCircuits4, 4},
                    CircuitItemRow{"Circuit5", &TfDiodes::mSettingsCircuits5, 5}),
    RowName());

TEST_F(SettingsMenuTest, DiodeModelFollowsTheItemsOfCircuits1To3WhateverIsShown) {
    // Circuit 1 is on screen.
    click(window.mSettingsCircuits1);
    click(window.mSettingsCircuits2);
    EXPECT_TRUE(diodeModelEnabled());
    click(window.mSettingsCircuits3);
    EXPECT_FALSE(diodeModelEnabled());
    // A disabled item refuses the click, so the model stays at 2.
    EXPECT_FALSE(ClickMenuItem(window.mMenu, window.mSettingsModelIdeal));
    EXPECT_EQ(window.iModel, 2);
    click(window.mSettingsCircuits4);
    click(window.mSettingsCircuits5);
    EXPECT_FALSE(diodeModelEnabled());

    layOut("calc", 4, 2, "");
    // Circuit 2 alone brings the submenu back, even though circuit 4, which uses no diode model,
    // is on screen.
    click(window.mSettingsCircuits2);
    EXPECT_TRUE(diodeModelEnabled());
    click(window.mSettingsModelIdeal);
    EXPECT_EQ(window.iModel, 1);
}

// Both rows pair the marks with the submenu state opposite to what those marks would produce, so
// an item that re-evaluated the submenu would be caught.
struct LeftAloneRow {
    std::string name;
    bool circuits1To3;  // their marks
    bool diodeModel;    // as "New calculation" left it
};

class ModelFreeItemTest : public SettingsMenuTest,
                          public testing::WithParamInterface<LeftAloneRow> {};

TEST_P(ModelFreeItemTest, LeavesDiodeModelAlone) {
    const LeftAloneRow& row = GetParam();
    if (!row.circuits1To3) {
        click(window.mSettingsCircuits1);
        click(window.mSettingsCircuits2);
        click(window.mSettingsCircuits3);
    }
    // This has to follow the clicks above, since turning off circuits 1 to 3 disables the submenu
    // itself.
    window.mSettingsModel->setEnabled(row.diodeModel);
    // Each item is clicked twice, covering both switching off and switching on.
    for (QAction* item : {window.mSettingsCircuits4, window.mSettingsCircuits5,
                          window.mSettingsCircuits4, window.mSettingsCircuits5}) {
        click(item);
        EXPECT_EQ(diodeModelEnabled(), row.diodeModel) << item->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(States, ModelFreeItemTest,
                         testing::Values(LeftAloneRow{"EnabledWithCircuits1To3Off", false, true},
                                         LeftAloneRow{"DisabledWithCircuits1To3On", true, false}),
                         RowName());

}  // namespace diodes_test
