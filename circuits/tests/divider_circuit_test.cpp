// A circuit that exists only here: a plain resistor divider, defined in this one file, runs
// through the engines that read definitions (validation, solver, result sheet and display,
// captions, the exercise draw and the check of a set of value ranges) without a line of them
// changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "circuits/arithmetic.h"
#include "circuits/circuit_definition.h"
#include "circuits/exercise.h"
#include "circuits/number_text.h"
#include "circuits/quantity_captions.h"
#include "circuits/random_draw.h"
#include "circuits/result_display.h"
#include "circuits/solver.h"
#include "circuits/tests/fake_window.h"
#include "circuits/tests/record_fields.h"
#include "circuits/validation.h"
#include "circuits/value_ranges.h"

namespace {

using circuits::Check;
using circuits::CircuitDefinition;
using circuits::DrawStep;
using circuits::Quantity;
using V = circuits::TCircuitValues;

// Why no R2 of the ranges can be drawn below an R1, for the check of a set.
std::string NoR2BelowR1(const circuits::CircuitRanges& ranges) {
    if (circuits::Smallest(ranges.Values("R2")) >= circuits::Largest(ranges.Values("R1"))) {
        return "no R2 is below an R1";
    }
    return {};
}

// The whole definition of the divider: VS across R1 and R2 in series; the current and the
// voltage across R2. Its exercise draws R2 below R1, as its check asks.
const CircuitDefinition& Divider() {
    static const CircuitDefinition divider = [] {
        const Quantity VS =
            Quantity::Shown({"VS", "edVS", &V::rVS, "V", 1}, "Source voltage VS", "VS")
                .DrawnFrom(3, 12, 1.5);
        const Quantity R1 =
            Quantity::Shown({"R1", "edR1", &V::rR1, "Ω", 1}, "Resistance R1", "R1", '1')
                .DrawnFrom({100, 220, 470});
        const Quantity R2 =
            Quantity::Shown({"R2", "edR2", &V::rR2, "Ω", 1}, "Resistance R2", "R2", '2')
                .DrawnFrom({47, 100, 220});
        const Quantity I =
            Quantity::Shown({"I", "edIR", &V::rIR, "mA", 1000}, "Divider current I", "I");
        const Quantity VR2 =
            Quantity::Shown({"VR2", "edVR", &V::rVR, "V", 1}, "Output voltage VR2", "VR2", '2');
        CircuitDefinition c;
        c.title = "Resistor divider";
        c.description = "Determination of the output voltage of a resistor divider";
        c.picture = "divider.jpg";
        c.given = {VS, R1, R2};
        c.results = {I, VR2};
        c.comparisonOrder = {1, 0};
        c.checks = {
            Check::Read(VS),
            Check::Positive(&V::rVS, "edVS", "Source voltage must be greater than 0"),
            Check::Read(R1),
            Check::Read(R2),
            Check::Positive(&V::rR1, "edR1", R1.Caption() + " must be greater than 0"),
            Check::Positive(&V::rR2, "edR2", R2.Caption() + " must be greater than 0"),
            Check::Less(&V::rR2, &V::rR1, "edR2", "R2 must be less than R1"),
        };
        c.simpleModelSteps = {
            I.Is(VS.AsTerm() / (R1.AsTerm() + R2.AsTerm())),
            VR2.Is(I.AsTerm() * R2.AsTerm()),
        };
        c.draw = {
            DrawStep::Pick({"VS", "R1"}),
            DrawStep::PickUntil(
                {"R2"}, [](const V& v) { return v.rR2 < v.rR1; }, NoR2BelowR1),
        };
        return circuits::Defined(c);
    }();
    return divider;
}

struct DividerValidationCase {
    const char* name;
    std::map<std::string, std::string> boxes;
    std::string message;
    std::string focus;
    std::vector<std::string> reads;
};

class DividerValidation : public testing::TestWithParam<DividerValidationCase> {};

TEST_P(DividerValidation, RunsTheDefinitionsChecksInOrder) {
    const DividerValidationCase& c = GetParam();
    FakeWindow window;
    window.texts = c.boxes;
    V values;
    EXPECT_EQ(circuits::ValidateValues(Divider(), circuits::kModelComplete, values, window),
              c.message);
    EXPECT_EQ(window.focus, c.focus);
    EXPECT_EQ(window.reads, c.reads);
}

INSTANTIATE_TEST_SUITE_P(
    Divider, DividerValidation,
    testing::Values(DividerValidationCase{"ZeroSourceStopsBeforeTheResistances",
                                          {{"edVS", "0"}, {"edR1", "x"}},
                                          "Source voltage must be greater than 0",
                                          "edVS",
                                          {"edVS"}},
                    DividerValidationCase{"BothResistancesReadBeforeTheirChecks",
                                          {{"edVS", "9"}, {"edR1", "-1"}, {"edR2", "5"}},
                                          "Resistance R₁ must be greater than 0",
                                          "edR1",
                                          {"edVS", "edR1", "edR2"}},
                    DividerValidationCase{"ComparisonOfTwoGivenValues",
                                          {{"edVS", "9"}, {"edR1", "100"}, {"edR2", "100"}},
                                          "R2 must be less than R1",
                                          "edR2",
                                          {"edVS", "edR1", "edR2"}},
                    DividerValidationCase{"AllPass",
                                          {{"edVS", "9"}, {"edR1", "200"}, {"edR2", "100"}},
                                          "",
                                          "",
                                          {"edVS", "edR1", "edR2"}}),
    RowName());

TEST(DividerSolver, ComputesTheCurrentAndTheOutputVoltage) {
    V before = SentinelRecord();
    before.rVS = 9;
    before.rR1 = 200;
    before.rR2 = 100;
    V values = before;
    circuits::CalcCircuit(Divider(), circuits::kModelIdeal, "", values);
    ExpectRecord(values, before, {{&V::rIR, 9.0 / 300}, {&V::rVR, 9.0 / 300 * 100}},
                 Precision::Exact);
}

TEST(DividerSolver, AFaultKeepsWhatWasComputedBefore) {
    V before = SentinelRecord();
    before.rVS = 9;
    before.rR1 = 1e308;
    before.rR2 = 1e308;
    V values = before;
    EXPECT_THROW(circuits::CalcCircuit(Divider(), circuits::kModelPractical, "Si", values),
                 circuits::ArithmeticError);
    ExpectRecord(values, before, {}, Precision::Exact);
}

TEST(DividerResults, AreShownInTheirBoxesAndUnits) {
    circuits::SetSeparators({});
    V values;
    values.rIR = 0.03;
    values.rVR = 3;
    FakeWindow window;
    circuits::ShowResults(Divider().resultSheet, values, window);
    EXPECT_EQ(window.texts, (std::map<std::string, std::string>{
                                {"edIR", "30.000"}, {"edVR", "3.000"}, {"laUIR", "mA"}}));
}

TEST(DividerSheets, CaptionsAndGivenValuesComeFromTheDefinition) {
    EXPECT_EQ(circuits::QuantityCaption(Divider(), "VR2"), "Output voltage VR₂");
    EXPECT_EQ(circuits::QuantityCaption(Divider(), "R1"), "Resistance R₁");
    EXPECT_EQ(circuits::QuantityCaption(Divider(), "VD"), "");
    EXPECT_FALSE(circuits::UsesDiodeModels(Divider()));
    const auto given = circuits::GivenSheetUnder(Divider(), circuits::kModelComplete);
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(given[2].quantity, "R2");
}

// The number the divider is filed under in a set of ranges: one past the program's circuits.
constexpr int kDivider = circuits::kCircuitCount + 1;

circuits::RangeSet DividerRanges() {
    circuits::RangeSet set;
    set.name = "divider";
    set.ranges = circuits::DesignedRangesOf(Divider(), kDivider);
    return set;
}

TEST(DividerDraw, DesignedRangesAreTheDefinitionsValues) {
    const circuits::RangeSet set = DividerRanges();
    EXPECT_EQ(set.ranges.size(), 3u);
    EXPECT_EQ(
        std::vector<double>(set.Values(kDivider, "VS").begin(), set.Values(kDivider, "VS").end()),
        (std::vector<double>{3, 4.5, 6, 7.5, 9, 10.5, 12}));
    EXPECT_EQ(
        std::vector<double>(set.Values(kDivider, "R2").begin(), set.Values(kDivider, "R2").end()),
        (std::vector<double>{47, 100, 220}));
}

// A scripted draw: each call takes the next index, after checking how many values it draws from.
struct ScriptedDraw {
    std::deque<std::pair<int, int>> script;  // {n expected, index returned}
    int operator()(int n) {
        EXPECT_FALSE(script.empty()) << "a draw more than the script";
        if (script.empty()) {
            return 0;
        }
        const auto [expected, index] = script.front();
        script.pop_front();
        EXPECT_EQ(n, expected);
        return index;
    }
};

TEST(DividerDraw, StepsRunInOrderAndR2IsDrawnAgainUntilBelowR1) {
    // VS 7.5 and R1 220; R2 220 is not below R1 and is drawn again: 100.
    ScriptedDraw draw{{{7, 3}, {3, 1}, {3, 2}, {3, 1}}};
    const circuits::DrawnExercise e = circuits::DrawCircuitExercise(
        Divider(), kDivider, circuits::kModelComplete, DividerRanges(), std::ref(draw));
    EXPECT_TRUE(draw.script.empty());
    EXPECT_EQ(e.circuit, kDivider);
    EXPECT_EQ(e.diode, "");
    ExpectRecord(e.values, V{}, {{&V::rVS, 7.5}, {&V::rR1, 220}, {&V::rR2, 100}}, Precision::Exact);
    ASSERT_EQ(e.given.size(), 3u);
    EXPECT_EQ(e.given[0].quantity, "VS");
    EXPECT_EQ(e.given[2].quantity, "R2");
    EXPECT_EQ(e.given[2].text, "100");
}

TEST(DividerDraw, EveryExerciseIsValidSolvableAndEveryValueIsDrawn) {
    circuits::SetSeparators({});
    const circuits::RangeSet set = DividerRanges();
    circuits::RandomDraw draw(7);
    std::set<std::pair<std::string, std::string>> seen;
    for (int i = 0; i < 300; ++i) {
        const circuits::DrawnExercise e = circuits::DrawCircuitExercise(
            Divider(), kDivider, circuits::kModelIdeal, set, std::ref(draw));
        FakeWindow window;
        for (std::size_t k = 0; k < e.given.size(); ++k) {
            window.texts[std::string(Divider().givenSheet[k].box)] = e.given[k].text;
            seen.insert({e.given[k].quantity, e.given[k].text});
        }
        V values;
        ASSERT_EQ(circuits::ValidateValues(Divider(), circuits::kModelIdeal, values, window), "")
            << "exercise " << i;
        EXPECT_NO_THROW(circuits::CalcCircuit(Divider(), circuits::kModelIdeal, "", values));
    }
    // Every value of every range, R1 = 100 too (with R2 = 47 only).
    EXPECT_EQ(seen.size(), 7u + 3u + 3u);
}

TEST(DividerDraw, ASetWhoseRuleNoValuesMeetIsRefusedWithTheDefinitionsReason) {
    circuits::RangeSet set = DividerRanges();
    EXPECT_EQ(circuits::CheckCircuitRanges(Divider(), kDivider, set).reason, "");
    set.Find(kDivider, "R2")->values = {470, 1000};
    const circuits::RangeSetFault fault = circuits::CheckCircuitRanges(Divider(), kDivider, set);
    EXPECT_EQ(fault.circuit, kDivider);
    EXPECT_EQ(fault.reason, "circuit 6: no R2 is below an R1");
}

}  // namespace
