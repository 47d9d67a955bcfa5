/*
 * Checks how CheckAnswers marks typed answers against solved results. Problems are solved with the
 * real solver, a fake window supplies the box texts, and tables of cases cover the verdicts, the
 * reading of the boxes and the order of the comparisons. The last test draws random exercises and
 * types the displayed results back in. Throughout, reading comes before comparing: unreadable text
 * throws whatever the other answers are, while a result that is not a number raises a fault only
 * when its comparison is reached.
 */
#include "circuits/answers.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "circuits/arithmetic.h"
#include "circuits/exercise.h"
#include "circuits/number_text.h"
#include "circuits/random_draw.h"
#include "circuits/solver.h"
#include "circuits/tests/fake_window.h"
#include "circuits/tests/record_fields.h"

namespace {

using circuits::TCircuitValues;
using V = TCircuitValues;
using Boxes = std::map<std::string, std::string>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One problem to solve: only the listed fields are set, and the rest of the record keeps its
// defaults until the solver runs.
struct Problem {
    int circuit;
    int model;
    const char* diode;
    FieldValues given;
};

// The results the solver gives for a problem, as an exercise holds them at "Answer".
TCircuitValues Solved(const Problem& problem) {
    TCircuitValues values;
    for (const auto& [field, value] : problem.given) {
        values.*field = value;
    }
    circuits::CalcCircuit(problem.circuit, problem.model, problem.diode, values);
    return values;
}

// VS 10 V across 1000 ohm and silicon: VD 0.7 V, VR 9.3 V, ID = IR = 9.3 mA.
const Problem kForward = {1, 2, "Si", {{&V::rVS, 10}, {&V::rR1, 1000}}};
// VD 10 V, and VR, ID and IR are 0.
const Problem kReverse = {3, 2, "Si", {{&V::rVS, 10}, {&V::rR1, 1000}}};
// R 6.6667 ohm, PZ 35 W, IT1 1.5 A, IT2 4.5 A, IZ2 3.5 A.
const Problem kZener = {
    4, 2, "", {{&V::rVS1, 20}, {&V::rVS2, 40}, {&V::rVL, 10}, {&V::rIL, 1}, {&V::rIZ1, 0.5}}};
// R 85.714 ohm, VD 200 V, VR 300 V.
const Problem kBreakdown = {5, 2, "Si", {{&V::rVS, 500}, {&V::rPIV, 200}, {&V::rID, 3.5}}};

// The figures fit together: 20 − 10 = 10 V at 1 + 0.5 = 1.5 A gives 6.667 ohm; 40 − 10 = 30 V
// across that gives 4.5 A, less the 1 A load leaves 3.5 A, and 10 V × 3.5 A is 35 W.
const Boxes kZenerRight = {
    {"edR1", "6.667"}, {"edPZ", "35"}, {"edITVS1", "1.5"}, {"edID", "3.5"}, {"edIR", "4.5"}};

// The texts "Calculation" shows for the results: three decimals, currents of circuits 1 to 3
// in mA.
Boxes ShownResults(int circuit, const TCircuitValues& v) {
    // These currents stay in amperes. The box edID takes IZ2 and edIR takes IT2, so swapping the
    // two would make right answers wrong.
    if (circuit == 4) {
        return {{"edR1", circuits::ResultToText(v.rR1)},
                {"edPZ", circuits::ResultToText(v.rPZ)},
                {"edITVS1", circuits::ResultToText(v.rIT1)},
                {"edID", circuits::ResultToText(v.rIZ2)},
                {"edIR", circuits::ResultToText(v.rIT2)}};
    }
    if (circuit == 5) {
        // The diode current is given in this circuit, so it has no entry among the answers.
        return {{"edR1", circuits::ResultToText(v.rR1)},
                {"edVD", circuits::ResultToText(v.rVD)},
                {"edVR", circuits::ResultToText(v.rVR)}};
    }
    // The record holds amperes, so 0.0093 becomes the text for 9.3 mA.
    return {{"edVD", circuits::ResultToText(v.rVD)},
            {"edVR", circuits::ResultToText(v.rVR)},
            {"edID", circuits::ResultToText(v.rID * 1000)},
            {"edIR", circuits::ResultToText(v.rIR * 1000)}};
}

// Takes the boxes by value, so the shared set of right answers stays intact and calls can be
// nested to change two boxes.
Boxes With(Boxes boxes, const std::string& box, const std::string& text) {
    boxes[box] = text;
    return boxes;
}

struct VerdictCase {
    const char* name;
    Problem problem;
    Boxes answers;
    bool right;
};

class Verdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, MarksTheAnswers) {
    const VerdictCase& c = GetParam();
    FakeWindow window;
    window.texts = c.answers;
    EXPECT_EQ(circuits::CheckAnswers(c.problem.circuit, Solved(c.problem), window), c.right);
}

