// The results of a calculation in their boxes: three decimals in the box's unit, the currents of
// circuits 1 to 3 in mA, and an overflow on the way to mA that keeps what was written before it.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "circuits/arithmetic.h"
#include "circuits/result_display.h"
#include "circuits/tests/fake_window.h"
#include "circuits/tests/record_fields.h"

namespace {

using Texts = std::map<std::string, std::string>;

// The expected texts are the whole content of the window afterwards: a box or unit label that is
// not listed must not have been written.
struct DisplayRow {
    const char* name;
    int circuit;
    circuits::TCircuitValues values;
    Texts shown;
};

class ResultDisplay : public testing::TestWithParam<DisplayRow> {};

// The window starts empty, so comparing the maps finds missing boxes as well as extra ones.
TEST_P(ResultDisplay, WritesEachResultIntoItsBox) {
    FakeWindow window;
    circuits::ShowResults(GetParam().circuit, GetParam().values, window);
    EXPECT_EQ(window.texts, GetParam().shown);
}

// Currents are held in amperes: 0.0093 A is expected as 9.300 with the unit label mA.
circuits::TCircuitValues Diode() {
    circuits::TCircuitValues v;
    v.rVD = 0.7;
    v.rVR = 9.3;
    v.rID = 0.0093;
    v.rIR = 0.0093;
    return v;
}

// The boxes are not named after these fields: rIZ2 is shown in edID and rIT2 in edIR. Circuit 4
// keeps its currents in amperes, so 0.85 is expected as 0.850.
circuits::TCircuitValues Zener() {
    circuits::TCircuitValues v;
    v.rR1 = 20;
    v.rPZ = 7.65;
    v.rIT1 = 0.3;
    v.rIZ2 = 0.85;
    v.rIT2 = 1.05;
    return v;
}

circuits::TCircuitValues Breakdown() {
    circuits::TCircuitValues v;
    v.rR1 = 100;
    v.rVD = 50;
    v.rVR = 50;
    v.rID = 0.5;  // given, not shown
    return v;
}

// The NoCircuit row passes a filled record with circuit 0 and expects an untouched window, so the
// circuit number decides what is written, not the values.
INSTANTIATE_TEST_SUITE_P(
    Circuits, ResultDisplay,
    testing::Values(DisplayRow{"Circuit1",
                               1,
                               Diode(),
                               {{"edVD", "0.700"},
                                {"edVR", "9.300"},
                                {"edID", "9.300"},
                                {"edIR", "9.300"},
                                {"laUID", "mA"},
                                {"laUIR", "mA"}}},
                    DisplayRow{"Circuit4",
                               4,
                               Zener(),
                               {{"edR1", "20.000"},
                                {"edPZ", "7.650"},
                                {"edITVS1", "0.300"},
                                {"edID", "0.850"},
                                {"edIR", "1.050"}}},
                    DisplayRow{"Circuit5",
                               5,
                               Breakdown(),
                               {{"edR1", "100.000"}, {"edVD", "50.000"}, {"edVR", "50.000"}}},
                    DisplayRow{"NoCircuit", 0, Diode(), {}}),
    RowName());

// A current too large for mA stops the writing at its own box.
TEST(ResultDisplayOverflow, KeepsTheResultsWrittenBeforeIt) {
    // The largest double times 1000 is beyond the range of a double, so the conversion of rIR
    // fails while rID still converts to 9.300.
    circuits::TCircuitValues v = Diode();
    v.rIR = std::numeric_limits<double>::max();
    FakeWindow window;
    EXPECT_THROW(circuits::ShowResults(1, v, window), circuits::ArithmeticError);
    // Both unit labels are expected although edIR is missing, so the labels have to be written
    // before the current in rIR is converted. Moving them after their values would fail here.
    EXPECT_EQ(window.texts, (Texts{{"edVD", "0.700"},
                                   {"edVR", "9.300"},
                                   {"edID", "9.300"},
                                   {"laUID", "mA"},
                                   {"laUIR", "mA"}}));
}

}  // namespace
