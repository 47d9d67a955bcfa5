// A circuit that exists only here: a plain resistor divider, defined in this one file, runs
// through the engines that read definitions (validation, solver, result sheet and display,
// captions, worked solution, the model comparison, marks, follow-through, slips and the review,
// the exercise draw and the check of a set of value ranges) without a line of them changed. A diode
// after the divider's resistors, defined here too, shows a comparison of the models that a
// definition declares.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "circuits/answer_review.h"
#include "circuits/arithmetic.h"
#include "circuits/circuit_definition.h"
#include "circuits/comparison_chart.h"
#include "circuits/exercise.h"
#include "circuits/formula_text.h"
#include "circuits/marks.h"
#include "circuits/model_comparison.h"
#include "circuits/number_text.h"
#include "circuits/quantity_captions.h"
#include "circuits/random_draw.h"
#include "circuits/result_display.h"
#include "circuits/slips.h"
#include "circuits/solution_facts.h"
#include "circuits/solution_lines.h"
#include "circuits/solver.h"
#include "circuits/tests/fake_window.h"
#include "circuits/tests/record_fields.h"
#include "circuits/validation.h"
#include "circuits/value_ranges.h"
#include "circuits/worksheet.h"

namespace {

using circuits::Check;
using circuits::CircuitDefinition;
using circuits::DrawStep;
using circuits::Quantity;
using circuits::Term;
using V = circuits::TCircuitValues;

// The given values of the divider: VS across R1 and R2 in series.
const Quantity VS = Quantity::Shown({"VS", "edVS", &V::rVS, "V", 1}, "Source voltage VS", "VS")
                        .Described("source voltage")
                        .DrawnFrom(3, 12, 1.5);
// The braces hold the quantity's name, its box, the record's field, the unit and the factor from
// the field to the unit. The last character, '1', becomes the subscript in the caption "Resistance
// R₁".
const Quantity R1 = Quantity::Shown({"R1", "edR1", &V::rR1, "Ω", 1}, "Resistance R1", "R1", '1')
                        .Described("upper resistance")
                        .DrawnFrom({100, 220, 470});
// Shares 100 and 220 with R1's list, so independent draws can give an R2 that is not below R1; the
// definition's last draw step deals with that.
const Quantity R2 = Quantity::Shown({"R2", "edR2", &V::rR2, "Ω", 1}, "Resistance R2", "R2", '2')
                        .Described("lower resistance")
                        .DrawnFrom({47, 100, 220});

circuits::Tokens NoLoad(const circuits::SolutionFacts&) {
    return circuits::Words("Assumption: nothing is connected across {R2}.");
}

std::optional<circuits::SolutionNote> RestAcrossR1(const circuits::SolutionFacts& facts,
                                                   std::span<const circuits::Step> steps) {
    // Puts a sentence before the worked steps that the definition lists beside this function. With
    // VS = 9 V it reads "Of VS = 9 V, the rest stands across R₁:", and the step VR1 = VS − VR2 = 6
    // V follows.
    circuits::SolutionNote note;
    note.kind = circuits::NoteKind::Remark;
    note.text = circuits::Joined({circuits::Words("Of {VS} = "),
                                  {facts.Given("VS")},
                                  circuits::Words(", the rest stands across {R1}:")});
    note.steps = facts.Worked(steps);
    return note;
}

// Why no R2 of the ranges can be drawn below an R1, for the check of a set.
std::string NoR2BelowR1(const circuits::CircuitRanges& ranges) {
    // Compares the best pair the ranges offer: if even the smallest R2 is not below the largest
    // R1, no pair is. The designed ranges pass with 47 against 470; an empty text means no
    // objection.
    if (circuits::Smallest(ranges.Values("R2")) >= circuits::Largest(ranges.Values("R1"))) {
        return "no R2 is below an R1";
    }
    return {};
}

// The whole definition of the divider: the current and the voltage across R2. Its exercise draws
// R2 below R1, as its check asks.
const CircuitDefinition& Divider() {
    static const CircuitDefinition divider = [] {
        // The record holds amperes and the box shows milliamperes, hence the factor 1000: 0.03 is
        // shown as 30.000.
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
        // Run from top to bottom until one fails. A check of a value must come after the read that
        // fills it; both resistances are read before either is checked, and the comparison comes
        // last, when both are known to be positive.
        c.checks = {
            Check::Read(VS),
            Check::Positive(&V::rVS, "edVS", "Source voltage must be greater than 0"),
            Check::Read(R1),
            Check::Read(R2),
            Check::Positive(&V::rR1, "edR1", R1.Caption() + " must be greater than 0"),
            Check::Positive(&V::rR2, "edR2", R2.Caption() + " must be greater than 0"),
            Check::Less(&V::rR2, &V::rR1, "edR2", "R2 must be less than R1"),
        };
        // The voltage step uses I, so the current must come first: 9 V / 300 ohm = 30 mA, then 30
        // mA × 100 ohm = 3 V.
        c.simpleModelSteps = {
            I.Is(VS.AsTerm() / (R1.AsTerm() + R2.AsTerm())).Titled("divider current"),
            VR2.Is(I.AsTerm() * R2.AsTerm()).Titled("output voltage"),
        };
        c.nothingToCompare = "A resistor divider has no diode, so it has no models to compare.";
        c.assumption = NoLoad;
        // An intermediate has no box and no field: P2 appears in the worked solution, while the
        // solver's record shows nothing of it.
        c.explanationSteps = {
            circuits::Intermediate("P2", VR2.AsTerm() * I.AsTerm()).Titled("power in {R2}"),
        };
        c.notes = {{RestAcrossR1,
                    {circuits::Intermediate("VR1", VS.AsTerm() - VR2.AsTerm())
                         .Titled("voltage across {R1}")}}};
        c.workingOrder = {"I", "VR2"};
        // Says that VR2 is worked out from I. Together with the step for VR2 this gives the
        // formula I × R₂, with which a wrong current can be followed into the voltage.
        c.followSources = {{"VR2", "I"}};
        // A mistake to recognise in a wrong answer, given as the step that produces it: with 30 mA
        // and R1 = 200 ohm it predicts 6 V where 3 V is right.
        circuits::Slip acrossR1;
        acrossR1.name = "OutputAcrossR1";
        acrossR1.sentence = "{VR2} was computed across {R1} instead of {R2}.";
        acrossR1.quantities = {"VR2"};
        acrossR1.steps = {VR2.Is(I.AsTerm() * R1.AsTerm())};
        c.slips = {acrossR1};
        // R1 has to be drawn before R2, because the condition compares with it. Only R2 is drawn
        // again on a failure, so R1 = 100 ends up with R2 = 47. NoR2BelowR1 gives the reason when
        // the ranges hold no R2 that could pass.
        c.draw = {
            DrawStep::Pick({"VS", "R1"}),
            DrawStep::PickUntil(
                {"R2"}, [](const V& v) { return v.rR2 < v.rR1; }, NoR2BelowR1),
        };
        // Defined completes the definition: the sheets and follow formulas that the tests read are
        // set nowhere above.
        return circuits::Defined(c);
    }();
    return divider;
}

// Texts of the boxes before validation and what must come of them. An empty message means that the
// values pass; reads lists the boxes in the order they were read, which shows where the checks
// stopped.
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

// In the first case R1 holds "x" and R2 has no text at all; neither matters, since the zero source
// ends the run before they are read. In the third, equal resistances fail because the comparison
// is strict.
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
    // Starting from a filled record lets the comparison below catch a write to a field other than
    // the two results.
    V before = SentinelRecord();
    before.rVS = 9;
    before.rR1 = 200;
    before.rR2 = 100;
    V values = before;
    circuits::CalcCircuit(Divider(), circuits::kModelIdeal, "", values);
    // Exact comparison works because the expected values repeat the definition's operations in the
    // same order: the sum, the division, then the product.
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
    // The separators are shared state, so tests that compare number texts set them first instead
    // of relying on the order in which tests run.
    circuits::SetSeparators({});
    V values;
    values.rIR = 0.03;
    values.rVR = 3;
    FakeWindow window;
    circuits::ShowResults(Divider().resultSheet, values, window);
    // Compares the whole map, so a text written to another box would fail as well. The current
    // also gets its unit, in laUIR.
    EXPECT_EQ(window.texts, (std::map<std::string, std::string>{
                                {"edIR", "30.000"}, {"edVR", "3.000"}, {"laUIR", "mA"}}));
}

