/*
 * Checks how ValidateValues reads the input boxes of each circuit, in which order it tests them,
 * and what it leaves behind when a test fails. A FakeWindow supplies the box texts and records the
 * boxes read and the box given the focus. The table-driven suites compare message, focus and read
 * order, and the separate tests at the end compare the values stored in the record. Rows often put
 * text that cannot be converted, or a second bad value, behind the expected failure, so checking
 * in another order shows up as an exception or a different message.
 */
#include "circuits/validation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "circuits/number_text.h"
#include "circuits/tests/fake_window.h"
#include "circuits/tests/record_fields.h"

namespace {

using circuits::TCircuitValues;
using Reads = std::vector<std::string>;

// Put into boxes that the order must never reach: reading one would throw.
constexpr const char* kNotANumber = "x";

// The box texts of one attempt and the reaction expected to them.
struct ValidationCase {
    const char* name;
    int circuit;
    int model;
    // Boxes by name. A box left out counts as empty, and an empty box is read as zero, so it fails
    // a "greater than 0" check instead of raising a conversion error.
    std::map<std::string, std::string> boxes;
    // Empty when all checks pass; the focus is then expected to be empty too.
    std::string message;
    std::string focus;
    // The boxes in the exact order they are read, up to and including the last one converted.
    Reads reads;
};

class Validation : public testing::TestWithParam<ValidationCase> {};

TEST_P(Validation, StopsAtTheFirstFailedCheck) {
    const ValidationCase& c = GetParam();
    FakeWindow window;
    window.texts = c.boxes;
    // Only passed along here; what ends up in the record is checked by the ValidationRecord tests.
    TCircuitValues values;
    EXPECT_EQ(circuits::ValidateValues(c.circuit, c.model, values, window), c.message);
    EXPECT_EQ(window.focus, c.focus);
    // Comparing the whole sequence also catches a box that is read twice, or read without need
    // after the outcome is settled.
    EXPECT_EQ(window.reads, c.reads);
}

// The two source voltages are read and checked one after the other. The last three boxes are read
// together before any of them is checked, so every failure among them shows this full list.
const Reads kCircuit4Reads = {"edVS", "edVS2", "edVLamp", "edILamp", "edIDVS1"};
// The source voltage is checked on its own first; the other two boxes are then read together
// before their checks.
const Reads kCircuit5Reads = {"edVS", "edVS2", "edID"};

// The box edComplete is read only under the complete model, so under model 2 it may hold anything.
// Numbers beyond the range of a double are not conversion errors: 1e400 becomes infinity and
// passes as greater than 0, while 1e-400 becomes 0 and fails.
INSTANTIATE_TEST_SUITE_P(
    Circuit1, Validation,
    testing::Values(ValidationCase{"EmptySource",
                                   1,
                                   2,
                                   {{"edR1", kNotANumber}},
                                   "Source voltage must be greater than 0",
                                   "edVS",
                                   {"edVS"}},
                    ValidationCase{"ZeroResistance",
                                   1,
                                   3,
                                   {{"edVS", "10"}, {"edR1", "0"}, {"edComplete", kNotANumber}},
                                   "Limiting resistance R must be greater than 0",
                                   "edR1",
                                   {"edVS", "edR1"}},
                    ValidationCase{"NegativeDynamicResistance",
                                   1,
                                   3,
                                   {{"edVS", "10"}, {"edR1", "1000"}, {"edComplete", "-1"}},
                                   "Diode dyn. forward resistance must be greater than 0",
                                   "edComplete",
                                   {"edVS", "edR1", "edComplete"}},
                    ValidationCase{"PracticalNeverReadsComplete",
                                   1,
                                   2,
                                   {{"edVS", "10"}, {"edR1", "1000"}, {"edComplete", kNotANumber}},
                                   "",
                                   "",
                                   {"edVS", "edR1"}},
                    ValidationCase{"InfiniteSourcePassesUnderflowFails",
                                   1,
                                   3,
                                   {{"edVS", "1e400"}, {"edR1", "1e-400"}, {"edComplete", "5"}},
                                   "Limiting resistance R must be greater than 0",
                                   "edR1",
                                   {"edVS", "edR1"}}),
    RowName());

// Each resistance is checked before the next box is read, so text that cannot be converted further
// on does no harm. The messages carry the lowered digit, R₁ or R₂, unlike circuit 1 with its
// single R. A dynamic resistance of 1e400 passes as infinity.
INSTANTIATE_TEST_SUITE_P(
    Circuit2, Validation,
    testing::Values(
        ValidationCase{"ZeroFirstResistance",
                       2,
                       2,
                       {{"edVS", "10"}, {"edR1", "0"}, {"edR2", kNotANumber}},
                       "Resistance R₁ must be greater than 0",
                       "edR1",
                       {"edVS", "edR1"}},
        ValidationCase{
            "NegativeSecondResistance",
            2,
            3,
            {{"edVS", "10"}, {"edR1", "100"}, {"edR2", "-100"}, {"edComplete", kNotANumber}},
            "Resistance R₂ must be greater than 0",
            "edR2",
            {"edVS", "edR1", "edR2"}},
        ValidationCase{"EmptyDynamicResistance",
                       2,
                       3,
                       {{"edVS", "10"}, {"edR1", "100"}, {"edR2", "100"}},
                       "Diode dyn. forward resistance must be greater than 0",
                       "edComplete",
                       {"edVS", "edR1", "edR2", "edComplete"}},
        ValidationCase{"AllPass",
                       2,
                       3,
                       {{"edVS", "10"}, {"edR1", "100"}, {"edR2", "100"}, {"edComplete", "1e400"}},
                       "",
                       "",
                       {"edVS", "edR1", "edR2", "edComplete"}}),
    RowName());

// Under the complete model this circuit uses edComplete for the reverse current instead of the
// dynamic resistance, so the same box leads to another message.
INSTANTIATE_TEST_SUITE_P(
    Circuit3, Validation,
    testing::Values(ValidationCase{"NegativeSource",
                                   3,
                                   3,
                                   {{"edVS", "-10"}, {"edR1", kNotANumber}},
                                   "Source voltage must be greater than 0",
                                   "edVS",
                                   {"edVS"}},
                    ValidationCase{"ZeroResistance",
                                   3,
                                   1,
                                   {{"edVS", "10"}, {"edR1", "0"}},
                                   "Limiting resistance R must be greater than 0",
                                   "edR1",
                                   {"edVS", "edR1"}},
                    ValidationCase{"ZeroReverseCurrent",
                                   3,
                                   3,
                                   {{"edVS", "10"}, {"edR1", "1000"}, {"edComplete", "0"}},
                                   "Diode reverse current must be greater than 0",
                                   "edComplete",
                                   {"edVS", "edR1", "edComplete"}},
                    ValidationCase{"AllPass",
                                   3,
                                   3,
                                   {{"edVS", "10"}, {"edR1", "1000"}, {"edComplete", "1.5"}},
                                   "",
                                   "",
                                   {"edVS", "edR1", "edComplete"}}),
    RowName());

// The comparisons are strict: 40 against 40 and 20 against 20 both fail. With equal sources the
// focus goes back to edVS, although edVS2 was the last box read. The lamp voltage is checked
// before the lamp current, and that before the Zener current, so a row with a later value of -1
// still reports the earlier failure. The complete model adds no box here, as the last row shows.
INSTANTIATE_TEST_SUITE_P(
    Circuit4, Validation,
    testing::Values(
        ValidationCase{"EmptyMinimumSource",
                       4,
                       2,
                       {{"edVS2", kNotANumber}},
                       "Minimum source voltage must be greater than 0",
                       "edVS",
                       {"edVS"}},
        ValidationCase{"ZeroMaximumSource",
                       4,
                       2,
                       {{"edVS", "20"}, {"edVS2", "0"}, {"edVLamp", kNotANumber}},
                       "Maximum source voltage must be greater than 0",
                       "edVS2",
                       {"edVS", "edVS2"}},
        ValidationCase{"EqualSources",
                       4,
                       2,
                       {{"edVS", "40"}, {"edVS2", "40"}, {"edVLamp", kNotANumber}},
                       "Minimum voltage must be less than maximum voltage",
                       "edVS",
                       {"edVS", "edVS2"}},
        ValidationCase{"ZeroLampVoltage",
                       4,
                       2,
                       {{"edVS", "20"}, {"edVS2", "40"}, {"edVLamp", "0"}},
                       "Lamp voltage must be greater than 0",
                       "edVLamp",
                       kCircuit4Reads},
        ValidationCase{"LampVoltageEqualToMinimumSource",
                       4,
                       2,
                       {{"edVS", "20"}, {"edVS2", "40"}, {"edVLamp", "20"}, {"edILamp", "-1"}},
                       "Lamp voltage must be less than minimum source voltage",
                       "edVLamp",
                       kCircuit4Reads},
        ValidationCase{"ZeroLampCurrent",
                       4,
                       2,
                       {{"edVS", "20"}, {"edVS2", "40"}, {"edVLamp", "10"}, {"edIDVS1", "-1"}},
                       "Lamp current must be greater than 0",
                       "edILamp",
                       kCircuit4Reads},
        ValidationCase{"ZeroZenerCurrent",
                       4,
                       2,
                       {{"edVS", "20"}, {"edVS2", "40"}, {"edVLamp", "10"}, {"edILamp", "1"}},
                       "Zener diode current must be greater than 0",
                       "edIDVS1",
                       kCircuit4Reads},
        ValidationCase{"AllPassNeverReadsComplete",
                       4,
                       3,
                       {{"edVS", "20"},
                        {"edVS2", "40"},
                        {"edVLamp", "10"},
                        {"edILamp", "1"},
                        {"edIDVS1", "0.5"},
                        {"edComplete", kNotANumber}},
                       "",
                       "",
                       kCircuit4Reads}),
    RowName());

// The box edVS2 holds the breakdown voltage in this circuit. When it equals the source voltage,
// 500 against 500, the message speaks of the breakdown voltage but the focus goes to edVS. The
// current of -1 in that row is already read by then, yet its own check comes later.
INSTANTIATE_TEST_SUITE_P(
    Circuit5, Validation,
    testing::Values(
        ValidationCase{"ZeroSource",
                       5,
                       2,
                       {{"edVS", "0"}, {"edVS2", kNotANumber}},
                       "Source voltage must be greater than 0",
                       "edVS",
                       {"edVS"}},
        ValidationCase{"ZeroBreakdownVoltage",
                       5,
                       2,
                       {{"edVS", "500"}, {"edVS2", "0"}},
                       "Diode breakdown voltage must be greater than 0",
                       "edVS2",
                       kCircuit5Reads},
        ValidationCase{"BreakdownVoltageEqualToSource",
                       5,
                       2,
                       {{"edVS", "500"}, {"edVS2", "500"}, {"edID", "-1"}},
                       "Diode breakdown voltage must be less than source voltage",
                       "edVS",
                       kCircuit5Reads},
        ValidationCase{"ZeroMaximumCurrent",
                       5,
                       2,
                       {{"edVS", "500"}, {"edVS2", "200"}, {"edID", "0"}},
                       "Maximum circuit current must be greater than 0",
                       "edID",
                       kCircuit5Reads},
        ValidationCase{
            "AllPassNeverReadsComplete",
            5,
            3,
            {{"edVS", "500"}, {"edVS2", "200"}, {"edID", "3.5"}, {"edComplete", kNotANumber}},
            "",
            "",
            kCircuit5Reads}),
    RowName());

// Every box converted so far is in the record, the failing one included; later fields keep
// what they held.
TEST(ValidationRecord, HoldsTheValuesReadUpToTheFailure) {
    // The value -3 converts properly and fails only the check that follows, so edR2 is never
    // reached.
    FakeWindow window{{"edVS", "12.5"}, {"edR1", "-3"}, {"edR2", "100"}};
    const TCircuitValues before = SentinelRecord();
    TCircuitValues values = before;
    circuits::ValidateValues(2, 3, values, window);
    // rR2 and rRDyn are not listed and must keep their sentinels. Nothing is calculated from the
    // typed numbers, so they are compared exactly.
    ExpectRecord(values, before, {{&TCircuitValues::rVS, 12.5}, {&TCircuitValues::rR1, -3}},
                 Precision::Exact);
}

// The box edVS fills both rVS and rVS1. The copy matters because the solver takes the minimum
// source voltage of circuit 4 from rVS1; without it the solver would work with whatever that field
// held before.
TEST(ValidationRecord, ZenerCircuitCopiesTheMinimumSourceVoltage) {
    FakeWindow window{
        {"edVS", "20"}, {"edVS2", "40"}, {"edVLamp", "10"}, {"edILamp", "1"}, {"edIDVS1", "0.5"}};
    const TCircuitValues before = SentinelRecord();
    TCircuitValues values = before;
    // Ends the test if validation fails, since a partly filled record would only add misleading
    // differences.
    ASSERT_EQ(circuits::ValidateValues(4, 2, values, window), "");
    ExpectRecord(values, before,
                 {{&TCircuitValues::rVS, 20},
                  {&TCircuitValues::rVS1, 20},
                  {&TCircuitValues::rVS2, 40},
                  {&TCircuitValues::rVL, 10},
                  {&TCircuitValues::rIL, 1},
                  {&TCircuitValues::rIZ1, 0.5}},
                 Precision::Exact);
}

TEST(ValidationRecord, BreakdownCircuitAndReverseCurrentStoreAsTyped) {
    FakeWindow window{{"edVS", "500"}, {"edVS2", "200"}, {"edID", "3.5"}};
    const TCircuitValues before = SentinelRecord();
    TCircuitValues values = before;
    ASSERT_EQ(circuits::ValidateValues(5, 2, values, window), "");
    // Here rID is an input, the maximum current typed by the user, whereas in circuits 1 to 3 it
    // is a result of the solver.
    ExpectRecord(
        values, before,
        {{&TCircuitValues::rVS, 500}, {&TCircuitValues::rPIV, 200}, {&TCircuitValues::rID, 3.5}},
        Precision::Exact);

    // The same record is used again, which does no harm because its comparison is finished and
    // only rIRev is examined afterwards.
    FakeWindow reverse{{"edVS", "10"}, {"edR1", "1000"}, {"edComplete", "1.5"}};
    ASSERT_EQ(circuits::ValidateValues(3, 3, values, reverse), "");
    // The number stays in microamperes as typed; the conversion to amperes belongs to the solver,
    // which turns 1.5 into 0.0000015. Scaling it here as well would apply the factor twice.
    EXPECT_EQ(values.rIRev, 1.5);
}

// The three lamp boxes are all converted before the first of their checks.
TEST(ValidationConversion, LampBoxesAreReadBeforeTheirChecks) {
    // The lamp voltage of 0 would fail its check, the lamp current is missing and the last box
    // cannot be converted. Checking the voltage right after reading it would return a message and
    // never reach "1 A".
    FakeWindow window{{"edVS", "20"}, {"edVS2", "40"}, {"edVLamp", "0"}, {"edIDVS1", "1 A"}};
    TCircuitValues values;
    // A value other than zero, so that the zero expected below can only come from reading the
    // empty box.
    values.rIL = 7;
    EXPECT_THROW(circuits::ValidateValues(4, 2, values, window), circuits::ConversionError);
    // The exception leaves before any check fails, so no box has been given the focus.
    EXPECT_EQ(window.focus, "");
    EXPECT_EQ(values.rVL, 0);
    EXPECT_EQ(values.rIL, 0) << "the empty lamp current box was read";
}

}  // namespace
