#include "circuits/solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/result_sheet.h"
#include "circuits/tests/solved_problems.h"
#include "circuits/thevenin.h"

namespace {

using circuits::NoteKind;
using circuits::Solution;
using circuits::SolutionStep;
using circuits::TokenKind;
using V = circuits::TCircuitValues;

Solution SolutionOf(const SolvedProblem& p) {
    return circuits::BuildSolution(p.circuit, p.model, p.diode, p.values);
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof(double)) == 0;
}

// The last step of every result is marked shown, gives the text of the result's box and holds
// the solver's value to the bit: the steps are the solver's own operations.
void ExpectShownStepsAreTheResults(const SolvedProblem& p, const Solution& solution) {
    for (const circuits::SheetEntry& entry : circuits::ResultSheet(p.circuit)) {
        SCOPED_TRACE(std::string(entry.quantity));
        const SolutionStep* last = nullptr;
        int shown = 0;
        for (const SolutionStep& step : solution.steps) {
            if (step.quantity == entry.quantity) {
                last = &step;
            }
            shown += step.shown && step.quantity == entry.quantity ? 1 : 0;
        }
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(last->shown);
        EXPECT_EQ(last->result, circuits::ShownResult(entry, p.values));
        EXPECT_EQ(last->unit, entry.unit);
        EXPECT_TRUE(SameBits(last->value, p.values.*entry.field))
            << last->value << " against " << p.values.*entry.field;
    }
}

// What each symbol stands for where a step uses it: the given values as the record holds them
// (the reverse current in µA), the forward voltage, then each quantity as its latest step found.
std::map<std::string, double> GivenSymbols(const SolvedProblem& p) {
    std::map<std::string, double> known;
    for (const circuits::SheetEntry& entry : circuits::GivenSheet(p.circuit, p.model)) {
        known[std::string(entry.quantity)] = p.values.*entry.field;
    }
    known["VF"] = circuits::ForwardVoltage(p.model, p.diode);
    return known;
}

// The numbers put into each formula are, symbol for symbol, the values those symbols hold, each
// written by ValueToText; the method's own numbers stand in both forms alike.
void ExpectNumbersPutInAreTheRecords(const std::vector<SolutionStep>& steps,
                                     std::map<std::string, double> known) {
    for (const SolutionStep& step : steps) {
        SCOPED_TRACE(step.quantity + " = " + circuits::PlainText(step.formula));
        std::vector<circuits::Token> terms;
        for (const circuits::Token& token : step.formula) {
            if (token.kind == TokenKind::Symbol || token.kind == TokenKind::Number) {
                terms.push_back(token);
            }
        }
        std::vector<circuits::Token> numbers;
        for (const circuits::Token& token : step.substituted) {
            EXPECT_NE(token.kind, TokenKind::Symbol);
            if (token.kind == TokenKind::Number) {
                numbers.push_back(token);
            }
        }
        ASSERT_EQ(terms.size(), numbers.size());
        for (std::size_t i = 0; i < terms.size(); ++i) {
            EXPECT_EQ(numbers[i].text, circuits::ValueToText(numbers[i].value));
            if (terms[i].kind == TokenKind::Number) {
                EXPECT_EQ(numbers[i].text, terms[i].text);
                continue;
            }
            const std::string name = circuits::PlainText(terms[i]);
            ASSERT_TRUE(known.contains(name)) << name << " used before it is known";
            EXPECT_TRUE(SameBits(numbers[i].value, known[name])) << name;
        }
        known[step.quantity] = step.value;
    }
}

void ExpectGivenValuesAreTheRecords(const SolvedProblem& p, const Solution& solution) {
    std::vector<std::string> expected;
    for (const circuits::SheetEntry& entry : circuits::GivenSheet(p.circuit, p.model)) {
        expected.emplace_back(entry.quantity);
    }
    if (p.circuit <= 2) {
        expected.emplace_back("VF");
    }
    std::vector<std::string> listed;
    const auto known = GivenSymbols(p);
    for (const circuits::GivenValue& given : solution.given) {
        listed.push_back(given.quantity);
        EXPECT_EQ(given.text, circuits::ValueToText(known.at(given.quantity)));
        EXPECT_EQ(circuits::PlainText(given.symbol), given.quantity);
        EXPECT_FALSE(given.what.empty()) << given.quantity;
    }
    EXPECT_EQ(listed, expected);
}

