// Terms: evaluated with the checked arithmetic one step at a time, and written out as formulas
// with only the parentheses the order of operations needs.

#include "circuits/terms.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/tests/record_fields.h"

namespace {

using circuits::Step;
using circuits::Term;
using V = circuits::TCircuitValues;

// Operands shared by the tests below. The text is only the symbol to print, while the member
// pointer selects the value, so kD can print as VR1 and read rVR.
const Term kA = Term::Quantity("VS", &V::rVS);
const Term kB = Term::Quantity("R1", &V::rR1);
const Term kC = Term::Quantity("RDyn", &V::rRDyn);
const Term kD = Term::Quantity("VR1", &V::rVR);

// A term and the exact text it must produce, including the typographic minus and multiplication
// signs.
struct WrittenCase {
    const char* name;
    Term term;
    const char* text;
};

class WrittenTerm : public testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenTerm, HasTheParenthesesTheOrderNeeds) {
    EXPECT_EQ(circuits::PlainText(circuits::TermTokens(GetParam().term)), GetParam().text);
}

// Parentheses matter on the right of a minus or a division. With 10, 3 and 1, 10 − (3 − 1) is 8
// but 10 − 3 − 1 is 6, so the first form must keep them. A sum added to a sum can drop them, and
// so can a difference on the left.
INSTANTIATE_TEST_SUITE_P(
    Terms, WrittenTerm,
    testing::Values(
        WrittenCase{"Quantity", kD, "VR₁"},
        WrittenCase{"ForwardVoltage", Term::ForwardVoltage(), "VF"},
        WrittenCase{"Number", Term::Number(0.5), "0.5"},
        WrittenCase{"DifferenceOverSum", (kA - Term::ForwardVoltage()) / (kB + kC),
                    "(VS − VF) / (R₁ + RDyn)"},
        WrittenCase{"ProductPlusQuantity", kA* kC + Term::ForwardVoltage(), "VS × RDyn + VF"},
        WrittenCase{"SumsAssociate", kA + (kB + kC), "VS + R₁ + RDyn"},
        WrittenCase{"DifferenceOfDifference", kA - (kB - kC), "VS − (R₁ − RDyn)"},
        WrittenCase{"DifferenceOnTheLeft", (kA - kB) - kC, "VS − R₁ − RDyn"},
        WrittenCase{"QuotientOfProduct", kA* kB / (kB + kC) + kC, "VS × R₁ / (R₁ + RDyn) + RDyn"},
        WrittenCase{"QuotientByProduct", kA / (kB * kC), "VS / (R₁ × RDyn)"},
        WrittenCase{"ProductOfSum", (kA + kB) * kC, "(VS + R₁) × RDyn"},
        WrittenCase{"Intermediate", Term::Intermediate("I1") - Term::Intermediate("I2"),
                    "I₁ − I₂"}),
    RowName());

TEST(StepTokens, WritesTheSymbolItGives) {
    const Step step{"VR1", &V::rVR, kA - Term::Quantity("VD", &V::rVD)};
    const circuits::Tokens tokens = circuits::StepTokens(step);
    EXPECT_EQ(circuits::PlainText(tokens), "VR₁ = VS − VD");
    // Guards the indexing below, which would be undefined on an empty list.
    ASSERT_FALSE(tokens.empty());
    EXPECT_EQ(tokens[0].text, "V");
    // The token carries everything after the first letter as its subscript, although the plain
    // text lowers only the digit.
    EXPECT_EQ(tokens[0].subscript, "R1");
}