// The cases sit close to the limits. In forward direction 8.5 mA is 0.8 mA from 9.3 and passes,
// while 11 is 1.7 mA off and fails. For voltages 0.000999 off passes and exactly 0.001 fails, so
// the limit itself is outside. The Zener resistance 6.667 is about 0.0003 from the result, but
// 6.668 is about 0.0013 off. An empty box counts as 0, "1e400" is a wrong answer and not an error,
// and the "x" in the breakdown case shows that a box outside the answers is not read.
INSTANTIATE_TEST_SUITE_P(
    Answers, Verdict,
    testing::Values(
        VerdictCase{"ForwardExact",
                    kForward,
                    {{"edVD", "0.7"}, {"edVR", "9.3"}, {"edID", "9.3"}, {"edIR", "9.3"}},
                    true},
        VerdictCase{"ForwardCurrentWithinOneMilliampere",
                    kForward,
                    {{"edVD", "0.7"}, {"edVR", "9.3"}, {"edID", "8.5"}, {"edIR", "9.3"}},
                    true},
        VerdictCase{"ForwardCurrentOff",
                    kForward,
                    {{"edVD", "0.7"}, {"edVR", "9.3"}, {"edID", "9.3"}, {"edIR", "11"}},
                    false},
        VerdictCase{"ForwardCurrentInAmperes",
                    kForward,
                    {{"edVD", "0.7"}, {"edVR", "9.3"}, {"edID", "0.0093"}, {"edIR", "9.3"}},
                    false},
        VerdictCase{"ForwardInfiniteVoltage",
                    kForward,
                    {{"edVD", "1e400"}, {"edVR", "9.3"}, {"edID", "9.3"}, {"edIR", "9.3"}},
                    false},
        VerdictCase{"ReverseEmptyBoxesAreZero", kReverse, {{"edVD", "10"}}, true},
        VerdictCase{
            "ReverseJustInsideTolerance", kReverse, {{"edVD", "10"}, {"edVR", "0.000999"}}, true},
        VerdictCase{
            "ReverseExactlyToleranceOff", kReverse, {{"edVD", "10"}, {"edVR", "0.001"}}, false},
        VerdictCase{"ZenerRight", kZener, kZenerRight, true},
        VerdictCase{"ZenerResistanceOff", kZener, With(kZenerRight, "edR1", "6.668"), false},
        VerdictCase{"ZenerCurrentsNotScaled", kZener, With(kZenerRight, "edID", "3500"), false},
        VerdictCase{"ZenerTotalCurrentInDiodeBox", kZener,
                    With(With(kZenerRight, "edID", "4.5"), "edIR", "3.5"), false},
        VerdictCase{"BreakdownIgnoresGivenCurrentBox",
                    kBreakdown,
                    {{"edR1", "85.714"}, {"edVD", "200"}, {"edVR", "300"}, {"edID", "x"}},
                    true},
        VerdictCase{"BreakdownVoltageOff",
                    kBreakdown,
                    {{"edR1", "85.714"}, {"edVD", "200"}, {"edVR", "299"}},
                    false}),
    RowName());

// The boxes in the exact order the check must read them. The test also uses the first and the last
// entry to place its bad texts, so the list needs at least two.
struct ReadCase {
    const char* name;
    Problem problem;
    std::vector<std::string> reads;
};

class AnswerReads : public testing::TestWithParam<ReadCase> {};

TEST_P(AnswerReads, ReadsEveryBoxBeforeComparing) {
    const ReadCase& c = GetParam();
    // The first box read is wrong and the last one is no number: the check must still throw.
    FakeWindow window;
    // The wrong first answer would end the check early if boxes were compared as they are read;
    // the error from the last box would then never appear.
    window.texts[c.reads.front()] = "-12345";
    window.texts[c.reads.back()] = "1 000";
    const TCircuitValues values = Solved(c.problem);
    EXPECT_THROW(circuits::CheckAnswers(c.problem.circuit, values, window),
                 circuits::ConversionError);
    // The full list must be there even though the check threw, with each box read once and in this
    // order.
    EXPECT_EQ(window.reads, c.reads);
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, AnswerReads,
    testing::Values(ReadCase{"Forward", kForward, {"edVD", "edVR", "edID", "edIR"}},
                    ReadCase{"Zener", kZener, {"edR1", "edPZ", "edITVS1", "edID", "edIR"}},
                    ReadCase{"Breakdown", kBreakdown, {"edVD", "edVR", "edR1"}}),
    RowName());