void ExpectTheMethod(const SolvedProblem& p) {
    const Solution solution = SolutionOf(p);
    ExpectShownStepsAreTheResults(p, solution);
    ExpectNumbersPutInAreTheRecords(solution.steps, GivenSymbols(p));
    ExpectGivenValuesAreTheRecords(p, solution);
}

struct SolutionCase {
    const char* name;
    int circuit;
    int model;
    const char* diode;
    FieldValues given;
    std::vector<NoteKind> notes;
};

const SolutionCase kSolutionCases[] = {
    {"Circuit1Ideal", 1, 1, "Si", {{&V::rVS, 10}, {&V::rR1, 1000}}, {}},
    {"Circuit1IdealBelowSiliconVF", 1, 1, "Si", {{&V::rVS, 0.5}, {&V::rR1, 1000}}, {}},
    {"Circuit1Practical", 1, 2, "Si", {{&V::rVS, 5}, {&V::rR1, 1000}}, {}},
    {"Circuit1PracticalBelowVF",
     1,
     2,
     "Ge",
     {{&V::rVS, 0.2}, {&V::rR1, 100}},
     {NoteKind::DiodeWouldBeOff}},
    {"Circuit1Complete", 1, 3, "Si", {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rRDyn, 10}}, {}},
    {"Circuit1CompleteBelowVF",
     1,
     3,
     "Si",
     {{&V::rVS, 0.5}, {&V::rR1, 1000}, {&V::rRDyn, 10}},
     {NoteKind::DiodeWouldBeOff}},
    {"Circuit2Ideal", 2, 1, "Ge", {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rR2, 1000}}, {}},
    {"Circuit2Practical", 2, 2, "Si", {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rR2, 1000}}, {}},
    {"Circuit2PracticalTheveninBelowVF",
     2,
     2,
     "Si",
     {{&V::rVS, 1}, {&V::rR1, 1000}, {&V::rR2, 1000}},
     {NoteKind::DiodeWouldBeOff}},
    {"Circuit2Complete",
     2,
     3,
     "Si",
     {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rR2, 1000}, {&V::rRDyn, 10}},
     {NoteKind::ExactSolution}},
    {"Circuit2CompleteLowResistances",
     2,
     3,
     "Si",
     {{&V::rVS, 7}, {&V::rR1, 43}, {&V::rR2, 75}, {&V::rRDyn, 15}},
     {NoteKind::ExactSolution}},
    {"Circuit2CompleteTheveninBelowVF",
     2,
     3,
     "Ge",
     {{&V::rVS, 0.5}, {&V::rR1, 1000}, {&V::rR2, 1000}, {&V::rRDyn, 10}},
     {NoteKind::ExactSolution, NoteKind::DiodeWouldBeOff}},
    {"Circuit3Ideal", 3, 1, "Si", {{&V::rVS, 10}, {&V::rR1, 1000}}, {}},
    {"Circuit3Practical", 3, 2, "Ge", {{&V::rVS, 10}, {&V::rR1, 1000}}, {}},
    {"Circuit3Complete", 3, 3, "Si", {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rIRev, 1.5}}, {}},
    {"Circuit3CompleteNegativeVD", 3, 3, "Si", {{&V::rVS, 1}, {&V::rR1, 1e6}, {&V::rIRev, 2}}, {}},
    {"Circuit4",
     4,
     2,
     "",
     {{&V::rVS1, 20}, {&V::rVS2, 40}, {&V::rVL, 10}, {&V::rIL, 1}, {&V::rIZ1, 0.5}},
     {}},
    {"Circuit5",
     5,
     2,
     "Si",
     {{&V::rVS, 500}, {&V::rPIV, 200}, {&V::rID, 3.5}},
     {NoteKind::Breakdown}},
};

SolvedProblem SolvedCase(const SolutionCase& c) {
    return Solved(c.circuit, c.model, c.diode, c.given);
}