// The result of a step goes into the record at once: a later step reads it from there, and a
// fault keeps what was stored before it and writes nothing else.
TEST(RunSteps, StoresEachResultBeforeTheNextStep) {
    V before = SentinelRecord();
    before.rVS = 10;
    before.rR1 = 1000;
    // Makes the last step, 10 / 0, fail after the others have stored their results.
    before.rRDyn = 0;
    V values = before;
    // A null target keeps a result out of the record, to be read by name as an intermediate. Here
    // I = (10 − 0.3) / 1000 = 0.0097, which the next two steps turn into rID and rIR.
    const std::vector<Step> steps = {
        {"VD", &V::rVD, Term::ForwardVoltage()},
        {"I", nullptr, (kA - Term::Quantity("VD", &V::rVD)) / kB},
        {"ID", &V::rID, Term::Intermediate("I")},
        {"IR", &V::rIR, Term::Intermediate("I") * Term::Number(2)},
        {"VR", &V::rVR, kA / kC},
    };
    try {
        circuits::RunSteps(steps, circuits::kModelPractical, "Ge", values);
        FAIL() << "no fault";
    } catch (const circuits::ArithmeticError& error) {
        EXPECT_EQ(error.kind(), circuits::ArithmeticError::Kind::DivisionByZero);
    }
    ExpectRecord(values, before, {{&V::rVD, 0.3}, {&V::rID, 0.0097}, {&V::rIR, 0.0194}},
                 Precision::FourUlps);
}

TEST(RunSteps, ForwardVoltageFollowsModelAndMaterial) {
    const std::vector<Step> steps = {{"VD", &V::rVD, Term::ForwardVoltage()}};
    struct Row {
        int model;
        const char* diode;
        double VF;
    };
    // Model 1 gives zero even for silicon. Under the other two models "Si" gives 0.7, and both
    // "Ge" and the empty text give 0.3.
    for (const Row& row : {Row{1, "Si", 0}, Row{2, "Si", 0.7}, Row{3, "Si", 0.7}, Row{2, "Ge", 0.3},
                           Row{3, "", 0.3}}) {
        // A fresh record for each row keeps a result of the previous row from passing for this
        // one.
        V values;
        circuits::RunSteps(steps, row.model, row.diode, values);
        EXPECT_EQ(values.rVD, row.VF) << row.model << " " << row.diode;
    }
}

// The anonymous namespace keeps this type apart from the differently built FaultCase of the solver
// tests; without it the two definitions would clash in one program.
struct FaultCase {
    const char* name;
    Term term;
    circuits::ArithmeticError::Kind kind;
};

class FaultingTerm : public testing::TestWithParam<FaultCase> {};

// Each operation is checked, nested ones included; the left operand is computed first.
TEST_P(FaultingTerm, RaisesTheArithmeticFault) {
    V values;
    // The largest finite value overflows when added to itself, infinity minus itself is invalid,
    // and the zero below serves as divisor.
    values.rVS = std::numeric_limits<double>::max();
    values.rR1 = std::numeric_limits<double>::infinity();
    values.rRDyn = 0;
    const std::vector<Step> steps = {{"VR", &V::rVR, GetParam().term}};
    try {
        circuits::RunSteps(steps, 2, "Si", values);
        FAIL() << "no fault";
    } catch (const circuits::ArithmeticError& error) {
        EXPECT_EQ(error.kind(), GetParam().kind);
    }
    // A failing term stores nothing, so the field keeps the zero it started with.
    EXPECT_EQ(values.rVR, 0);
}

using Kind = circuits::ArithmeticError::Kind;

// The kind reveals the order of evaluation. In the last row the left side is 0 / 0, an invalid
// operation, and the right side would be a division by zero, so computing the right side first
// would raise the other kind. The overflow inside the quotient must be raised before the division
// by infinity is reached.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultingTerm,
    testing::Values(FaultCase{"OverflowingSum", kA + kA, Kind::Overflow},
                    FaultCase{"OverflowingProductInsideQuotient", kA* kA / kB, Kind::Overflow},
                    FaultCase{"InfinityMinusInfinity", kB - kB, Kind::InvalidOperation},
                    FaultCase{"ZeroDivisor", kA / kC, Kind::DivisionByZero},
                    FaultCase{"ZeroOverZero", kC / kC, Kind::InvalidOperation},
                    FaultCase{"LeftOperandFirst", (kC / kC) + (kA / kC), Kind::InvalidOperation}),
    RowName());