TEST(DividerSheets, CaptionsAndGivenValuesComeFromTheDefinition) {
    EXPECT_EQ(circuits::QuantityCaption(Divider(), "VR2"), "Output voltage VR₂");
    EXPECT_EQ(circuits::QuantityCaption(Divider(), "R1"), "Resistance R₁");
    EXPECT_EQ(circuits::QuantityCaption(Divider(), "VD"), "");
    EXPECT_FALSE(circuits::UsesDiodeModels(Divider()));
    // None of the divider's given values is limited to the complete model, so asking under that
    // model still gives just these three.
    const auto given = circuits::GivenSheetUnder(Divider(), circuits::kModelComplete);
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(given[2].quantity, "R2");
}

// Its definition declares no comparison: the comparison says why in the definition's words, with
// neither a table nor a chart, even for a problem that was solved.
TEST(DividerComparison, HasNoneAndSaysWhyInItsOwnWords) {
    EXPECT_FALSE(circuits::HasModelComparison(Divider()));
    circuits::SolvedProblem problem;
    problem.model = circuits::kModelIdeal;
    problem.values.rVS = 9;
    problem.values.rR1 = 200;
    problem.values.rR2 = 100;
    circuits::CalcCircuit(Divider(), problem.model, "", problem.values);
    const circuits::ComparisonTable table = circuits::CompareModelsInTable(Divider(), problem);
    EXPECT_EQ(table.note, "A resistor divider has no diode, so it has no models to compare.");
    EXPECT_TRUE(table.columnHeaders.empty());
    EXPECT_TRUE(table.rowHeaders.empty());
    EXPECT_TRUE(table.cells.empty());
    EXPECT_EQ(circuits::NothingToCompare(Divider()).note, table.note);
    const circuits::ComparisonChart chart = circuits::ChartModels(Divider(), problem);
    EXPECT_TRUE(chart.series.empty());
    EXPECT_TRUE(chart.markers.empty());
    EXPECT_FALSE(chart.hasLampAxis);
}

