#include "circuits/marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>

#include "circuits/answers.h"
#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/tests/solved_problems.h"

namespace {

using circuits::ValueMark;
using V = circuits::TCircuitValues;

// The rule written out once more, in plain numbers: strictly within 0.001 in the record's unit,
// the currents of circuits 1 to 3 typed in mA.
bool RightByHand(double result, double typed, double scale) {
    return std::fabs(result - typed / scale) < 0.001;
}

// An answer for one box: right as shown, empty, just inside or just outside the tolerance, or
// far off; written as the user would type it.
std::string AnswerText(const circuits::SheetEntry& entry, const V& values,
                       std::mt19937_64& random) {
    const double shown = circuits::InBoxUnit(entry, values.*entry.field);
    const double unit = 0.001 * entry.scale;  // the tolerance in the box's unit
    switch (std::uniform_int_distribution<int>(0, 7)(random)) {
        case 0:
            return "";
        case 1:
            return circuits::ValueToText(shown + 0.9 * unit);
        case 2:
            return circuits::ValueToText(shown - 0.9 * unit);
        case 3:
            return circuits::ValueToText(shown + 1.1 * unit);
        case 4:
            return circuits::ValueToText(shown * 1.5 + 1);
        default:
            return circuits::ShownResult(entry, values);
    }
}

class MarksOfExercises : public testing::TestWithParam<CircuitModel> {};

// Over many generated exercises the verdict is right exactly when every mark is, and every mark
// is the rule applied to its own box.
TEST_P(MarksOfExercises, AgreeWithTheVerdict) {
    std::mt19937_64 random(GetParam().circuit * 10 + GetParam().model);
    int right = 0;
    int wrong = 0;
    for (const SolvedProblem& p :
         GeneratedExercises(GetParam().circuit, GetParam().model, 1000, 4242)) {
        FakeWindow window;
        for (const circuits::SheetEntry& entry : circuits::ResultSheet(p.circuit)) {
            window.texts[std::string(entry.box)] = AnswerText(entry, p.values, random);
        }
        const bool verdict = circuits::CheckAnswers(p.circuit, p.values, window);
        const std::vector<ValueMark> marks = circuits::MarkAnswers(p.circuit, p.values, window);
        ASSERT_EQ(marks.size(), circuits::ResultSheet(p.circuit).size());
        bool allRight = true;
        for (const ValueMark& mark : marks) {
            const double typed = circuits::TextToValue(window.texts[std::string(mark.entry.box)]);
            EXPECT_EQ(mark.typed, typed);
            EXPECT_EQ(mark.right, RightByHand(p.values.*mark.entry.field, typed, mark.entry.scale))
                << mark.entry.quantity << " typed " << window.texts[std::string(mark.entry.box)];
            allRight = allRight && mark.right;
        }
        ASSERT_EQ(verdict, allRight);
        (verdict ? right : wrong) += 1;
    }
    // Both verdicts occur often enough for the agreement to mean something.
    EXPECT_GT(right, 10);
    EXPECT_GT(wrong, 100);
}

INSTANTIATE_TEST_SUITE_P(Circuits, MarksOfExercises, testing::ValuesIn(kEveryCircuitAndModel),
                         RowName());

const FieldValues kForward = {{&V::rVS, 10}, {&V::rR1, 1000}};
const FieldValues kReverse = {{&V::rVS, 10}, {&V::rR1, 1000}};
const FieldValues kZener = {
    {&V::rVS1, 20}, {&V::rVS2, 40}, {&V::rVL, 10}, {&V::rIL, 1}, {&V::rIZ1, 0.5}};
const FieldValues kBreakdown = {{&V::rVS, 500}, {&V::rPIV, 200}, {&V::rID, 3.5}};

struct MarkCase {
    const char* name;
    int circuit;
    FieldValues given;
    std::map<std::string, std::string> answers;
    std::vector<std::string> accessibleNames;  // in ResultSheet order
};

class MarkOfValues : public testing::TestWithParam<MarkCase> {};

TEST_P(MarkOfValues, MarksEachBox) {
    const MarkCase& c = GetParam();
    const SolvedProblem p = Solved(c.circuit, 2, "Si", c.given);
    FakeWindow window;
    window.texts = c.answers;
    std::vector<std::string> names;
    bool allRight = true;
    for (const ValueMark& mark : circuits::MarkAnswers(p.circuit, p.values, window)) {
        names.push_back(circuits::MarkAccessibleName(mark));
        allRight = allRight && mark.right;
    }
    EXPECT_EQ(names, c.accessibleNames);
    EXPECT_EQ(circuits::CheckAnswers(p.circuit, p.values, window), allRight);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MarkOfValues,
    testing::Values(MarkCase{"ForwardWithinOneMilliampere",
                             1,
                             kForward,
                             {{"edVD", "0.7"}, {"edVR", "9.3"}, {"edID", "8.5"}, {"edIR", "9.3"}},
                             {"VD right", "VR right", "ID right", "IR right"}},
                    MarkCase{"ForwardCurrentOff",
                             1,
                             kForward,
                             {{"edVD", "0.7"}, {"edVR", "9.3"}, {"edID", "9.3"}, {"edIR", "11"}},
                             {"VD right", "VR right", "ID right", "IR wrong"}},
                    // Every box is marked, also those after the first wrong one.
                    MarkCase{
                        "ForwardFirstWrongThenRight",
                        1,
                        kForward,
                        {{"edVD", "0.3"}, {"edVR", "9.3"}, {"edID", "0.0093"}, {"edIR", "9.3"}},
                        {"VD wrong", "VR right", "ID wrong", "IR right"}},
                    MarkCase{"ReverseEmptyBoxesAreZero",
                             3,
                             kReverse,
                             {{"edVD", "10"}},
                             {"VD right", "VR right", "ID right", "IR right"}},
                    MarkCase{"ReverseExactlyToleranceOff",
                             3,
                             kReverse,
                             {{"edVD", "10"}, {"edVR", "0.001"}},
                             {"VD right", "VR wrong", "ID right", "IR right"}},
                    MarkCase{"ZenerTotalCurrentInDiodeBox",
                             4,
                             kZener,
                             {{"edR1", "6.667"},
                              {"edPZ", "35"},
                              {"edITVS1", "1.5"},
                              {"edID", "4.5"},
                              {"edIR", "3.5"}},
                             {"R right", "PZ right", "IT1 right", "IZ2 wrong", "IT2 wrong"}},
                    MarkCase{"BreakdownIgnoresGivenCurrentBox",
                             5,
                             kBreakdown,
                             {{"edR1", "85.714"}, {"edVD", "200"}, {"edVR", "299"}, {"edID", "x"}},
                             {"VD right", "VR wrong", "R right"}}),
    RowName());

// A text that is no number stops the marks as it stops the check, even after a wrong answer;
// "nan" is no number to the conversion either.
TEST(MarkAnswers, RaiseTheConversionErrorOfTheCheck) {
    const SolvedProblem p = Solved(1, 2, "Si", kForward);
    for (const char* text : {"1 000", "nan", "Nan", "inf", "x"}) {
        FakeWindow window{{"edVD", "-12345"}, {"edIR", text}};
        EXPECT_THROW(circuits::CheckAnswers(p.circuit, p.values, window),
                     circuits::ConversionError);
        EXPECT_THROW(circuits::MarkAnswers(p.circuit, p.values, window), circuits::ConversionError)
            << text;
    }
}

// A comparison that faults after the first wrong one is one the check never makes: the marks
// must not fault there, and mark it wrong.
TEST(MarkAnswers, DoNotFaultWhereTheCheckStoppedBefore) {
    SolvedProblem p = Solved(1, 2, "Si", kForward);
    p.values.rID = 1.7e308;  // the difference of ID overflows
    FakeWindow window{{"edVD", "0.3"}, {"edVR", "9.3"}, {"edID", "-1.7e308"}, {"edIR", "9.3"}};
    EXPECT_FALSE(circuits::CheckAnswers(p.circuit, p.values, window));
    std::vector<ValueMark> marks;
    ASSERT_NO_THROW(marks = circuits::MarkAnswers(p.circuit, p.values, window));
    EXPECT_FALSE(marks[0].right);
    EXPECT_FALSE(marks[2].right);
    EXPECT_TRUE(marks[3].right);

    p.values.rID = std::numeric_limits<double>::quiet_NaN();  // no number at all
    EXPECT_FALSE(circuits::CheckAnswers(p.circuit, p.values, window));
    ASSERT_NO_THROW(marks = circuits::MarkAnswers(p.circuit, p.values, window));
    EXPECT_FALSE(marks[2].right);
}

// Where the check itself faults, before any wrong answer, the marks fault alike.
TEST(MarkAnswers, FaultWhereTheCheckFaults) {
    SolvedProblem p = Solved(5, 2, "Si", kBreakdown);
    p.values.rR1 = std::numeric_limits<double>::quiet_NaN();  // compared first in circuit 5
    FakeWindow window{{"edR1", "85.714"}, {"edVD", "1"}, {"edVR", "300"}};
    EXPECT_THROW(circuits::CheckAnswers(p.circuit, p.values, window), circuits::ArithmeticError);
    EXPECT_THROW(circuits::MarkAnswers(p.circuit, p.values, window), circuits::ArithmeticError);
}

TEST(MarkAnswers, ReadTheBoxesTheCheckReads) {
    const SolvedProblem p = Solved(4, 2, "", kZener);
    FakeWindow marked;
    FakeWindow checked;
    circuits::MarkAnswers(p.circuit, p.values, marked);
    circuits::CheckAnswers(p.circuit, p.values, checked);
    EXPECT_EQ(marked.reads, checked.reads);
}

// One mark control for each box compared in some circuit, named after the box.
TEST(MarkControlName, NamesOneControlPerComparedBox) {
    std::set<std::string> names;
    for (int circuit = 1; circuit <= circuits::kCircuitCount; ++circuit) {
        for (const circuits::SheetEntry& entry : circuits::ResultSheet(circuit)) {
            names.insert(circuits::MarkControlName(entry));
        }
    }
    const std::set<std::string> expected = {"imMarkVD", "imMarkVR", "imMarkID",   "imMarkIR",
                                            "imMarkR1", "imMarkPZ", "imMarkITVS1"};
    EXPECT_EQ(names, expected);
}

}  // namespace
