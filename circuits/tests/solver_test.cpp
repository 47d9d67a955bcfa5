/*
 * Runs the circuit solver on problems with results worked out by hand and compares the whole
 * record afterwards, so a wrong result and a stray write both fail. Given builds the starting
 * record, a copy of it goes through CalcCircuit, and ExpectRecord compares the two, allowing
 * differences only in the listed fields. Circuit 2 also gets tests of its own, because its
 * complete model approximates: one pins the approximate diode voltage, another the sums that still
 * hold exactly. The last suite provokes arithmetic faults and checks which results were already
 * stored when the fault came.
 */
#include "circuits/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "circuits/arithmetic.h"
#include "circuits/tests/record_fields.h"

namespace {

using circuits::TCircuitValues;
using V = TCircuitValues;

constexpr double kInf = std::numeric_limits<double>::infinity();

// A record with every field at a sentinel and the given values of one problem on top.
TCircuitValues Given(const FieldValues& given) {
    // The sentinels make a write to an unlisted field visible, which a record of zeros could hide
    // when the solver stores a zero.
    TCircuitValues values = SentinelRecord();
    for (const auto& [field, value] : given) {
        values.*field = value;
    }
    return values;
}

// One problem and its expected outcome. An empty results list means that the solver must leave the
// record untouched, as for circuit numbers 0 and 6.
struct SolveCase {
    const char* name;
    int circuit;
    int model;
    const char* diode;
    // Fields set before the run; a field the solver should ignore may be given as well, such as
    // rVS = 99 for circuit 4.
    FieldValues given;
    FieldValues results;  // every field not listed here must stay as it was
};

class Solver : public testing::TestWithParam<SolveCase> {};

TEST_P(Solver, WritesExactlyTheResultsOfTheCircuit) {
    const SolveCase& c = GetParam();
    // Kept unchanged as the reference for every field the solver must not touch.
    const TCircuitValues before = Given(c.given);
    TCircuitValues values = before;
    circuits::CalcCircuit(c.circuit, c.model, c.diode, values);
    // A few units in the last place are allowed because the expected values are decimals or
    // quotients written by hand, which may round differently from the solver's chain of
    // operations.
    ExpectRecord(values, before, c.results, Precision::FourUlps);
}

// Circuit 4 traced: rIT1 = 1 + 0.5 = 1.5, rR1 = (20 − 10) / 1.5 = 20/3, rIT2 = (40 − 10) / (20/3)
// = 4.5, rIZ2 = 4.5 − 1 = 3.5 and rPZ = 10 × 3.5 = 35. The minimum source voltage comes from rVS1,
// so the 99 in rVS must have no effect. Negative results are kept rather than cut off at zero: in
// circuit 1 with germanium, 0.2 − 0.3 = −0.1 V across 100 ohms gives −0.001 A.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Solver,
    testing::Values(
        SolveCase{"Circuit1PracticalSilicon",
                  1,
                  2,
                  "Si",
                  {{&V::rVS, 5}, {&V::rR1, 1000}},
                  {{&V::rVD, 0.7}, {&V::rID, 0.0043}, {&V::rIR, 0.0043}, {&V::rVR, 4.3}}},
        SolveCase{"Circuit1IdealIgnoresMaterial",
                  1,
                  1,
                  "Si",
                  {{&V::rVS, 5}, {&V::rR1, 1000}},
                  {{&V::rVD, 0}, {&V::rID, 0.005}, {&V::rIR, 0.005}, {&V::rVR, 5}}},
        SolveCase{"Circuit1GermaniumBelowForwardVoltage",
                  1,
                  2,
                  "Ge",
                  {{&V::rVS, 0.2}, {&V::rR1, 100}},
                  {{&V::rVD, 0.3}, {&V::rID, -0.001}, {&V::rIR, -0.001}, {&V::rVR, -0.1}}},
        SolveCase{"Circuit1LowerCaseMaterialIsNotSilicon",
                  1,
                  2,
                  "si",
                  {{&V::rVS, 5}, {&V::rR1, 1000}},
                  {{&V::rVD, 0.3}, {&V::rID, 0.0047}, {&V::rIR, 0.0047}, {&V::rVR, 4.7}}},
        SolveCase{"Circuit1Complete",
                  1,
                  3,
                  "Si",
                  {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rRDyn, 10}},
                  {{&V::rID, 9.3 / 1010},
                   {&V::rVD, 0.7 + 93.0 / 1010},
                   {&V::rIR, 9.3 / 1010},
                   {&V::rVR, 9300.0 / 1010}}},
        SolveCase{"Circuit1UnknownModelIsComplete",
                  1,
                  0,
                  "Ge",
                  {{&V::rVS, 10}, {&V::rR1, 990}, {&V::rRDyn, 10}},
                  {{&V::rID, 0.0097}, {&V::rVD, 0.397}, {&V::rIR, 0.0097}, {&V::rVR, 9.603}}},
        SolveCase{"Circuit2Practical",
                  2,
                  2,
                  "Si",
                  {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rR2, 1000}},
                  {{&V::rVD, 0.7}, {&V::rVR, 9.3}, {&V::rIR, 0.0093}, {&V::rID, 0.0086}}},
        SolveCase{"Circuit3PracticalIgnoresReverseCurrent",
                  3,
                  2,
                  "Si",
                  {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rIRev, 1.5}},
                  {{&V::rVD, 10}, {&V::rVR, 0}, {&V::rID, 0}, {&V::rIR, 0}}},
        SolveCase{
            "Circuit3CompleteInMicroamperes",
            3,
            3,
            "",
            {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rIRev, 1.5}},
            {{&V::rID, 0.0000015}, {&V::rIR, 0.0000015}, {&V::rVR, 0.0015}, {&V::rVD, 9.9985}}},
        SolveCase{"Circuit3CompleteNegativeDiodeVoltage",
                  3,
                  3,
                  "Si",
                  {{&V::rVS, 1}, {&V::rR1, 1e6}, {&V::rIRev, 2}},
                  {{&V::rID, 0.000002}, {&V::rIR, 0.000002}, {&V::rVR, 2}, {&V::rVD, -1}}},
        SolveCase{"Circuit4Zener",
                  4,
                  2,
                  "",
                  {{&V::rVS, 99},
                   {&V::rVS1, 20},
                   {&V::rVS2, 40},
                   {&V::rVL, 10},
                   {&V::rIL, 1},
                   {&V::rIZ1, 0.5}},
                  {{&V::rIT1, 1.5},
                   {&V::rR1, 20.0 / 3},
                   {&V::rIT2, 4.5},
                   {&V::rIZ2, 3.5},
                   {&V::rPZ, 35}}},
        SolveCase{"Circuit5Breakdown",
                  5,
                  1,
                  "Ge",
                  {{&V::rVS, 500}, {&V::rPIV, 200}, {&V::rID, 3.5}},
                  {{&V::rVD, 200}, {&V::rVR, 300}, {&V::rR1, 600.0 / 7}}},
        SolveCase{"CircuitZeroChangesNothing", 0, 2, "Si", {{&V::rVS, 5}, {&V::rR1, 1000}}, {}},
        SolveCase{"CircuitSixChangesNothing", 6, 2, "Si", {{&V::rVS, 5}, {&V::rR1, 1000}}, {}}),
    RowName());