// A second circuit of this file only: a diode in series with both resistors of the divider,
// whose definition declares a comparison of the models. The diode sees VS behind R1 + R2.
const CircuitDefinition& DiodeAfterDivider() {
    static const CircuitDefinition circuit = [] {
        // Given under the complete model only, and its check is limited in the same way; under the
        // other models the comparison falls back on the typical value below.
        const Quantity RDyn = Quantity::Shown({"RDyn", "edComplete", &V::rRDyn, "Ω", 1},
                                              "Diode dyn. forw. resistance", "RDyn")
                                  .UnderCompleteModelOnly();
        const Quantity VD =
            Quantity::Shown({"VD", "edVD", &V::rVD, "V", 1}, "Diode voltage VD", "VD");
        const Quantity ID =
            Quantity::Shown({"ID", "edID", &V::rID, "mA", 1000}, "Diode current ID", "ID");
        // Stands for a value that depends on model and diode, so one formula serves several
        // models: 0 V for the ideal one, 0.7 V for silicon under the other two.
        const Term VF = Term::ForwardVoltage();
        const Term Rs = Term::Intermediate("Rs");
        // Both step lists begin with this step, because their later steps refer to Rs by name.
        // diodeSees uses it again as the resistance of the load line.
        const circuits::Step series = circuits::Intermediate("Rs", R1.AsTerm() + R2.AsTerm());
        CircuitDefinition c;
        c.title = "Diode after a divider";
        c.description = "Determination of the current of a diode in series with two resistors";
        c.picture = "divider_diode.jpg";
        c.usesDiodeModels = true;
        c.hasMaterial = true;
        c.given = {VS, R1, R2, RDyn};
        c.results = {VD, ID};
        c.comparisonOrder = {0, 1};
        c.checks = {Check::Read(VS), Check::Read(R1), Check::Read(R2),
                    Check::Read(RDyn).UnderCompleteModelOnly()};
        c.simpleModelSteps = {series, VD.Is(VF), ID.Is((VS.AsTerm() - VD.AsTerm()) / Rs)};
        // The simple models fix VD first and derive ID from it. Here the order turns round: VD
        // includes the drop across RDyn, so ID has to be known first, from VS = ID × (Rs + RDyn) +
        // VF solved for ID.
        c.completeModelSteps = {series, ID.Is((VS.AsTerm() - VF) / (Rs + RDyn.AsTerm())),
                                VD.Is(ID.AsTerm() * RDyn.AsTerm() + VF)};
        c.comparison = circuits::ModelComparison::ForwardDiode;
        c.typicalCompleteModelValue = [] { return 10.0; };
        // Source and series resistance as the diode sees them. Their names reach the chart's
        // labels, as in "(0, VS / Rs)", and their values set the load line.
        c.diodeSees = circuits::DiodeSource{circuits::Intermediate("VS", VS.AsTerm()), series};
        return circuits::Defined(c);
    }();
    return circuit;
}