class SolutionOfValues : public testing::TestWithParam<SolutionCase> {
  protected:
    SolvedProblem Problem() const { return SolvedCase(GetParam()); }
};

TEST_P(SolutionOfValues, FollowsTheSolverWithTheRecordsNumbers) {
    ExpectTheMethod(Problem());
}

TEST_P(SolutionOfValues, HasTheNotesOfItsCase) {
    const Solution solution = SolutionOf(Problem());
    std::vector<NoteKind> kinds;
    for (const circuits::SolutionNote& note : solution.notes) {
        kinds.push_back(note.kind);
        EXPECT_FALSE(note.text.empty());
        for (const SolutionStep& step : note.steps) {
            EXPECT_FALSE(step.shown) << step.quantity;
        }
    }
    EXPECT_EQ(kinds, GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolutionOfValues, testing::ValuesIn(kSolutionCases), RowName());

class SolutionOfExercises : public testing::TestWithParam<CircuitModel> {};

TEST_P(SolutionOfExercises, FollowsTheSolverWithTheRecordsNumbers) {
    for (const SolvedProblem& p :
         GeneratedExercises(GetParam().circuit, GetParam().model, 300, 20261222)) {
        ExpectTheMethod(p);
        if (HasFailure()) {
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, SolutionOfExercises, testing::ValuesIn(kEveryCircuitAndModel),
                         RowName());

// One line as a window would set it: what is found, its formula, the numbers, the result.
std::string StepLine(const SolutionStep& step) {
    return circuits::PlainText(
        circuits::Joined({{step.symbol},
                          {circuits::OperatorToken(circuits::kEquals)},
                          step.formula,
                          {circuits::OperatorToken(circuits::kEquals)},
                          step.substituted,
                          {circuits::OperatorToken(circuits::kEquals)},
                          {circuits::NumberToken(step.result, step.value, step.unit)}}));
}

struct LineCase {
    const char* name;
    SolutionCase problem;
    std::size_t step;
    const char* line;
};

const LineCase kLineCases[] = {
    {"ForwardVoltageIsVD", kSolutionCases[2], 0, "VD = VF = 0.7 V = 0.700 V"},
    {"DiodeCurrentInMilliamperes", kSolutionCases[2], 1,
     "ID = (VS − VD) / R = (5 V − 0.7 V) / 1000 Ω = 4.300 mA"},
    {"CurrentPutInInAmperes", kSolutionCases[2], 3, "VR = IR × R = 0.0043 A × 1000 Ω = 4.300 V"},
    {"NegativeCurrentInParentheses", kSolutionCases[3], 3,
     "VR = IR × R = (-0.001 A) × 100 Ω = -0.100 V"},
    {"CompleteModelSum", kSolutionCases[4], 0,
     "ID = (VS − VF) / (R + RDyn) = (10 V − 0.7 V) / (1000 Ω + 10 Ω) = 9.208 mA"},
    {"TwoPassFirstEstimate", kSolutionCases[9], 0,
     "Rt = R2 × RDyn / (R2 + RDyn) + R1 = 1000 Ω × 10 Ω / (1000 Ω + 10 Ω) + 1000 Ω = 1009.901 Ω"},
    {"TwoPassFinalDiodeVoltage", kSolutionCases[9], 5,
     "VD = ID × RDyn + VF = 0.00841764705882353 A × 10 Ω + 0.7 V = 0.784 V"},
    {"ReverseModelZero", kSolutionCases[12], 0, "ID = 0 = 0 = 0.000 mA"},
    {"ReverseCurrentTypedInMicroamperes", kSolutionCases[15], 0, "ID = IRev = 2 µA = 0.002 mA"},
    {"ReverseVoltageNegative", kSolutionCases[15], 3, "VD = VS − VR = 1 V − 2 V = -1.000 V"},
    {"ZenerTotalCurrentAtVS2", kSolutionCases[16], 2,
     "IT2 = (VS2 − VL) / R = (40 V − 10 V) / 6.66666666666667 Ω = 4.500 A"},
    {"BreakdownResistance", kSolutionCases[17], 2, "R = VR / IMax = 300 V / 3.5 A = 85.714 Ω"},
};

class SolutionLine : public testing::TestWithParam<LineCase> {};

TEST_P(SolutionLine, ReadsAsATeacherWritesIt) {
    const LineCase& c = GetParam();
    const Solution solution = SolutionOf(SolvedCase(c.problem));
    ASSERT_LT(c.step, solution.steps.size());
    EXPECT_EQ(StepLine(solution.steps[c.step]), c.line);
}

INSTANTIATE_TEST_SUITE_P(Steps, SolutionLine, testing::ValuesIn(kLineCases), RowName());

// The user's decimal separator, in the numbers put in as in the results.
TEST(SolutionLine, UsesTheDecimalSeparator) {
    const circuits::Separators before = circuits::CurrentSeparators();
    circuits::SetSeparators({",", "."});
    const Solution solution = SolutionOf(SolvedCase(kSolutionCases[2]));
    circuits::SetSeparators(before);
    ASSERT_GE(solution.steps.size(), 2u);
    EXPECT_EQ(StepLine(solution.steps[1]),
              "ID = (VS − VD) / R = (5 V − 0,7 V) / 1000 Ω = 4,300 mA");
    EXPECT_EQ(solution.given.back().text, "0,7");
}

struct NoteCase {
    const char* name;
    SolutionCase problem;
    NoteKind kind;
    const char* text;
};

const NoteCase kNoteCases[] = {
    {"SourceBelowVF", kSolutionCases[3], NoteKind::DiodeWouldBeOff,
     "VS = 0.2 V is below VF = 0.3 V: a real diode would be off, with ID = 0 and VD = VS. The "
     "model's formula gives the negative current ID = -1.000 mA shown above."},
    {"TheveninBelowVF", kSolutionCases[8], NoteKind::DiodeWouldBeOff,
     "VTh = 0.5 V is below VF = 0.7 V: a real diode would be off, with ID = 0 and VD = VTh. The "
     "model's formula gives the negative current ID = -0.400 mA shown above."},
    {"Breakdown", kSolutionCases[17], NoteKind::Breakdown,
     "The diode is taken to conduct in breakdown, at VD = PIV = 200 V: R is the least resistance "
     "that keeps the current at IMax = 3.5 A or below."},
};

class SolutionNoteText : public testing::TestWithParam<NoteCase> {};

TEST_P(SolutionNoteText, SaysWhatHolds) {
    const NoteCase& c = GetParam();
    const Solution solution = SolutionOf(SolvedCase(c.problem));
    ASSERT_FALSE(solution.notes.empty());
    EXPECT_EQ(solution.notes.back().kind, c.kind);
    EXPECT_EQ(circuits::PlainText(solution.notes.back().text), c.text);
}

INSTANTIATE_TEST_SUITE_P(Notes, SolutionNoteText, testing::ValuesIn(kNoteCases), RowName());

void ExpectRelativelyNear(double actual, double expected, const char* what) {
    EXPECT_LE(std::fabs(actual - expected), 1e-12 * std::fabs(expected))
        << what << ": " << actual << " against " << expected;
}

// The exact solution of the note is the one of the Thevenin equivalent, and its deviations
// compare the box's own value with it.
void ExpectExactNote(const SolvedProblem& p) {
    const Solution solution = SolutionOf(p);
    ASSERT_FALSE(solution.notes.empty());
    const circuits::SolutionNote& note = solution.notes.front();
    ASSERT_EQ(note.kind, NoteKind::ExactSolution);
    const double VF = circuits::ForwardVoltage(p.model, p.diode);
    const auto exact =
        circuits::SolveCircuit2Exact(p.values.rVS, p.values.rR1, p.values.rR2, VF, p.values.rRDyn);
    const std::map<std::string, double> expected = {{"VTh", exact.VTh}, {"RTh", exact.RTh},
                                                    {"ID", exact.ID},   {"VD", exact.VD},
                                                    {"VR", exact.VR},   {"IR", exact.IR}};
    ASSERT_EQ(note.steps.size(), expected.size());
    for (const SolutionStep& step : note.steps) {
        ExpectRelativelyNear(step.value, expected.at(step.quantity), step.quantity.c_str());
    }
    std::map<std::string, double> known = GivenSymbols(p);
    ExpectNumbersPutInAreTheRecords(note.steps, known);

    ASSERT_EQ(note.deviations.size(), 4u);
    double largest = 0;
    for (const circuits::Deviation& d : note.deviations) {
        SCOPED_TRACE(d.quantity);
        const circuits::SheetEntry* entry = nullptr;
        for (const circuits::SheetEntry& e : circuits::ResultSheet(2)) {
            entry = e.quantity == d.quantity ? &e : entry;
        }
        ASSERT_NE(entry, nullptr);
        ExpectRelativelyNear(d.exactValue, expected.at(d.quantity), "exact");
        EXPECT_TRUE(SameBits(d.twoPassValue, p.values.*entry->field));
        EXPECT_EQ(d.twoPass, circuits::ShownResult(*entry, p.values));
        EXPECT_EQ(d.exact, circuits::ResultToText(circuits::InBoxUnit(*entry, d.exactValue)));
        const double relative = std::fabs(d.twoPassValue - d.exactValue) / std::fabs(d.exactValue);
        EXPECT_NEAR(circuits::ParseNumber(d.percent), 100 * relative, 0.0005 + 1e-9);
        largest = std::max(largest, relative);
    }
    ASSERT_FALSE(note.summary.empty());
    bool summaryHasLargest = false;
    for (const circuits::Token& token : note.summary) {
        summaryHasLargest =
            summaryHasLargest || (token.kind == TokenKind::Number && token.unit == "%" &&
                                  token.text == circuits::ResultToText(100 * largest));
    }
    EXPECT_TRUE(summaryHasLargest) << circuits::PlainText(note.summary);
}

TEST(ExactSolutionNote, AgreesWithTheTheveninSolution) {
    for (const SolutionCase& c : kSolutionCases) {
        if (c.circuit == 2 && c.model == 3) {
            SCOPED_TRACE(c.name);
            ExpectExactNote(SolvedCase(c));
        }
    }
    for (const SolvedProblem& p : GeneratedExercises(2, 3, 300, 7)) {
        ExpectExactNote(p);
        if (HasFailure()) {
            break;
        }
    }
}

// Low resistances put the two passes furthest apart: the note says so in numbers.
TEST(ExactSolutionNote, ShowsHowFarApartTheTwoAre) {
    const Solution solution = SolutionOf(SolvedCase(kSolutionCases[10]));
    const circuits::Deviation& vd = solution.notes.front().deviations.front();
    EXPECT_EQ(vd.quantity, "VD");
    EXPECT_EQ(vd.twoPass, "1.979");
    EXPECT_EQ(vd.exact, "2.029");
    EXPECT_EQ(vd.difference, "0.050");
    EXPECT_EQ(vd.unit, "V");
}

// Values of extreme magnitude that the solver still handles: the exact solution overflows, so
// its note is left out and the solution stands without it.
TEST(ExactSolutionNote, IsLeftOutWhereItsNumbersOverflow) {
    const SolvedProblem p =
        Solved(2, 3, "Si", {{&V::rVS, 1e300}, {&V::rR1, 1}, {&V::rR2, 1e10}, {&V::rRDyn, 1}});
    Solution solution;
    ASSERT_NO_THROW(solution = SolutionOf(p));
    EXPECT_TRUE(solution.notes.empty());
    ExpectShownStepsAreTheResults(p, solution);
}

// The method's own faults stay faults, as they are in the solver.
TEST(Solution, FaultsWhereTheSolverFaults) {
    V values;
    values.rVS = 500;
    values.rPIV = 200;
    EXPECT_THROW(circuits::BuildSolution(5, 2, "Si", values), circuits::ArithmeticError);
}

TEST(Solution, OfNoCircuitIsEmpty) {
    for (int circuit : {0, 6, -1}) {
        const Solution solution = circuits::BuildSolution(circuit, 2, "Si", V{});
        EXPECT_TRUE(solution.steps.empty());
        EXPECT_TRUE(solution.given.empty());
        EXPECT_TRUE(solution.notes.empty());
    }
}

}  // namespace