// The complete model of circuit 2 takes its diode voltage from a first estimate, not from the
// node equation of the circuit.
TEST(SolverCircuit2, CompleteModelGivesTheTwoPassDiodeVoltage) {
    TCircuitValues values;
    values.rVS = 10;
    values.rR1 = 1000;
    values.rR2 = 1000;
    values.rRDyn = 10;
    circuits::CalcCircuit(2, 3, "Si", values);
    // The exact answer would be a current of (5 − 0.7) / (500 + 10) = 0.0084314 A, hence 0.784314
    // V. The tolerance is far smaller than the gap of about 0.00013 V, so a solver changed to the
    // exact method fails here.
    EXPECT_NEAR(values.rVD, 0.78418, 5e-6);
    EXPECT_GT(std::abs(values.rVD - 0.784314), 1e-4) << "the exact solution, not the two passes";
    // The final current is recomputed from that voltage, so it no longer reproduces it.
    EXPECT_GT(std::abs(values.rID * values.rRDyn + 0.7 - values.rVD), 1e-6);
}

// Inputs for a direct call of CalcCircuit2. RDyn is 0 in the rows for models 1 and 2 and positive
// in those for model 3.
struct IdentityCase {
    const char* name;
    int model;
    const char* diode;
    double VS;
    double R1;
    double R2;
    double RDyn;
};

class SolverCircuit2Identity : public testing::TestWithParam<IdentityCase> {};