class DiodeAfterDividerComparison : public testing::Test {
  protected:
    void SetUp() override {
        circuits::SetSeparators({});
        problem.diode = "Si";
        problem.values.rVS = 10;
        problem.values.rR1 = 600;
        problem.values.rR2 = 400;
        // Solves the problem in place, as a calculation leaves it. RDyn is never set, so the
        // complete column can only come from the typical 10 ohm.
        circuits::CalcCircuit(DiodeAfterDivider(), problem.model, problem.diode, problem.values);
    }
    circuits::SolvedProblem problem;  // the practical model in force
};

// The table is the definition's results under each model, the complete one with the typical
// value the definition gives; the note's rule of thumb takes the source the diode sees.
TEST_F(DiodeAfterDividerComparison, TableAndNoteFollowTheDefinition) {
    ASSERT_TRUE(circuits::HasModelComparison(DiodeAfterDivider()));
    const circuits::ComparisonTable table =
        circuits::CompareModelsInTable(DiodeAfterDivider(), problem);
    EXPECT_EQ(table.columnHeaders,
              (std::vector<std::string>{"Ideal\nVF = 0 V", "Practical (in force)\nVF = 0.7 V",
                                        "Complete\nVF = 0.7 V, RDyn = 10 Ω (typical)"}));
    EXPECT_EQ(table.rowHeaders, (std::vector<std::string>{"VD (V)", "ID (mA)"}));
    // Complete: 9.3 V / 1010 Ω = 9.208 mA, and 0.7 V + 10 Ω × ID = 0.792 V.
    EXPECT_EQ(table.cells, (std::vector<std::vector<std::string>>{{"0.000", "0.700", "0.792"},
                                                                  {"10.000", "9.300", "9.208"}}));
    EXPECT_EQ(table.inForceColumn, 1);
    // The ideal model gives 10 mA and the practical one 9.3 mA: 0.7 / 9.3 = 7.527 %. The ratio is
    // 0.7 V / 10 V.
    EXPECT_EQ(table.note,
              "Under the ideal model the diode current ID is 7.527 % higher than under the "
              "practical model. Rule of thumb: the ideal model is good enough when VF / VS is "
              "below 0.1, that is when VS is at least ten times VF; here VF / VS = 0.070.");
}

// The load line is that of the source the definition says the diode sees, named after it.
TEST_F(DiodeAfterDividerComparison, ChartDrawsTheLoadLineOfTheSourceTheDiodeSees) {
    const circuits::ComparisonChart chart =
        circuits::ChartModels(DiodeAfterDivider(), problem, circuits::ChartRange::WholeLoadLine);
    EXPECT_EQ(chart.title, "Diode characteristics and the circuit's load line");
    ASSERT_EQ(chart.series.size(), 4U);
    EXPECT_EQ(chart.series[3].name, "Load line I = (VS − V) / Rs");
    EXPECT_EQ(chart.series[2].name, "Complete model (VF = 0.7 V, RDyn = 10 Ω)");
    // Three operating points and two intercepts; a model whose diode is off would add a formula
    // point to the count.
    ASSERT_EQ(chart.markers.size(), 5U);
    EXPECT_EQ(chart.markers[1].label, "Practical: 0.700 V, 9.300 mA");
    EXPECT_TRUE(chart.markers[1].inForce);
    EXPECT_EQ(chart.markers[3].label, "(VS, 0)");
    EXPECT_EQ(chart.markers[3].at.x, 10);
    EXPECT_EQ(chart.markers[4].label, "(0, VS / Rs)");
    EXPECT_DOUBLE_EQ(chart.markers[4].at.y, 10);
}