// A quantity the record holds in µA is read in amperes, one checked product.
TEST(RunSteps, AScaledQuantityIsReadInTheFormulasUnit) {
    V values;
    values.rIRev = 2;
    const std::vector<Step> steps = {{"ID", &V::rID, Term::Quantity("IRev", &V::rIRev, 0.000001)}};
    circuits::RunSteps(steps, 3, "Si", values);
    // Exact equality is possible because the expected value uses the same single checked product,
    // 2 × 0.000001.
    EXPECT_EQ(values.rID, circuits::Mul(2, 0.000001));
    values.rIRev = std::numeric_limits<double>::max();
    // Clears the result of the first run, so the final check can tell that the overflowing step
    // wrote nothing.
    values.rID = 0;
    const std::vector<Step> overflowing = {
        {"ID", &V::rID, Term::Quantity("IRev", &V::rIRev, 1e10)}};
    EXPECT_THROW(circuits::RunSteps(overflowing, 3, "Si", values), circuits::ArithmeticError);
    EXPECT_EQ(values.rID, 0);
}

// Written with the numbers put in: each symbol's value as the evaluation read it, named for its
// writer, in the places of the formula; a step's result read by a later step.
TEST(RunAndWriteSteps, PutsInTheValuesTheTermsRead) {
    V values;
    values.rVS = 0.5;
    values.rR1 = 1000;
    const std::vector<Step> steps = {
        {"VD", &V::rVD, Term::ForwardVoltage()},
        {"I", nullptr, (kA - Term::Quantity("VD", &V::rVD)) / kB},
        {"VR", &V::rVR, kB * Term::Intermediate("I")},
        {"VR1", nullptr, (kA - kA) * Term::Number(2)},
    };
    // Tags each number with the symbol it replaces, so the expected texts show which value went
    // where. The constant 2 appears untagged, since it is part of the formula and not a symbol.
    const auto written = [](std::string_view name, double value) {
        return circuits::NumberToken(std::string(name) + ":" + circuits::ValueToText(value), value,
                                     "");
    };
    const std::vector<circuits::WorkedStep> worked =
        circuits::RunAndWriteSteps(steps, circuits::kModelPractical, "Si", values, written);
    ASSERT_EQ(worked.size(), steps.size());
    EXPECT_EQ(worked[0].value, 0.7);
    // A term that is only the forward voltage has no formula to put numbers into.
    EXPECT_TRUE(worked[0].substituted.empty());
    EXPECT_EQ(circuits::PlainText(worked[1].substituted), "(VS:0.5 − VD:0.7) / R1:1000");
    // Each worked step points back into the caller's list, so that list must outlive the results
    // and must not be reallocated.
    EXPECT_EQ(worked[1].step, &steps[1]);
    EXPECT_EQ(values.rVR, worked[2].value);
    EXPECT_EQ(circuits::PlainText(worked[2].substituted), "R1:1000 × I:-0.0002");
    EXPECT_EQ(circuits::PlainText(worked[3].substituted), "(VS:0.5 − VS:0.5) × 2");
}

// A negative number put in keeps parentheses after an operator and before one that binds.
TEST(RunAndWriteSteps, ANegativeNumberKeepsItsParentheses) {
    V values;
    values.rVS = -0.5;
    values.rR1 = 3;
    // The negative voltage appears once after a multiplication and once after a minus, the two
    // places tested.
    const std::vector<Step> steps = {{"VR", &V::rVR, kB * kA - kA}};
    const auto written = [](std::string_view, double value) {
        return circuits::NumberToken(circuits::ValueToText(value), value, "V");
    };
    const std::vector<circuits::WorkedStep> worked =
        circuits::RunAndWriteSteps(steps, circuits::kModelIdeal, "Si", values, written);
    ASSERT_EQ(worked.size(), 1u);
    EXPECT_EQ(circuits::PlainText(worked[0].substituted), "3 V × (-0.5 V) − (-0.5 V)");
}

TEST(RunSteps, AnIntermediateReadBeforeItIsComputedIsAFaultOfTheDefinition) {
    V values;
    const std::vector<Step> steps = {{"ID", &V::rID, Term::Intermediate("I1")}};
    // No earlier step defines I1, which is a mistake in the step list and not in the numbers,
    // hence the different exception type.
    EXPECT_THROW(circuits::RunSteps(steps, 2, "Si", values), std::logic_error);
}

}  // namespace