// The last pass of every model splits the source voltage and the currents exactly.
TEST_P(SolverCircuit2Identity, VoltagesAndCurrentsAddUp) {
    const IdentityCase& c = GetParam();
    double VD = 0, VR = 0, ID = 0, IR = 0;
    // The four results come back through reference arguments, without a record in between.
    circuits::CalcCircuit2(c.model, c.diode, c.VS, c.R1, c.R2, c.RDyn, VD, VR, ID, IR);
    EXPECT_DOUBLE_EQ(VR + VD, c.VS);
    // The current through R1 divides between the diode and R2. For 17 V, 56 and 150 ohms with
    // silicon, IR = 16.3 / 56 = 0.29107, of which 0.7 / 150 = 0.00467 goes through R2.
    EXPECT_DOUBLE_EQ(ID + VD / c.R2, IR);
    EXPECT_DOUBLE_EQ(IR, VR / c.R1);
}

INSTANTIATE_TEST_SUITE_P(
    Models, SolverCircuit2Identity,
    testing::Values(IdentityCase{"IdealSilicon", 1, "Si", 12, 470, 1500, 0},
                    IdentityCase{"PracticalSilicon", 2, "Si", 17, 56, 150, 0},
                    IdentityCase{"PracticalGermanium", 2, "Ge", 5, 1300, 430, 0},
                    IdentityCase{"CompleteSilicon", 3, "Si", 19, 82, 91, 8.2},
                    IdentityCase{"CompleteGermanium", 3, "Ge", 6, 1100, 1200, 15}),
    RowName());

// A problem whose calculation must stop with the given message. The diode is always "Si" here, so
// rows do not name it.
struct FaultCase {
    const char* name;
    int circuit;
    int model;
    FieldValues given;
    const char* message;
    // Results written before the failing step. The failing result and the later ones are left out,
    // so they must keep their old values.
    FieldValues storedBeforeFault;
};

class SolverFault : public testing::TestWithParam<FaultCase> {};

TEST_P(SolverFault, KeepsTheResultsStoredBeforeIt) {
    const FaultCase& c = GetParam();
    const TCircuitValues before = Given(c.given);
    TCircuitValues values = before;
    try {
        circuits::CalcCircuit(c.circuit, c.model, "Si", values);
        // FAIL returns from the test, so the record is compared only after a fault was caught.
        FAIL() << "no fault raised";
    } catch (const circuits::ArithmeticError& error) {
        // A wrong message does not end the test; the record is still compared below.
        EXPECT_STREQ(error.what(), c.message);
    }
    ExpectRecord(values, before, c.storedBeforeFault, Precision::FourUlps);
}

// The message depends on the operands. In circuit 4 the resistor would be (10 − 10) / 0, and zero
// over zero is an invalid operation, while 300 / 0 in circuit 5 is a division by zero. In circuit
// 3 the current 1e300 × 1e-6 = 1e294 still fits and is stored, but its product with 1e300 ohms
// exceeds the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Faults, SolverFault,
    testing::Values(
        FaultCase{"Circuit1Overflow",
                  1,
                  2,
                  {{&V::rVS, 1e300}, {&V::rR1, 1e-10}},
                  "Floating point overflow",
                  {{&V::rVD, 0.7}}},
        FaultCase{"Circuit2InfinityMinusInfinity",
                  2,
                  3,
                  {{&V::rVS, kInf}, {&V::rR1, 1000}, {&V::rR2, 1000}, {&V::rRDyn, 10}},
                  "Invalid floating point operation",
                  {{&V::rVR, kInf}}},
        FaultCase{"Circuit3ReverseVoltageOverflow",
                  3,
                  3,
                  {{&V::rVS, 10}, {&V::rR1, 1e300}, {&V::rIRev, 1e300}},
                  "Floating point overflow",
                  {{&V::rID, 1e294}, {&V::rIR, 1e294}}},
        FaultCase{"Circuit4NoCurrent",
                  4,
                  2,
                  {{&V::rVS1, 10}, {&V::rVS2, 40}, {&V::rVL, 10}, {&V::rIL, 0}, {&V::rIZ1, 0}},
                  "Invalid floating point operation",
                  {{&V::rIT1, 0}}},
        FaultCase{"Circuit5ZeroMaximumCurrent",
                  5,
                  2,
                  {{&V::rVS, 500}, {&V::rPIV, 200}, {&V::rID, 0}},
                  "Division by zero",
                  {{&V::rVD, 200}, {&V::rVR, 300}}}),
    RowName());

}  // namespace