struct OrderCase {
    const char* name;
    Problem problem;
    Field unknown;  // a result that is not a number
    Boxes answers;  // right answers with one compared before the unknown result made wrong
};

class ComparisonOrder : public testing::TestWithParam<OrderCase> {};

// A difference that is not a number is an arithmetic fault, but only once the comparisons
// reach it: a wrong answer compared earlier ends the check first.
TEST_P(ComparisonOrder, WrongAnswerBeforeNotANumberEndsTheCheck) {
    const OrderCase& c = GetParam();
    TCircuitValues values = Solved(c.problem);
    // Set after solving, so that the solver works on ordinary numbers and only the comparison
    // meets the NaN.
    values.*c.unknown = kNaN;
    FakeWindow window;
    window.texts = c.answers;
    EXPECT_FALSE(circuits::CheckAnswers(c.problem.circuit, values, window));
}

TEST_P(ComparisonOrder, NotANumberIsAnInvalidOperation) {
    const OrderCase& c = GetParam();
    TCircuitValues values = Solved(c.problem);
    FakeWindow window;
    // The texts are taken before the NaN goes in, so the boxes hold right answers. No wrong answer
    // can then end the check before it reaches the unknown result.
    window.texts = ShownResults(c.problem.circuit, values);
    values.*c.unknown = kNaN;
    try {
        circuits::CheckAnswers(c.problem.circuit, values, window);
        // Without this line the test would pass when nothing is thrown, since the expectation on
        // the kind sits in the handler.
        FAIL() << "no fault raised";
    } catch (const circuits::ArithmeticError& error) {
        EXPECT_EQ(error.kind(), circuits::ArithmeticError::Kind::InvalidOperation);
    }
}

// Each case spoils one answer that is compared before the unknown result: VR 5 against 9.3, IT2 4
// against 4.5, R 85 against 85.714. The comparing order is not the reading order: edR1 is read
// last in the breakdown circuit yet compared before VD, and the Zener circuit reads edID before
// edIR but compares them the other way round.
INSTANTIATE_TEST_SUITE_P(
    Circuits, ComparisonOrder,
    testing::Values(OrderCase{"ForwardCurrentAfterVoltages",
                              kForward,
                              &V::rID,
                              {{"edVD", "0.7"}, {"edVR", "5"}, {"edID", "9.3"}, {"edIR", "9.3"}}},
                    OrderCase{"ZenerDiodeCurrentAfterTotalCurrent", kZener, &V::rIZ2,
                              With(kZenerRight, "edIR", "4")},
                    OrderCase{"BreakdownVoltageAfterResistance",
                              kBreakdown,
                              &V::rVD,
                              {{"edR1", "85"}, {"edVD", "200"}, {"edVR", "300"}}}),
    RowName());

// Typing back what "Calculation" shows is always right: each text is within half a unit of
// its third decimal.
TEST(ShownResults, AreRightAnswers) {
    // The leading false stands at index 0, so the five true entries line up with circuit numbers 1
    // to 5.
    const circuits::ExerciseCircuits all = {false, true, true, true, true, true};
    circuits::RandomDraw draw(99);
    for (int model = 1; model <= 3; ++model) {
        for (int i = 0; i < 2000; ++i) {
            int circuit = 0;
            std::string diode = "Si";
            TCircuitValues values;
            FakeWindow given;
            // The draw goes in by reference, so its state moves on through all 3 × 2000 exercises;
            // a copy would start each one from the same state. The call also sets the circuit
            // number, which the solving and the check below rely on.
            circuits::GenerateExercise(all, model, circuit, diode, values, given, std::ref(draw));
            circuits::CalcCircuit(circuit, model, diode, values);
            FakeWindow answers;
            // Rounding to three decimals moves a value by at most 0.0005, half of the 0.001
            // tolerance. For the milliampere boxes the margin is far wider, as their limit is 1
            // mA.
            answers.texts = ShownResults(circuit, values);
            ASSERT_TRUE(circuits::CheckAnswers(circuit, values, answers))
                << "circuit " << circuit << " model " << model;
        }
    }
}

}  // namespace
