// A circuit that exists only here: a plain resistor divider, defined in this one file, runs
// through the engines that read definitions (validation, solver, result sheet and display,
// captions, marks, follow-through, slips and the review) without a line of them changed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circuits/answer_review.h"
#include "circuits/arithmetic.h"
#include "circuits/circuit_definition.h"
#include "circuits/formula_text.h"
#include "circuits/marks.h"
#include "circuits/number_text.h"
#include "circuits/quantity_captions.h"
#include "circuits/result_display.h"
#include "circuits/slips.h"
#include "circuits/solver.h"
#include "circuits/tests/fake_window.h"
#include "circuits/tests/record_fields.h"
#include "circuits/validation.h"

namespace {

using circuits::Check;
using circuits::CircuitDefinition;
using circuits::Quantity;
using V = circuits::TCircuitValues;

// The whole definition of the divider: VS across R1 and R2 in series; the current and the
// voltage across R2.
const CircuitDefinition& Divider() {
    static const CircuitDefinition divider = [] {
        const Quantity VS =
            Quantity::Shown({"VS", "edVS", &V::rVS, "V", 1}, "Source voltage VS", "VS");
        const Quantity R1 =
            Quantity::Shown({"R1", "edR1", &V::rR1, "Ω", 1}, "Resistance R1", "R1", '1');
        const Quantity R2 =
            Quantity::Shown({"R2", "edR2", &V::rR2, "Ω", 1}, "Resistance R2", "R2", '2');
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
        c.workingOrder = {"I", "VR2"};
        c.followSources = {{"VR2", "I"}};
        circuits::Slip acrossR1;
        acrossR1.name = "OutputAcrossR1";
        acrossR1.sentence = "{VR2} was computed across {R1} instead of {R2}.";
        acrossR1.quantities = {"VR2"};
        acrossR1.steps = {VR2.Is(I.AsTerm() * R1.AsTerm())};
        c.slips = {acrossR1};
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

// ---- Marks, follow-through, slips and the review ----

TEST(DividerFollowThrough, TheFormulaIsTheDefinitionsStep) {
    ASSERT_EQ(Divider().followFormulas.size(), 1u);
    const circuits::FollowFormula& formula = Divider().followFormulas[0];
    EXPECT_EQ(circuits::PlainText(circuits::TermTokens(formula.term)), "I × R₂");
    V values;
    values.rR2 = 100;
    EXPECT_EQ(circuits::FollowedValue(formula, values, 0.033), 0.033 * 100);
}

struct DividerAnswerCase {
    const char* name;
    circuits::MarkingRule rule;
    std::string current;  // typed into the current's box, mA
    std::string output;   // typed into the output voltage's box, V
    bool right;
    std::string currentMark;
    std::string outputMark;
    std::string outputNote;  // the output's one review note; empty: none
    std::string outputSlip;  // the slip named for the output; empty: none
};

class DividerAnswers : public testing::TestWithParam<DividerAnswerCase> {};

TEST_P(DividerAnswers, AreReadOnceMarkedAndReviewed) {
    const DividerAnswerCase& c = GetParam();
    circuits::SetSeparators({});
    V values;
    values.rVS = 9;
    values.rR1 = 200;
    values.rR2 = 100;
    circuits::CalcCircuit(Divider(), circuits::kModelIdeal, "", values);
    FakeWindow window{{"edIR", c.current}, {"edVR", c.output}};
    const auto answers = circuits::ReadAnswerBoxes(Divider().resultSheet, window);
    EXPECT_EQ(window.reads, (std::vector<std::string>{"edIR", "edVR"}));
    const circuits::MarkedProblem problem{0, circuits::kModelIdeal, "", values, &Divider()};
    const circuits::Marks marks = circuits::MarkAnswers(c.rule, problem, answers);
    EXPECT_EQ(marks.right, c.right);
    ASSERT_EQ(marks.marks.size(), 2u);
    EXPECT_EQ(circuits::MarkAccessibleName(marks.marks[0]), c.currentMark);
    EXPECT_EQ(circuits::MarkAccessibleName(marks.marks[1]), c.outputMark);
    const auto reviews = circuits::ReviewAnswers(c.rule, problem, answers, marks);
    ASSERT_EQ(reviews.size(), 2u);
    EXPECT_TRUE(circuits::ReviewNotes(reviews[0]).empty());
    EXPECT_TRUE(reviews[0].slips.empty());
    const auto notes = circuits::ReviewNotes(reviews[1]);
    ASSERT_EQ(notes.size(), c.outputNote.empty() ? 0u : 1u);
    if (!notes.empty()) {
        EXPECT_EQ(circuits::PlainText(notes[0]), c.outputNote);
    }
    std::string slips;
    for (const circuits::SlipDiagnosis& slip : reviews[1].slips) {
        slips += (slips.empty() ? "" : ",") + std::string(slip.slip->name);
        EXPECT_EQ(circuits::PlainText(circuits::SlipSentence(*slip.slip)),
                  "VR₂ was computed across R₁ instead of R₂.");
    }
    EXPECT_EQ(slips, c.outputSlip);
}

// VS = 9 V across 200 Ω and 100 Ω: I = 30 mA, VR2 = 3 V.
INSTANTIATE_TEST_SUITE_P(
    Divider, DividerAnswers,
    testing::Values(
        DividerAnswerCase{"RightAnswers", circuits::MarkingRule::Designed, "30.000", "3.000", true,
                          "I right", "VR2 right", "", ""},
        DividerAnswerCase{"OutputFromTheOwnWrongCurrentCountsUnderTheRelativeRule",
                          circuits::MarkingRule::Relative, "33.000", "3.300", false, "I wrong",
                          "VR2 follows from your I", "follows from your I, so it counts as right",
                          ""},
        DividerAnswerCase{"OutputFromTheOwnWrongCurrentIsNamedUnderTheDesignedRule",
                          circuits::MarkingRule::Designed, "33.000", "3.300", false, "I wrong",
                          "VR2 wrong", "follows from your I = 33.000 mA: right for that I", ""},
        DividerAnswerCase{"TheDividersOwnSlip", circuits::MarkingRule::Designed, "30.000", "6.000",
                          false, "I right", "VR2 wrong", "", "OutputAcrossR1"},
        DividerAnswerCase{"EmptyBoxIsNoAnswer", circuits::MarkingRule::Relative, "30.000", "",
                          false, "I right", "VR2 wrong", "no answer", ""}),
    RowName());

}  // namespace
