/*
 * Checks the verdict of circuits::CanPractise on a table of typed givens, and that asking for it
 * leaves no trace. A row's texts go into a fake window together with a focused box, the call gets
 * that window and a record, and the test then compares the focus, the texts and two fields of the
 * record with what they were before.
 */
#include "circuits/practise.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "circuits/tests/fake_window.h"
#include "tests/support/table_rows.h"

namespace {

// A box left out of the map stands for a given that was not typed, since the map becomes the whole
// content of the fake window.
struct PractiseCase {
    const char* name;
    int circuit;
    int model;
    std::map<std::string, std::string> boxes;
    bool practisable;
};

class CanPractiseTest : public testing::TestWithParam<PractiseCase> {};

// Worked on copies: the window's focus stays and the record is unchanged, whatever the verdict.
TEST_P(CanPractiseTest, OnlyGivensThatPassAndSolve) {
    const PractiseCase& c = GetParam();
    FakeWindow window;
    window.texts = c.boxes;
    window.focus = "edVS";
    circuits::TCircuitValues values;
    values.rVD = 123;  // a sentinel
    EXPECT_EQ(circuits::CanPractise(c.circuit, c.model, "Si", values, window), c.practisable);
    EXPECT_EQ(window.focus, "edVS");
    // The maps are compared by key as well as by text, so even an empty entry added for a box that
    // was missing fails here.
    EXPECT_EQ(window.texts, c.boxes);
    EXPECT_EQ(values.rVD, 123);
    // The record starts with rVS at 0, so a source voltage left behind by the check would show.
    EXPECT_EQ(values.rVS, 0);
}

// Several rows differ from an accepted one in a single respect, which pins the reason for the
// refusal: edComplete left out, 15 and 20 V swapped, or a source of 30 V instead of 300 V against
// a breakdown voltage of 50 V. In SolverOverflows both numbers are valid doubles, but 1e308 /
// 1e-308 is far above the largest double, about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Givens, CanPractiseTest,
    testing::Values(
        PractiseCase{"SeriesCircuit", 1, 2, {{"edVS", "10"}, {"edR1", "1000"}}, true},
        PractiseCase{"NothingTyped", 1, 2, {}, false},
        PractiseCase{"ResistanceMissing", 1, 2, {{"edVS", "10"}}, false},
        PractiseCase{"NotANumber", 1, 2, {{"edVS", "ten"}, {"edR1", "1000"}}, false},
        PractiseCase{"NegativeSource", 3, 1, {{"edVS", "-5"}, {"edR1", "1000"}}, false},
        PractiseCase{"CompleteModelWithResistance",
                     2,
                     3,
                     {{"edVS", "16"}, {"edR1", "68"}, {"edR2", "91"}, {"edComplete", "8.2"}},
                     true},
        PractiseCase{"CompleteModelWithoutResistance",
                     2,
                     3,
                     {{"edVS", "16"}, {"edR1", "68"}, {"edR2", "91"}},
                     false},
        PractiseCase{"Zener",
                     4,
                     2,
                     {{"edVS", "15"},
                      {"edVS2", "20"},
                      {"edVLamp", "9"},
                      {"edILamp", "0.5"},
                      {"edIDVS1", "0.1"}},
                     true},
        PractiseCase{"ZenerSourcesSwapped",
                     4,
                     2,
                     {{"edVS", "20"},
                      {"edVS2", "15"},
                      {"edVLamp", "9"},
                      {"edILamp", "0.5"},
                      {"edIDVS1", "0.1"}},
                     false},
        PractiseCase{"Breakdown", 5, 2, {{"edVS", "300"}, {"edVS2", "50"}, {"edID", "2"}}, true},
        PractiseCase{
            "BreakdownAboveSource", 5, 2, {{"edVS", "30"}, {"edVS2", "50"}, {"edID", "2"}}, false},
        // A value the validation lets through but the solver cannot work with.
        PractiseCase{"SolverOverflows", 1, 2, {{"edVS", "1e308"}, {"edR1", "1e-308"}}, false},
        PractiseCase{"NoCircuit", 0, 2, {{"edVS", "10"}, {"edR1", "1000"}}, false}),
    test_support::RowName());

}  // namespace
