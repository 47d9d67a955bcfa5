// The Tab key in the calculation and the exercise layouts, pressed for real, including layouts
// whose tab positions were left by an earlier layout.

#include <QApplication>
#include <QPlainTextEdit>
#include <vector>

#include "diodes/tests/main_window_fixture.h"

namespace diodes_test {

// Lays out the main window for a mode, a circuit and a model, puts the focus on the first control
// of the expected cycle and presses Tab until the focus should be back there. Each table row is a
// test of its own, and its layouts run in order on the same window, so a later layout has to
// replace the tab positions left by an earlier one. A separate test clicks boxes that Tab has to
// pass over.
struct Layout {
    const char* mode;
    int circuit;
    int model;
};

struct TabRow {
    std::string name;
    std::vector<Layout> layouts;  // applied in order after start-up
    QStringList cycle;            // the controls Tab visits, from the first, before it wraps
};

class TabOrderTest : public MainWindowTest, public testing::WithParamInterface<TabRow> {};

TEST_P(TabOrderTest, TabVisitsTheTypableBoxesInReadingOrderThenTheButton) {
    for (const Layout& layout : GetParam().layouts) {
        layOut(layout.mode, layout.circuit, layout.model, "Si");
    }
    const QStringList& cycle = GetParam().cycle;
    box(cycle.first())->setFocus();
    // If the first box cannot take the focus, the test ends here, because visits counted from
    // another control would prove nothing.
    ASSERT_EQ(focusName(), cycle.first());

    QStringList visited;
    // There are as many presses as controls, so the last press also checks the wrap. For "Start"
    // the visits are edR1, btAction, edVS, which is the cycle turned by one place.
    for (qsizetype press = 0; press < cycle.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName();
    }
    QStringList expected = cycle.mid(1);
    expected << cycle.first();
    EXPECT_EQ(visited, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TabOrderTest,
    testing::Values(
        TabRow{"Start", {}, {"edVS", "edR1", "btAction"}},
        TabRow{"CalculationCircuit1Complete",
               {{"calc", 1, 3}},
               {"edVS", "edR1", "edComplete", "btAction"}},
        TabRow{"CalculationCircuit2", {{"calc", 2, 2}}, {"edVS", "edR1", "edR2", "btAction"}},
        TabRow{"CalculationCircuit4",
               {{"calc", 4, 2}},
               {"edVS", "edVS2", "edVLamp", "edILamp", "edIDVS1", "btAction"}},
        TabRow{"CalculationCircuit5", {{"calc", 5, 2}}, {"edVS", "edVS2", "edID", "btAction"}},
        TabRow{"CalculationCircuit5AfterExercise",
               {{"test", 5, 2}, {"calc", 5, 2}},
               {"edVS", "edVS2", "edID", "btAction"}},
        TabRow{"ExerciseCircuit1", {{"test", 1, 2}}, {"edVD", "edVR", "edID", "edIR", "btAction"}},
        TabRow{"ExerciseCircuit3Complete",
               {{"test", 3, 3}},
               {"edVD", "edVR", "edID", "edIR", "btAction"}},
        TabRow{"ExerciseCircuit1AfterCircuit5",
               {{"calc", 5, 2}, {"test", 1, 2}},
               {"edVD", "edVR", "edID", "edIR", "btAction"}},
        TabRow{"ExerciseCircuit4",
               {{"test", 4, 2}},
               {"edITVS1", "edR1", "edPZ", "edID", "edIR", "btAction"}},
        TabRow{"ExerciseCircuit5", {{"test", 5, 2}}, {"edVD", "edVR", "edR1", "btAction"}}),
    RowName());

TEST_F(MainWindowTest, BoxesThatAreNoTabStopsTakeTheFocusByClick) {
    // Both boxes are clicked in the start layout, edCircuit last, so the Tab press after the loop
    // starts from there.
    for (const char* name : {"edVD", "edCircuit"}) {
        QWidget* target = control(name);
        EXPECT_FALSE(quorvane::IsTabStop(target)) << name;
        QTest::mouseClick(target, Qt::LeftButton);
        EXPECT_EQ(focusName(), name);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), "edVS");
}

}  // namespace diodes_test
