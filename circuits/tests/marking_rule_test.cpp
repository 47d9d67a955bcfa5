// The two marking rules over the one reading of the boxes: the designed rule's verdicts as the rule
// states them, the relative rule's over shown values and slips, follow-through, the exact solution
// of circuit 2, the words of the review and how few random answers are taken for a slip.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "circuits/answer_review.h"
#include "circuits/answers.h"
#include "circuits/follow_through.h"
#include "circuits/marks.h"
#include "circuits/number_text.h"
#include "circuits/slips.h"
#include "circuits/tests/solved_problems.h"

namespace {

using circuits::MarkingRule;
using circuits::TypedAnswer;
using V = circuits::TCircuitValues;

circuits::MarkedProblem Problem(const SolvedProblem& p) {
    return {p.circuit, p.model, p.diode, p.values};
}

// A number typed as text, read back as "Answer" reads it.
TypedAnswer TypedText(const std::string& text) {
    return {text, circuits::TextToValue(text)};
}

// What "Calculation" shows, box by box, with the texts of `changed` (by quantity) in their boxes.
std::vector<TypedAnswer> Answers(const SolvedProblem& p,
                                 const std::map<std::string_view, std::string>& changed = {}) {
    std::vector<TypedAnswer> answers;
    for (const circuits::SheetEntry& entry : circuits::ResultSheet(p.circuit)) {
        const auto it = changed.find(entry.quantity);
        answers.push_back(
            TypedText(it != changed.end() ? it->second : circuits::ShownResult(entry, p.values)));
    }
    return answers;
}

circuits::Marks Marked(MarkingRule rule, const SolvedProblem& p,
                       const std::vector<TypedAnswer>& answers) {
    return circuits::MarkAnswers(rule, Problem(p), answers);
}

// The designed rule written out: strictly within 0.001 in V, A, Ω and W, the mA boxes divided by
// 1000 first.
bool DesignedOracle(double trueValue, double typedInBox, double scale) {
    return std::fabs(typedInBox / scale - trueValue) < 0.001;
}

class EveryCircuitAndModel : public testing::TestWithParam<CircuitModel> {};

// Answers scattered around the tolerance: the verdict and every mark are the rule's, and the
// designed check's interface gives the same verdict from the same boxes.
TEST_P(EveryCircuitAndModel, DesignedVerdictsAreTheDesignedRules) {
    std::mt19937_64 random(GetParam().circuit * 10 + GetParam().model);
    std::uniform_real_distribution<double> offset(-0.0016, 0.0016);
    int right = 0;
    int wrong = 0;
    for (const SolvedProblem& p :
         GeneratedExercises(GetParam().circuit, GetParam().model, 1000, 404)) {
        FakeWindow window;
        std::vector<TypedAnswer> answers;
        std::vector<bool> expected;
        bool allRight = true;
        for (const circuits::SheetEntry& entry : circuits::ResultSheet(p.circuit)) {
            // Most boxes near the value, so that whole exercises come out right as well.
            const double off = random() % 3 == 0 ? offset(random) : offset(random) / 4;
            const std::string text =
                circuits::ValueToText((p.values.*entry.field + off) * entry.scale);
            window.texts[std::string(entry.box)] = text;
            answers.push_back(TypedText(text));
            expected.push_back(
                DesignedOracle(p.values.*entry.field, answers.back().number, entry.scale));
            allRight = allRight && expected.back();
        }
        const circuits::Marks marks = Marked(MarkingRule::Designed, p, answers);
        ASSERT_EQ(marks.marks.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(marks.marks[i].right, expected[i]) << marks.marks[i].entry.quantity;
        }
        EXPECT_EQ(marks.right, allRight);
        EXPECT_EQ(circuits::CheckAnswers(p.circuit, p.values, window), allRight);
        (allRight ? right : wrong) += 1;
    }
    EXPECT_GT(right, 50);
    EXPECT_GT(wrong, 50);
}

// The shown values, and the results in all their digits.
TEST_P(EveryCircuitAndModel, ShownAndFullValuesAreRightUnderBothRulesInEveryDraw) {
    for (const SolvedProblem& p :
         GeneratedExercises(GetParam().circuit, GetParam().model, 1000, 505)) {
        std::map<std::string_view, std::string> full;
        for (const circuits::SheetEntry& entry : circuits::ResultSheet(p.circuit)) {
            full[entry.quantity] = circuits::ValueToText(p.values.*entry.field * entry.scale);
        }
        for (const MarkingRule rule : circuits::kMarkingRules) {
            EXPECT_TRUE(Marked(rule, p, Answers(p)).right) << circuits::MarkingRuleCaption(rule);
            EXPECT_TRUE(Marked(rule, p, Answers(p, full)).right)
                << circuits::MarkingRuleCaption(rule);
        }
    }
}

// Every slip of the table, typed as a student with it would type all its values: wrong under the
// relative rule wherever it moves some value by more than 1 % (and more than the shown decimals),
// and under the designed rule wherever it moves one by 0.001 or more in the record's unit.
TEST_P(EveryCircuitAndModel, BothRulesMarkEverySlipWrongThatMovesAValue) {
    int moved = 0;
    int movedByDesign = 0;
    for (const SolvedProblem& p :
         GeneratedExercises(GetParam().circuit, GetParam().model, 300, 606)) {
        for (const circuits::Slip& slip : circuits::Slips()) {
            std::map<std::string_view, std::string> typed;
            bool moves = false;
            bool movesByDesign = false;
            for (const circuits::SheetEntry& entry : circuits::ResultSheet(p.circuit)) {
                const auto slipped =
                    circuits::SlippedValue(slip, p.circuit, p.model, p.diode, p.values, entry);
                if (!slipped) {
                    continue;
                }
                const std::string text = circuits::ResultToText(*slipped * entry.scale);
                typed[entry.quantity] = text;
                const double trueInBox = p.values.*entry.field * entry.scale;
                moves = moves || std::fabs(circuits::ParseNumber(text) - trueInBox) >
                                     std::max(0.01 * std::fabs(trueInBox), 0.0005);
                movesByDesign =
                    movesByDesign || !DesignedOracle(p.values.*entry.field,
                                                     circuits::ParseNumber(text), entry.scale);
            }
            if (movesByDesign) {
                ++movedByDesign;
                EXPECT_FALSE(Marked(MarkingRule::Designed, p, Answers(p, typed)).right)
                    << slip.name;
            }
            if (moves) {
                ++moved;
                EXPECT_FALSE(Marked(MarkingRule::Relative, p, Answers(p, typed)).right)
                    << slip.name;
            }
        }
    }
    EXPECT_GT(moved, 300);
    EXPECT_GT(movedByDesign, 300);
}

// Each value typed with an error of 1 % to 20 % of its own, up or down: hardly any exercise names
// a slip that was never made.
TEST_P(EveryCircuitAndModel, RandomErrorsAreSeldomTakenForASlip) {
    constexpr int kExercises = 1000;
    for (const MarkingRule rule : circuits::kMarkingRules) {
        std::mt19937_64 random(GetParam().circuit * 100 + GetParam().model);
        std::uniform_real_distribution<double> error(0.01, 0.20);
        int named = 0;
        for (const SolvedProblem& p :
             GeneratedExercises(GetParam().circuit, GetParam().model, kExercises, 707)) {
            std::map<std::string_view, std::string> typed;
            for (const circuits::SheetEntry& entry : circuits::ResultSheet(p.circuit)) {
                const double sign = random() % 2 == 0 ? 1 : -1;
                typed[entry.quantity] = circuits::ResultToText(p.values.*entry.field * entry.scale *
                                                               (1 + sign * error(random)));
            }
            const std::vector<TypedAnswer> answers = Answers(p, typed);
            const circuits::Marks marks = Marked(rule, p, answers);
            named +=
                circuits::DiagnoseSlips(rule, Problem(p), answers, marks.marks).empty() ? 0 : 1;
        }
        std::printf("%s, %s: %d of %d exercises with random errors name a slip (%.2f %%)\n",
                    GetParam().name, std::string(circuits::MarkingRuleCaption(rule)).c_str(), named,
                    kExercises, 100.0 * named / kExercises);
        EXPECT_LE(named * 1000, kExercises * 5) << circuits::MarkingRuleCaption(rule);
    }
}

// The formulas give the solver's own results from its own earlier ones, under every model, and
// each follows only from a result worked out before its own.
TEST_P(EveryCircuitAndModel, FollowFormulasAgreeWithTheSolver) {
    const int circuit = GetParam().circuit;
    const auto order = circuits::WorkingOrder(circuit);
    const auto position = [&](std::string_view quantity) {
        return std::find(order.begin(), order.end(), quantity) - order.begin();
    };
    ASSERT_FALSE(circuits::FollowFormulas(circuit).empty());
    for (const circuits::FollowFormula& formula : circuits::FollowFormulas(circuit)) {
        EXPECT_LT(position(formula.source), position(formula.quantity))
            << formula.quantity << " from " << formula.source;
        EXPECT_LT(position(formula.quantity), static_cast<std::ptrdiff_t>(order.size()));
    }
    const auto field = [&](std::string_view quantity) {
        for (const circuits::SheetEntry& entry : circuits::ResultSheet(circuit)) {
            if (entry.quantity == quantity) {
                return entry.field;
            }
        }
        ADD_FAILURE() << quantity << " is no result";
        return &V::rVD;
    };
    for (const SolvedProblem& p : GeneratedExercises(circuit, GetParam().model, 200, 808)) {
        for (const circuits::FollowFormula& formula : circuits::FollowFormulas(circuit)) {
            const double expected = p.values.*field(formula.quantity);
            const auto followed =
                circuits::FollowedValue(formula, p.values, p.values.*field(formula.source));
            ASSERT_TRUE(followed);
            EXPECT_NEAR(*followed, expected, 1e-9 * std::max(1.0, std::fabs(expected)))
                << formula.quantity << " from " << formula.source;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, EveryCircuitAndModel, testing::ValuesIn(kEveryCircuitAndModel),
                         RowName());

// ---- Answers worked out by hand ----

// What one box's review and mark say.
struct BoxSays {
    MarkingRule rule;
    std::string_view quantity;
    std::string mark;  // the accessible name: "ID wrong"
    std::string note;  // one of the review's notes in plain text; empty: no note at all
    std::string slip;  // the slips named for it, joined by ","; empty: none
};

struct HandRow {
    const char* name;
    int circuit;
    int model;
    const char* diode;
    FieldValues given;
    std::map<std::string_view, std::string> typed;  // the rest typed as shown
    bool rightByDesign;
    bool rightRelatively;
    std::vector<BoxSays> says;
};

// VS 10 V, R1 1000 Ω, R2 2000 Ω, silicon, practical: VD 0.7 V, VR 9.3 V, IR 9.3 mA, ID 8.95 mA.
const FieldValues kParallel = {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rR2, 2000}};
// VS 10 V, R 200 Ω, IRev 2 µA: VR 0.0004 V, VD 9.9996 V, ID = IR = 0.002 mA.
const FieldValues kReverse = {{&V::rVS, 10}, {&V::rR1, 200}, {&V::rIRev, 2}};
// R 6.667 Ω, IT1 1.5 A, IT2 4.5 A, IZ2 3.5 A, PZ 35 W.
const FieldValues kZener = {
    {&V::rVS1, 20}, {&V::rVS2, 40}, {&V::rVL, 10}, {&V::rIL, 1}, {&V::rIZ1, 0.5}};
// R 3.333 Ω, IT2 31.5 A, IZ2 28.5 A, PZ 427.5 W.
const FieldValues kLargeZener = {
    {&V::rVS1, 30}, {&V::rVS2, 120}, {&V::rVL, 15}, {&V::rIL, 3}, {&V::rIZ1, 1.5}};
// VS 10 V, R 1000 Ω: VD 0.7 V, VR 9.3 V, ID = IR = 9.3 mA.
const FieldValues kSeries = {{&V::rVS, 10}, {&V::rR1, 1000}};
// Two passes: VD 1.979 V, VR 5.021 V, ID 90.384 mA, IR 116.769 mA; exactly: 2.029 V, 4.971 V,
// 88.569 mA, 115.616 mA.
const FieldValues kThevenin = {{&V::rVS, 7}, {&V::rR1, 43}, {&V::rR2, 75}, {&V::rRDyn, 15}};

constexpr MarkingRule kDesigned = MarkingRule::Designed;
constexpr MarkingRule kRelative = MarkingRule::Relative;

const HandRow kHandRows[] = {
    {"RightAnswerTypedInFull",
     1,
     2,
     "Si",
     kSeries,
     {{"VD", "0.7"}, {"VR", "9.3"}, {"ID", "9.3"}, {"IR", "9.3"}},
     true,
     true,
     {{kDesigned, "ID", "ID right", "", ""}, {kRelative, "ID", "ID right", "", ""}}},
    // R2 left out: ID typed as IR is 0.35 mA off, within the designed rule's 1 mA.
    {"MilliampereLoopholeWithoutR2",
     2,
     2,
     "Si",
     kParallel,
     {{"ID", "9.300"}},
     true,
     false,
     {{kDesigned, "ID", "ID right", "right by the marking rule, but 3.9 % off 8.950 mA", ""},
      {kRelative, "ID", "ID wrong", "", "WithoutR2"},
      {kRelative, "IR", "IR right", "", ""}}},
    {"ReverseCurrentIgnored",
     3,
     3,
     "Si",
     kReverse,
     {{"VD", "10.000"}, {"VR", "0.000"}, {"ID", "0.000"}, {"IR", "0.000"}},
     true,
     false,
     {{kDesigned, "ID", "ID right", "right by the marking rule, but 100 % off 0.002 mA", ""},
      // Both give 0.000 exactly.
      {kRelative, "ID", "ID wrong", "", "ReverseCurrentForgotten,IdealInsteadOfComplete"},
      // 0.0004 V from 0: within half a unit of the third decimal.
      {kRelative, "VR", "VR right", "", ""}}},
    {"NonsenseCurrent",
     3,
     3,
     "Si",
     kReverse,
     {{"ID", "0.500"}},
     true,
     false,
     {{kDesigned, "ID", "ID right", "right by the marking rule, but 24900 % off 0.002 mA", ""},
      {kRelative, "ID", "ID wrong", "", ""}}},
    // PZ worked out from the R shown: 10 × (30 / 6.667 − 1) W = 34.998 W.
    {"RoundedRCarriedOn",
     4,
     2,
     "",
     kZener,
     {{"R", "6.667"}, {"PZ", "34.998"}},
     false,
     true,
     {{kDesigned, "PZ", "PZ wrong", "follows from your R = 6.667 Ω: right for that R", ""},
      {kDesigned, "R", "R right", "", ""},
      {kRelative, "PZ", "PZ right", "", ""}}},
    // 15 × (105 / 3.333 − 3) W = 427.547 W: seven figures right, but 0.047 W off.
    {"LargePowerFromRoundedR",
     4,
     2,
     "",
     kLargeZener,
     {{"R", "3.333"}, {"PZ", "427.547"}, {"IT2", "31.503"}, {"IZ2", "28.503"}},
     false,
     true,
     {{kDesigned, "IT2", "IT2 wrong", "follows from your R = 3.333 Ω: right for that R", ""},
      {kRelative, "PZ", "PZ right", "", ""}}},
    // R without IZ1: (20 − 10) / 1 = 10 Ω, and all that follows from it.
    {"WrongRCarriedOn",
     4,
     2,
     "",
     kZener,
     {{"R", "10"}, {"IT1", "1"}, {"IT2", "3"}, {"IZ2", "2"}, {"PZ", "20"}},
     false,
     false,
     {{kRelative, "IT1", "IT1 follows from your R", "follows from your R, so it counts as right",
       ""},
      // PZ from the IZ2 typed, itself from R.
      {kRelative, "PZ", "PZ follows from your IZ2", "follows from your IZ₂, so it counts as right",
       ""},
      {kRelative, "R", "R wrong", "", "IZ1ForgottenInR"},
      {kDesigned, "IT1", "IT1 wrong", "follows from your R = 10 Ω: right for that R", ""},
      {kDesigned, "R", "R wrong", "", "IZ1ForgottenInR"}}},
    // VD 0.6 V carried on: VR 9.4 V, ID = IR = 9.4 mA.
    {"WrongVDInCircuit1",
     1,
     2,
     "Si",
     kSeries,
     {{"VD", "0.6"}, {"VR", "9.4"}, {"ID", "9.4"}, {"IR", "9.4"}},
     false,
     false,
     {{kRelative, "VD", "VD wrong", "", ""},
      {kRelative, "VR", "VR follows from your VD", "follows from your VD, so it counts as right",
       ""},
      {kRelative, "ID", "ID follows from your VD", "follows from your VD, so it counts as right",
       ""},
      {kDesigned, "VR", "VR wrong", "follows from your VD = 0.6 V: right for that VD", ""}}},
    // VD 0.6 V: VR 9.4 V, IR 9.4 mA, ID 9.4 − 0.3 = 9.1 mA.
    {"WrongVDInCircuit2",
     2,
     2,
     "Si",
     kParallel,
     {{"VD", "0.6"}, {"VR", "9.4"}, {"ID", "9.1"}, {"IR", "9.4"}},
     false,
     false,
     {{kRelative, "ID", "ID follows from your VD", "follows from your VD, so it counts as right",
       ""},
      {kRelative, "IR", "IR follows from your VR", "follows from your VR, so it counts as right",
       ""}}},
    {"ExactTheveninValues",
     2,
     3,
     "Si",
     kThevenin,
     {{"VD", "2.029"}, {"VR", "4.971"}, {"ID", "88.569"}, {"IR", "115.616"}},
     false,
     true,
     {{kDesigned, "VD", "VD wrong",
       "these are the exact (Thevenin) values; the program's method is the two-pass "
       "approximation, which gives 1.979 V",
       ""},
      {kRelative, "ID", "ID right",
       "these are the exact (Thevenin) values; the program's method is the two-pass "
       "approximation, which gives 90.384 mA",
       ""}}},
    // An empty VD reads 0, the ideal model's value, but names no slip.
    {"EmptyBoxIsNoAnswer",
     1,
     2,
     "Si",
     kSeries,
     {{"VD", ""}},
     false,
     false,
     {{kDesigned, "VD", "VD wrong", "no answer", ""},
      {kRelative, "VD", "VD wrong", "no answer", ""}}},
    // 0.22 % from the ideal model's 10 V: an error of its own, no slip.
    {"NearASlipIsNoSlip",
     1,
     2,
     "Si",
     kSeries,
     {{"VR", "10.022"}},
     false,
     false,
     {{kDesigned, "VR", "VR wrong", "", ""}}},
    {"SignTurnedRound",
     5,
     2,
     "Si",
     {{&V::rVS, 500}, {&V::rPIV, 200}, {&V::rID, 3.5}},
     {{"VR", "-300"}},
     false,
     false,
     {{kDesigned, "VR", "VR wrong", "", "SignTurned"}}},
};

class HandAnswers : public testing::TestWithParam<HandRow> {};

TEST_P(HandAnswers, MarkedAndReviewedAsWorkedOut) {
    const HandRow& row = GetParam();
    const SolvedProblem p = Solved(row.circuit, row.model, row.diode, row.given);
    const std::vector<TypedAnswer> answers = Answers(p, row.typed);
    EXPECT_EQ(Marked(kDesigned, p, answers).right, row.rightByDesign);
    EXPECT_EQ(Marked(kRelative, p, answers).right, row.rightRelatively);
    for (const BoxSays& says : row.says) {
        SCOPED_TRACE(std::string(circuits::MarkingRuleCaption(says.rule)) + ", " +
                     std::string(says.quantity));
        const circuits::Marks marks = Marked(says.rule, p, answers);
        const auto reviews = circuits::ReviewAnswers(says.rule, Problem(p), answers, marks);
        bool found = false;
        for (std::size_t i = 0; i < reviews.size(); ++i) {
            if (reviews[i].entry.quantity != says.quantity) {
                continue;
            }
            found = true;
            EXPECT_EQ(circuits::MarkAccessibleName(marks.marks[i]), says.mark);
            EXPECT_EQ(reviews[i].right, marks.marks[i].right);
            std::vector<std::string> notes;
            for (const circuits::Tokens& note : circuits::ReviewNotes(reviews[i])) {
                notes.push_back(circuits::PlainText(note));
            }
            std::string all;
            for (const std::string& note : notes) {
                all += "\n  " + note;
            }
            if (says.note.empty()) {
                EXPECT_TRUE(notes.empty()) << all;
            } else {
                EXPECT_NE(std::find(notes.begin(), notes.end(), says.note), notes.end()) << all;
            }
            std::string slips;
            for (const circuits::SlipDiagnosis& slip : reviews[i].slips) {
                slips += (slips.empty() ? "" : ",") + std::string(slip.slip->name);
            }
            EXPECT_EQ(slips, says.slip);
        }
        EXPECT_TRUE(found);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, HandAnswers, testing::ValuesIn(kHandRows), RowName());

// A value marked right is never blamed on a slip, whatever rule: within 1 mA the ideal model's
// current is right by design, and then nothing names the ideal model.
TEST(SlipsAndMarks, ARightValueIsNeverBlamed) {
    // VS 10 V, R 10000 Ω: ID 0.93 mA practical, 1 mA ideal.
    const SolvedProblem p = Solved(1, 2, "Si", {{&V::rVS, 10}, {&V::rR1, 10000}});
    const std::vector<TypedAnswer> answers = Answers(p, {{"ID", "1.000"}, {"IR", "1.000"}});
    const circuits::Marks designed = Marked(kDesigned, p, answers);
    ASSERT_TRUE(designed.right);
    EXPECT_TRUE(circuits::DiagnoseSlips(kDesigned, Problem(p), answers, designed.marks).empty());
    const circuits::Marks relative = Marked(kRelative, p, answers);
    ASSERT_FALSE(relative.right);
    // ID is wrong and the ideal model's; IR follows from it and is right, so it is not blamed.
    EXPECT_EQ(relative.marks[3].followsFrom, "ID");
    const auto named = circuits::DiagnoseSlips(kRelative, Problem(p), answers, relative.marks);
    ASSERT_EQ(named.size(), 1U);
    EXPECT_EQ(named.front().entry.quantity, "ID");
    EXPECT_EQ(named.front().slip->name, "IdealInsteadOfPractical");
}

// Under the relative rule every value a hair beyond the edge is wrong, and within it right: the
// edge is 1 % of the value, or half a unit of the third decimal for small values.
TEST(RelativeRule, EdgeOfTheRule) {
    const circuits::SheetEntry volts = circuits::ResultSheet(1)[0];
    const circuits::SheetEntry milliamperes = circuits::ResultSheet(1)[2];
    struct Edge {
        const circuits::SheetEntry& entry;
        double result;  // record unit
        double edge;    // in the box's unit
    };
    for (const Edge& e : {Edge{volts, 10, 0.1}, Edge{volts, 0.02, 0.0005},
                          Edge{milliamperes, 0.0093, 0.093}, Edge{milliamperes, 0, 0.0005}}) {
        const double inBox = e.result * e.entry.scale;
        for (const double sign : {1.0, -1.0}) {
            EXPECT_TRUE(
                circuits::IsRightBy(kRelative, e.entry, e.result, inBox + sign * e.edge * 0.99))
                << e.result;
            EXPECT_FALSE(
                circuits::IsRightBy(kRelative, e.entry, e.result, inBox + sign * e.edge * 1.01))
                << e.result;
        }
    }
}

}  // namespace