TEST(DividerSolution, WritesTheDefinitionsStepsWithTheirNumbers) {
    circuits::SetSeparators({});
    V values;
    values.rVS = 9;
    values.rR1 = 200;
    values.rR2 = 100;
    circuits::CalcCircuit(Divider(), circuits::kModelIdeal, "", values);
    const circuits::Solution solution =
        circuits::BuildSolution(Divider(), circuits::kModelIdeal, "", values);
    // The lines stand in a fixed order: the remark on rounding, the assumption, the solver's
    // steps, the explanation step, then the note. The unit follows the size of the value, so 0.09
    // W is written as 90 mW.
    EXPECT_EQ(circuits::SolutionLines(solution),
              (std::vector<std::string>{
                  "Each step works on with the unrounded values of the steps before it; they are "
                  "written here to four significant figures.",
                  "Assumption: nothing is connected across R₂.",
                  "Divider current: I = VS / (R₁ + R₂) = 9 V / (200 Ω + 100 Ω) = 30 mA (shown as "
                  "30.000 mA)",
                  "Output voltage: VR₂ = I × R₂ = 30 mA × 100 Ω = 3 V (shown as 3.000 V)",
                  "Power in R₂: P₂ = VR₂ × I = 3 V × 30 mA = 90 mW",
                  "Of VS = 9 V, the rest stands across R₁:",
                  "Voltage across R₁: VR₁ = VS − VR₂ = 9 V − 3 V = 6 V",
              }));
    ASSERT_EQ(solution.given.size(), 3u);
    EXPECT_EQ(circuits::PlainText(solution.given[1].what), "upper resistance");
    EXPECT_EQ(solution.given[2].text, "100");
}

// A fault in the steps faults the solution where the solver faults.
TEST(DividerSolution, FaultsWhereTheSolverFaults) {
    // No solver call comes before this, so the fault has to arise while BuildSolution evaluates
    // the steps itself.
    V values;
    values.rVS = 9;
    values.rR1 = 1e308;
    values.rR2 = 1e308;
    EXPECT_THROW(circuits::BuildSolution(Divider(), circuits::kModelIdeal, "", values),
                 circuits::ArithmeticError);
}

// ---- Marks, follow-through, slips and the review ----

TEST(DividerFollowThrough, TheFormulaIsTheDefinitionsStep) {
    ASSERT_EQ(Divider().followFormulas.size(), 1u);
    const circuits::FollowFormula& formula = Divider().followFormulas[0];
    EXPECT_EQ(circuits::PlainText(circuits::TermTokens(formula.term)), "I × R₂");
    V values;
    values.rR2 = 100;
    // The third argument is the learner's own current in amperes and takes the place of the solved
    // one, which is not even set in this record. 33 mA × 100 ohm gives 3.3 V.
    EXPECT_EQ(circuits::FollowedValue(formula, values, 0.033), 0.033 * 100);
}

// Two typed answers for the divider with I = 30 mA and VR2 = 3 V, and the outcome. The field right
// covers the problem as a whole: it stays false when the voltage counts as right but the current
// it follows from is wrong.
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
    // The boxes are read once, here; marking and review then work on the same answers and are not
    // handed the window.
    const auto answers = circuits::ReadAnswerBoxes(Divider().resultSheet, window);
    EXPECT_EQ(window.reads, (std::vector<std::string>{"edIR", "edVR"}));
    // The definition travels by pointer beside the circuit number 0. It must outlive the problem,
    // which the static in Divider ensures.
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
    // At most one note is expected. For 3.3 V after a current of 33 mA it says that the value
    // follows from that current; the marking rule decides whether it also counts as right.
    ASSERT_EQ(notes.size(), c.outputNote.empty() ? 0u : 1u);
    if (!notes.empty()) {
        EXPECT_EQ(circuits::PlainText(notes[0]), c.outputNote);
    }
    std::string slips;
    for (const circuits::SlipDiagnosis& slip : reviews[1].slips) {
        // Joins the names with commas, so that a second slip would show up in the comparison
        // below. 6 V matches OutputAcrossR1, since 30 mA × 200 ohm = 6 V.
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
    // From 3 to 12 in steps of 1.5, both ends included: 9 / 1.5 + 1 = 7 values. R2's listed values
    // come back as they are.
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
    // n is the number of values to choose from, and the result is an index below it. Once the
    // script runs out it returns 0 instead of reading an empty queue; for R2 that is 47, below
    // each designed R1, so a repeated draw still ends.
    int operator()(int n) {
        EXPECT_FALSE(script.empty()) << "a draw more than the script";
        if (script.empty()) {
            return 0;
        }
        // Copies the pair, because pop_front destroys the original.
        const auto [expected, index] = script.front();
        script.pop_front();
        EXPECT_EQ(n, expected);
        return index;
    }
};

TEST(DividerDraw, StepsRunInOrderAndR2IsDrawnAgainUntilBelowR1) {
    // VS 7.5 and R1 220; R2 220 is not below R1 and is drawn again: 100.
    ScriptedDraw draw{{{7, 3}, {3, 1}, {3, 2}, {3, 1}}};
    // std::ref makes the draw consume this script and not a copy, which lets the next line check
    // that all four calls took place.
    const circuits::DrawnExercise e = circuits::DrawCircuitExercise(
        Divider(), kDivider, circuits::kModelComplete, DividerRanges(), std::ref(draw));
    EXPECT_TRUE(draw.script.empty());
    EXPECT_EQ(e.circuit, kDivider);
    EXPECT_EQ(e.diode, "");
    // Compared with an empty record: drawing fills the three given values and computes no results.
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
            // Types the drawn texts into the boxes, so that validation reads them back as it would
            // a user's input; box k belongs to given value k.
            window.texts[std::string(Divider().givenSheet[k].box)] = e.given[k].text;
            // Stored with the quantity's name because 100 and 220 occur for both R1 and R2.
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
    // Checks first that the untouched ranges pass, so the refusal below comes from the change
    // alone.
    EXPECT_EQ(circuits::CheckCircuitRanges(Divider(), kDivider, set).reason, "");
    // The smallest R2 now equals the largest R1, 470, and the rule asks for strictly less.
    set.Find(kDivider, "R2")->values = {470, 1000};
    const circuits::RangeSetFault fault = circuits::CheckCircuitRanges(Divider(), kDivider, set);
    EXPECT_EQ(fault.circuit, kDivider);
    EXPECT_EQ(fault.reason, "circuit 6: no R2 is below an R1");
}

// A worksheet's exercise of the divider: its given values as drawn with the captions a sheet
// prints, and the key's results as their boxes show them.
TEST(DividerWorksheet, ExerciseLinesComeFromTheDefinition) {
    circuits::SetSeparators({});
    ScriptedDraw draw{{{7, 3}, {3, 1}, {3, 2}, {3, 1}}};
    const circuits::DrawnExercise e = circuits::DrawCircuitExercise(
        Divider(), kDivider, circuits::kModelIdeal, DividerRanges(), std::ref(draw));
    const std::vector<circuits::WorksheetLine> given =
        circuits::GivenLines(Divider(), circuits::kModelIdeal, e);
    ASSERT_EQ(given.size(), 3u);
    EXPECT_EQ(given[0].caption, "Source voltage VS");
    EXPECT_EQ(given[0].value, "7.5");
    EXPECT_EQ(given[2].caption, "Resistance R₂");
    EXPECT_EQ(given[2].value, "100");
    EXPECT_EQ(given[2].unit, "Ω");
    // A copy takes the results, so the exercise keeps only what was drawn.
    V values = e.values;
    circuits::CalcCircuit(Divider(), circuits::kModelIdeal, "", values);
    // 7.5 V across 220 Ω and 100 Ω: 23.4375 mA, and 2.34375 V across R2.
    const std::vector<circuits::WorksheetLine> asked = circuits::AskedLines(Divider(), values);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].caption, "Divider current I");
    EXPECT_EQ(asked[0].value, "23.438");
    EXPECT_EQ(asked[0].unit, "mA");
    EXPECT_EQ(asked[1].value, "2.344");
    EXPECT_EQ(asked[1].unit, "V");
}

}  // namespace
