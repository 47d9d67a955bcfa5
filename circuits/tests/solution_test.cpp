/*
 * Checks the worked solutions that BuildSolution writes for the five circuits against the solver's
 * record, an independent Thevenin solution and formulas worked out in the test itself. SolvedCase
 * turns a row of given values into a solved record, SolutionOf builds the solution from it, and
 * the Expect helpers then compare steps, given values, notes and wording. The parameterised suites
 * run the same helpers over the hand-picked rows of kSolutionCases and over generated exercises.
 * The line and note tables copy rows of kSolutionCases by position, so its order is shared by
 * everything below it.
 */
#include "circuits/solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "circuits/arithmetic.h"
#include "circuits/number_text.h"
#include "circuits/quantity_captions.h"
#include "circuits/result_sheet.h"
#include "circuits/tests/solved_problems.h"
#include "circuits/tests/thevenin_oracle.h"

namespace {

using circuits::NoteKind;
using circuits::Solution;
using circuits::SolutionStep;
using circuits::TokenKind;
using V = circuits::TCircuitValues;

// The record passed in already holds the solver's results beside the given values, so the solution
// and the expectations start from the same numbers.
Solution SolutionOf(const SolvedProblem& p) {
    return circuits::BuildSolution(p.circuit, p.model, p.diode, p.values);
}

// Stricter than ==: it tells 0.0 from -0.0 and accepts a NaN only with the same bits. A tolerance
// would let through a step that computes the same value by another order of operations.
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
        // Steps are scanned in order, so last ends at the latest step for the quantity. A method
        // may find a quantity more than once, as an estimate and then for good.
        for (const SolutionStep& step : solution.steps) {
            if (step.quantity == entry.quantity) {
                last = &step;
            }
            // The whole conjunction is the condition of ?:, so a step counts only if it is both
            // marked shown and for this quantity.
            shown += step.shown && step.quantity == entry.quantity ? 1 : 0;
        }
        // The lines below dereference last. A failed ASSERT leaves only this helper, and the
        // caller goes on with its next check.
        ASSERT_NE(last, nullptr);
        // Together with the next check this means that an earlier estimate of the same quantity
        // must not be marked.
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(last->shown);
        EXPECT_EQ(last->shownResult, circuits::ShownResult(entry, p.values));
        EXPECT_EQ(last->shownUnit, entry.unit);
        EXPECT_TRUE(SameBits(last->value, p.values.*entry.field))
            << last->value << " against " << p.values.*entry.field;
    }
}

// The symbol a quantity is written with, as the window's caption ends with it.
std::string SymbolText(int circuit, const std::string& quantity) {
    // Formula tokens are looked up by their plain text, so the keys of the symbol map must go
    // through the same conversion.
    return circuits::PlainText(circuits::SymbolToken(circuits::QuantitySymbol(circuit, quantity)));
}

// What each symbol stands for where a step uses it: the given values (the reverse current in
// amperes, as it is computed on), the forward voltage, then each quantity as its latest step found.
std::map<std::string, double> GivenSymbols(const SolvedProblem& p) {
    std::map<std::string, double> known;
    for (const circuits::SheetEntry& entry : circuits::GivenSheet(p.circuit, p.model)) {
        // The record holds IRev in microamperes: 1.5 becomes 1.5e-6 A. Keep it a multiplication by
        // 0.000001, since dividing by 1e6 can differ in the last bit and these values are compared
        // bit for bit.
        known[SymbolText(p.circuit, std::string(entry.quantity))] =
            entry.quantity == "IRev" ? p.values.rIRev * 0.000001 : p.values.*entry.field;
    }
    // Entered for every circuit, though only circuits 1 and 2 list VF among their given values; an
    // entry that no formula uses does no harm.
    known["VF"] = circuits::ForwardVoltage(p.model, p.diode);
    return known;
}

// The value a number text with a prefixed unit stands for, in the unit without prefix.
double ValueOf(const std::string& number, const std::string& unit) {
    const std::map<std::string, double> prefixes = {{"p", 1e-12}, {"n", 1e-9}, {"µ", 1e-6},
                                                    {"m", 1e-3},  {"k", 1e3},  {"M", 1e6},
                                                    {"G", 1e9},   {"T", 1e12}};
    double factor = 1;
    for (const auto& [prefix, power] : prefixes) {
        // The unit must be longer than the prefix, so a bare one-letter unit is never taken for a
        // prefix. Sizes are in bytes, which also suits the multi-byte µ. For 4.3 and "mA" the
        // factor is 1e-3 and the value 0.0043.
        const bool prefixed = unit.size() > prefix.size() && unit.starts_with(prefix);
        factor = prefixed ? power : factor;
    }
    return circuits::ParseNumber(number) * factor;
}

// Written to four significant figures: within half a unit of the fourth figure.
void ExpectFourFiguresOf(const circuits::Token& number, double value) {
    // Half a unit of the fourth figure is 5e-4 of the value at 1.000 but only 5e-5 near 9.999, so
    // the bound is exact at the low end of a decade and looser above. For a value of 0 the
    // tolerance is 0 and the text must read as exactly zero.
    EXPECT_NEAR(ValueOf(number.text, number.unit), value, std::fabs(value) * 5e-4)
        << number.text << " " << number.unit;
}

// The numbers put into each formula are, symbol for symbol, the values those symbols hold, each
// written by ValueToText; the method's own numbers stand in both forms alike.
void ExpectNumbersPutInAreTheRecords(const std::vector<SolutionStep>& steps,
                                     std::map<std::string, double> known) {
    // The map was passed by value: it grows with each step here while the caller's copy stays as
    // it was.
    for (const SolutionStep& step : steps) {
        SCOPED_TRACE(step.quantity + " = " + circuits::PlainText(step.formula));
        std::vector<circuits::Token> terms;
        for (const circuits::Token& token : step.formula) {
            // Operators and parentheses are dropped from both forms, so that entry i of the
            // formula lines up with entry i of the numbers put in.
            if (token.kind == TokenKind::Symbol || token.kind == TokenKind::Number) {
                terms.push_back(token);
            }
        }
        std::vector<circuits::Token> numbers;
        for (const circuits::Token& token : step.substituted) {
            // Once the numbers are in, no symbol may be left over.
            EXPECT_NE(token.kind, TokenKind::Symbol);
            if (token.kind == TokenKind::Number) {
                numbers.push_back(token);
            }
        }
        // A single symbol puts nothing in: its value is the step's own.
        if (terms.size() == 1 && numbers.empty() && terms.front().kind == TokenKind::Symbol) {
            // This is a line such as VD = VF = 0.7 V: nothing is computed, so the step must carry
            // the symbol's value unchanged to the last bit.
            const std::string name = circuits::PlainText(terms.front());
            ASSERT_TRUE(known.contains(name)) << name << " used before it is known";
            EXPECT_TRUE(SameBits(step.value, known[name])) << name;
        } else {
            // Guards the indexing of terms below, which runs over the length of numbers. Two empty
            // lists pass and leave the loop nothing to do.
            ASSERT_EQ(terms.size(), numbers.size());
        }
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const std::string name = circuits::PlainText(terms[i]);
            ASSERT_TRUE(known.contains(name)) << name << " used before it is known";
            // The token's full value is compared by bits and its rounded text separately, so a
            // step that computes on with rounded figures fails even when it reads correctly.
            EXPECT_TRUE(SameBits(numbers[i].value, known[name])) << name;
            ExpectFourFiguresOf(numbers[i], known[name]);
        }
        EXPECT_NEAR(ValueOf(step.result, step.unit), step.value, std::fabs(step.value) * 5e-4)
            << step.result << " " << step.unit;
        // Recorded only after the step's own checks, so a formula can use only what was given or
        // found earlier. A quantity found again overwrites its estimate, and later steps must use
        // the newer value.
        known[circuits::PlainText(step.symbol)] = step.value;
    }
}

void ExpectGivenValuesAreTheRecords(const SolvedProblem& p, const Solution& solution) {
    std::vector<std::string> expected;
    for (const circuits::SheetEntry& entry : circuits::GivenSheet(p.circuit, p.model)) {
        expected.emplace_back(entry.quantity);
    }
    // The forward voltage comes from the choice of diode and not from the given sheet; circuits 1
    // and 2 must list it, after the sheet's entries.
    if (p.circuit <= 2) {
        expected.emplace_back("VF");
    }
    std::vector<std::string> listed;
    const auto known = GivenSymbols(p);
    for (const circuits::GivenValue& given : solution.given) {
        listed.push_back(given.quantity);
        const std::string symbol = SymbolText(p.circuit, given.quantity);
        // A given value whose symbol is not in the map makes at() throw, which ends the test as a
        // failure.
        EXPECT_NEAR(ValueOf(given.text, given.unit), known.at(symbol),
                    std::fabs(known.at(symbol)) * 5e-4)
            << given.quantity;
        EXPECT_EQ(circuits::PlainText(given.symbol), symbol);
        EXPECT_FALSE(given.what.empty()) << given.quantity;
    }
    // Comparing whole lists catches a missing, repeated or misplaced entry at once.
    EXPECT_EQ(listed, expected);
}

// Covers the main steps only. Steps inside notes are outside this check; ExpectExactNote does the
// same for those of the exact solution.
void ExpectTheMethod(const SolvedProblem& p) {
    const Solution solution = SolutionOf(p);
    ExpectShownStepsAreTheResults(p, solution);
    ExpectNumbersPutInAreTheRecords(solution.steps, GivenSymbols(p));
    ExpectGivenValuesAreTheRecords(p, solution);
}

// One problem as a student would enter it, with the notes its solution must carry.
struct SolutionCase {
    const char* name;
    int circuit;
    int model;
    const char* diode;
    // Pairs of record field and value, in the record's own units: rIRev is in microamperes,
    // voltages are in volts and resistances in ohms.
    FieldValues given;
    // The kinds in the order they must appear, compared as a whole; an empty list means that the
    // solution has no notes.
    std::vector<NoteKind> notes;
};

// Later tables and tests pick rows by index, for example [9] for Circuit2Complete and [15] for the
// negative VD, so new rows belong at the end. The rows pair both sides of each decision: in
// circuit 1, 0.5 V conducts with the ideal model, where VF is 0, but not with the complete one for
// silicon, where VF is 0.7 V.
const SolutionCase kSolutionCases[] = {
    {"Circuit1Ideal", 1, 1, "Si", {{&V::rVS, 10}, {&V::rR1, 1000}}, {NoteKind::DiodeConducts}},
    {"Circuit1IdealBelowSiliconVF",
     1,
     1,
     "Si",
     {{&V::rVS, 0.5}, {&V::rR1, 1000}},
     {NoteKind::DiodeConducts}},
    {"Circuit1Practical", 1, 2, "Si", {{&V::rVS, 5}, {&V::rR1, 1000}}, {NoteKind::DiodeConducts}},
    {"Circuit1PracticalBelowVF",
     1,
     2,
     "Ge",
     {{&V::rVS, 0.2}, {&V::rR1, 100}},
     {NoteKind::DiodeIsOff}},
    {"Circuit1Complete",
     1,
     3,
     "Si",
     {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rRDyn, 10}},
     {NoteKind::DiodeConducts}},
    {"Circuit1CompleteBelowVF",
     1,
     3,
     "Si",
     {{&V::rVS, 0.5}, {&V::rR1, 1000}, {&V::rRDyn, 10}},
     {NoteKind::DiodeIsOff}},
    {"Circuit2Ideal",
     2,
     1,
     "Ge",
     {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rR2, 1000}},
     {NoteKind::DiodeConducts}},
    {"Circuit2Practical",
     2,
     2,
     "Si",
     {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rR2, 1000}},
     {NoteKind::DiodeConducts}},
    {"Circuit2PracticalTheveninBelowVF",
     2,
     2,
     "Si",
     {{&V::rVS, 1}, {&V::rR1, 1000}, {&V::rR2, 1000}},
     {NoteKind::DiodeIsOff}},
    {"Circuit2Complete",
     2,
     3,
     "Si",
     {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rR2, 1000}, {&V::rRDyn, 10}},
     {NoteKind::ExactSolution, NoteKind::DiodeConducts}},
    {"Circuit2CompleteLowResistances",
     2,
     3,
     "Si",
     {{&V::rVS, 7}, {&V::rR1, 43}, {&V::rR2, 75}, {&V::rRDyn, 15}},
     {NoteKind::ExactSolution, NoteKind::DiodeConducts}},
    {"Circuit2CompleteTheveninBelowVF",
     2,
     3,
     "Ge",
     {{&V::rVS, 0.5}, {&V::rR1, 1000}, {&V::rR2, 1000}, {&V::rRDyn, 10}},
     {NoteKind::ExactSolution, NoteKind::DiodeIsOff}},
    {"Circuit3Ideal", 3, 1, "Si", {{&V::rVS, 10}, {&V::rR1, 1000}}, {NoteKind::ReverseBiased}},
    {"Circuit3Practical", 3, 2, "Ge", {{&V::rVS, 10}, {&V::rR1, 1000}}, {NoteKind::ReverseBiased}},
    {"Circuit3Complete",
     3,
     3,
     "Si",
     {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rIRev, 1.5}},
     {NoteKind::ReverseBiased}},
    {"Circuit3CompleteNegativeVD",
     3,
     3,
     "Si",
     {{&V::rVS, 1}, {&V::rR1, 1e6}, {&V::rIRev, 2}},
     {NoteKind::NotReverseBiased}},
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
    // VTh = 28 × 22 / 1022 = 0.603 V is below VF, yet the two passes give ID = +46.23 mA: the
    // exact solution decides that the diode is off.
    {"Circuit2CompleteTwoPassesConductButExactlyOff",
     2,
     3,
     "Si",
     {{&V::rVS, 28}, {&V::rR1, 1000}, {&V::rR2, 22}, {&V::rRDyn, 47}},
     {NoteKind::ExactSolution, NoteKind::DiodeIsOff}},
};

SolvedProblem SolvedCase(const SolutionCase& c) {
    return Solved(c.circuit, c.model, c.diode, c.given);
}

class SolutionOfValues : public testing::TestWithParam<SolutionCase> {
  protected:
    // Solves the row afresh at each call, so the tests share no record.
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
            // Only main steps may be marked as the source of a result box; a note offers other
            // values beside the boxes.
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
        // Stops at the first exercise that fails, whether by EXPECT or ASSERT, so that one fault
        // does not fill the log with hundreds of messages.
        if (HasFailure()) {
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, SolutionOfExercises, testing::ValuesIn(kEveryCircuitAndModel),
                         RowName());

// Every text a student reads of a solution, as tokens: the sentences, the steps and the notes.
std::vector<circuits::Tokens> TextsOf(const Solution& solution) {
    std::vector<circuits::Tokens> texts = {solution.rounding, solution.assumption};
    // Shared by the main steps and the steps inside notes, so both must meet the same rules of
    // wording.
    const auto addSteps = [&texts](const std::vector<SolutionStep>& steps) {
        for (const SolutionStep& step : steps) {
            texts.push_back({step.symbol});
            texts.insert(texts.end(), {step.what, step.formula, step.substituted, step.reason});
            // The result is plain text in the step; wrapped as a number token it falls under the
            // check of its figures.
            texts.push_back({circuits::NumberToken(step.result, step.value, step.unit)});
        }
    };
    addSteps(solution.steps);
    for (const circuits::GivenValue& given : solution.given) {
        texts.push_back({given.symbol, circuits::NumberToken(given.text, given.value, given.unit)});
    }
    for (const circuits::SolutionNote& note : solution.notes) {
        texts.insert(texts.end(), {note.text, note.summary});
        addSteps(note.steps);
        for (const circuits::Deviation& d : note.deviations) {
            // The value 0 is a filler, since ExpectReadableTexts looks at the text alone. The
            // two-pass text is not collected: it is the box's own text, whose fixed decimals do
            // not follow the four-figure rule.
            texts.push_back({d.symbol, circuits::NumberToken(d.exact, 0, d.exactUnit),
                             circuits::NumberToken(d.difference, 0, d.differenceUnit),
                             circuits::NumberToken(d.percent, 0, "%")});
        }
    }
    return texts;
}

// The figures a number text shows: its digits without the sign, the leading zeros and, in a whole
// number, the trailing zeros; -1 for a text that is not plain digits with one point.
int SignificantFigures(const std::string& text) {
    std::string digits;
    bool point = false;
    // Starts past a leading minus; a sign further on counts as an unexpected character.
    for (std::size_t i = text.starts_with('-') ? 1 : 0; i < text.size(); ++i) {
        if (text[i] == '.' && !point) {
            point = true;
        } else if (text[i] >= '0' && text[i] <= '9') {
            digits += text[i];
        } else {
            // A second point, a grouping mark or an exponent ends up here, and the caller's check
            // for at least 0 figures then fails.
            return -1;
        }
    }
    // Zeros before the first other digit only place the point: 0.7842 gives 07842 and then 7842,
    // four figures. If all digits are zeros, the search finds nothing and the erase empties the
    // string, giving 0.
    digits.erase(0, digits.find_first_not_of('0'));
    // With a point, trailing zeros were written on purpose and count. Without one, 1000 is cut to
    // 1 and counts as one figure, so large round resistances pass the limit of four.
    if (!point) {
        const std::size_t last = digits.find_last_not_of('0');
        digits.erase(last == std::string::npos ? 0 : last + 1);
    }
    return static_cast<int>(digits.size());
}

std::string Subscripted(std::string name) {
    // Lowers the first 1 and the first 2 in the name, which is enough for names such as VS1 or
    // IZ2; a repeated digit would stay as it is.
    for (const auto& [digit, lowered] : {std::pair{'1', "₁"}, std::pair{'2', "₂"}}) {
        const std::size_t at = name.find(digit);
        if (at != std::string::npos) {
            name.replace(at, 1, lowered);
        }
    }
    return name;
}

// The symbols a solution of the circuit may use: those its window's captions end with, the
// quantities' own names where a caption ends with none, and the method's own quantities.
std::set<std::string> AllowedSymbols(int circuit) {
    std::set<std::string> allowed = {"VF", "Rt", "I₁", "I₂", "VTh", "RTh", "PR", "VSmin"};
    std::vector<circuits::SheetEntry> entries;
    for (const auto& entry : circuits::ResultSheet(circuit)) {
        entries.push_back(entry);
    }
    // Asks for the complete model whatever model is tested, so RDyn and IRev are allowed
    // everywhere and one set serves the whole circuit.
    for (const auto& entry : circuits::GivenSheet(circuit, circuits::kModelComplete)) {
        entries.push_back(entry);
    }
    for (const circuits::SheetEntry& entry : entries) {
        const std::string caption = circuits::QuantityCaption(circuit, entry.quantity);
        // Without a space rfind gives npos, and npos + 1 wraps to 0, so a one-word caption is
        // taken whole.
        const std::string last = caption.substr(caption.rfind(' ') + 1);
        // The last word counts as a symbol if it starts with the quantity's letter and has no
        // parenthesis. Otherwise the quantity's own name is used with lowered digits, so VS1
        // becomes VS₁. The word must not be empty, as front() is read.
        const bool named = last.front() == entry.quantity.front() && last.find('(') == last.npos;
        allowed.insert(named ? last : Subscripted(std::string(entry.quantity)));
    }
    return allowed;
}

void ExpectReadableTexts(const SolvedProblem& p, const Solution& solution) {
    const std::set<std::string> allowed = AllowedSymbols(p.circuit);
    for (const circuits::Tokens& text : TextsOf(solution)) {
        for (const circuits::Token& token : text) {
            if (token.kind == TokenKind::Symbol) {
                EXPECT_TRUE(allowed.contains(circuits::PlainText(token)))
                    << circuits::PlainText(token) << " is no symbol of circuit " << p.circuit;
            }
            // A box's text keeps its three decimals.
            if (token.kind == TokenKind::Number && !token.shown && !token.text.empty()) {
                // Unreadable text comes back as -1 and fails the lower bound, so both limits are
                // needed.
                const int figures = SignificantFigures(token.text);
                EXPECT_GE(figures, 0) << token.text;
                EXPECT_LE(figures, 4) << token.text;
            }
            if (token.kind == TokenKind::Number) {
                // Holds for the texts of the boxes too: very large or small values must be written
                // with a prefixed unit and not with an exponent.
                EXPECT_EQ(token.text.find_first_of("Ee"), std::string::npos) << token.text;
            }
        }
    }
    // One set for the main steps and all notes, so a first estimate and the final value of the
    // same quantity need different titles.
    std::set<std::string> titles;
    const auto addTitles = [&](const std::vector<SolutionStep>& steps) {
        for (const SolutionStep& step : steps) {
            EXPECT_TRUE(titles.insert(circuits::PlainText(step.what)).second)
                << "twice: " << circuits::PlainText(step.what);
        }
    };
    addTitles(solution.steps);
    for (const circuits::SolutionNote& note : solution.notes) {
        addTitles(note.steps);
    }
}

// The expected values are worked out by other formulas than the solution's, so the last bits may
// differ. An expected 0 gives no slack at all.
double Near(double expected) {
    return std::fabs(expected) * 1e-12;
}

// Gives the latest step for the quantity, or null if there is none. The pointer leads into the
// vector passed in, which must outlive it.
const SolutionStep* StepOf(const std::vector<SolutionStep>& steps, const std::string& quantity) {
    const SolutionStep* found = nullptr;
    for (const SolutionStep& step : steps) {
        found = step.quantity == quantity ? &step : found;
    }
    return found;
}

// The check at the end against the sign of the exact solution, worked out here: a forward diode
// conducts when the source it sees lies above VF; circuit 3's diode is reverse-biased while R
// leaves part of VS across it.
void ExpectTheAssumptionChecked(const SolvedProblem& p, const Solution& solution) {
    if (p.circuit > 3) {
        return;
    }
    ASSERT_FALSE(solution.notes.empty());
    // The check of the assumption closes the notes; an exact solution, where there is one, stands
    // before it.
    const circuits::SolutionNote& check = solution.notes.back();
    const V& v = p.values;
    if (p.circuit == 3) {
        // With 1 V, 1 MΩ and 2 µA this is 1 − 2 = −1 V, so the diode is not reverse-biased.
        // Without a reverse current, as in models 1 and 2, R drops nothing and the diode takes all
        // of VS.
        const double VD = p.model == 3 ? v.rVS - v.rR1 * v.rIRev * 0.000001 : v.rVS;
        EXPECT_EQ(check.kind, VD > 0 ? NoteKind::ReverseBiased : NoteKind::NotReverseBiased);
        return;
    }
    // Written out here and not taken from ForwardVoltage, so that a wrong value from that function
    // shows up as a mismatch.
    const double VF = p.model == 1 ? 0 : p.diode == "Si" ? 0.7 : 0.3;
    // For circuit 2 this is the divider voltage with the diode removed. For 0.5 V and two equal
    // resistors it is 0.25 V, below germanium's 0.3 V, so the diode is off.
    const double source = p.circuit == 1 ? v.rVS : v.rVS * v.rR2 / (v.rR1 + v.rR2);
    // A source equal to VF counts as conducting, with zero current.
    const bool off = source < VF;
    ASSERT_EQ(check.kind, off ? NoteKind::DiodeIsOff : NoteKind::DiodeConducts);
    if (!off) {
        // A confirmed assumption needs no further work; only a diode found to be off gets steps
        // that replace the model's values.
        EXPECT_TRUE(check.steps.empty());
        return;
    }
    const SolutionStep* ID = StepOf(check.steps, "ID");
    const SolutionStep* VD = StepOf(check.steps, "VD");
    ASSERT_TRUE(ID != nullptr && VD != nullptr);
    // Compared exactly, because the current is set to zero by a stated reason and not computed.
    EXPECT_EQ(ID->value, 0);
    EXPECT_FALSE(ID->reason.empty());
    // No current flows through the diode, so it sees the full open-circuit voltage of its source.
    EXPECT_NEAR(VD->value, source, Near(source));
    // With the diode off, R1 and R2 are simply in series: 1 V over 1000 Ω and 1000 Ω gives IR =
    // 0.5 mA and VR = 0.5 V across R1.
    if (p.circuit == 2) {
        const SolutionStep* IR = StepOf(check.steps, "IR");
        const SolutionStep* VR = StepOf(check.steps, "VR");
        ASSERT_TRUE(IR != nullptr && VR != nullptr);
        EXPECT_NEAR(IR->value, v.rVS / (v.rR1 + v.rR2), Near(v.rVS / (v.rR1 + v.rR2)));
        const double VR1 = v.rVS * v.rR1 / (v.rR1 + v.rR2);
        EXPECT_NEAR(VR->value, VR1, Near(VR1));
        EXPECT_EQ(circuits::PlainText(IR->symbol), "IR₁");
        // VTh is found once, before the step that uses it, and the note names it only after.
        int thevenin = 0;
        for (const circuits::SolutionNote& note : solution.notes) {
            thevenin += StepOf(note.steps, "VTh") != nullptr ? 1 : 0;
        }
        // The complete model finds VTh in its exact note. The practical model has no such note, so
        // its check must find it among its own steps.
        EXPECT_EQ(thevenin, 1);
        // The check names VTh only after the step that finds it.
        const bool foundBefore =
            solution.notes.size() > 1 && StepOf(solution.notes.front().steps, "VTh") != nullptr;
        // With a single note, VTh is found in steps that follow the note's text, so the text must
        // not mention it yet. Requiring more than one note keeps the check from counting as its
        // own predecessor.
        EXPECT_TRUE(foundBefore || circuits::PlainText(check.text).find("VTh") == std::string::npos)
            << circuits::PlainText(check.text);
    }
}

// Circuit 4's power in R at VS2 and the source voltage where regulation is lost, worked out here
// from the given values alone.
void ExpectTheZenerLimits(const SolvedProblem& p, const Solution& solution) {
    if (p.circuit != 4) {
        return;
    }
    const V& v = p.values;
    // For the Circuit4 row R = (20 − 10) / (1 + 0.5) = 6.667 Ω, so PR = 30² / 6.667 = 135 W. The
    // solution gets PR as voltage times current, another route to the same value.
    const double R = (v.rVS1 - v.rVL) / (v.rIL + v.rIZ1);
    const double PR = (v.rVS2 - v.rVL) * (v.rVS2 - v.rVL) / R;
    // At this limit the Zener current has fallen to zero and only the load current flows through
    // R: 10 + 1 × 6.667 = 16.67 V.
    const double VSmin = v.rVL + v.rIL * R;
    const SolutionStep* power = StepOf(solution.steps, "PR");
    const SolutionStep* loss = StepOf(solution.steps, "VSmin");
    ASSERT_TRUE(power != nullptr && loss != nullptr);
    EXPECT_NEAR(power->value, PR, PR * 1e-12);
    EXPECT_NEAR(loss->value, VSmin, VSmin * 1e-12);
    EXPECT_EQ(circuits::PlainText(StepOf(solution.steps, "R")->what), "largest series resistance");
}

void ExpectATeachersSolution(const SolvedProblem& p) {
    const Solution solution = SolutionOf(p);
    ExpectReadableTexts(p, solution);
    ExpectTheAssumptionChecked(p, solution);
    ExpectTheZenerLimits(p, solution);
}

TEST_P(SolutionOfValues, ReadsAsATeacherWouldHandItOut) {
    ExpectATeachersSolution(Problem());
}

TEST_P(SolutionOfExercises, ReadsAsATeacherWouldHandItOut) {
    for (const SolvedProblem& p :
         GeneratedExercises(GetParam().circuit, GetParam().model, 200, 20261225)) {
        ExpectATeachersSolution(p);
        if (HasFailure()) {
            break;
        }
    }
}

// One line as a window would set it: what is found, its formula, the numbers, the value, or the
// sentence that fixes it.
std::string StepLine(const SolutionStep& step) {
    using circuits::Joined;
    const circuits::Tokens equals = {circuits::OperatorToken(circuits::kEquals)};
    const circuits::Tokens value = {circuits::NumberToken(step.result, step.value, step.unit)};
    if (!step.reason.empty()) {
        // A value fixed by a sentence is written without formula or unit, as in "ID = 0: an ideal
        // diode in reverse conducts no current".
        return circuits::PlainText(Joined({{step.symbol}, equals})) + " " + step.result + ": " +
               circuits::PlainText(step.reason);
    }
    // If nothing was put in, the value follows the formula directly; otherwise the numbers stand
    // between the two, each part joined by an equals sign.
    return circuits::PlainText(
        Joined({{step.symbol},
                equals,
                step.formula,
                equals,
                step.substituted.empty() ? value : Joined({step.substituted, equals, value})}));
}

struct LineCase {
    const char* name;
    SolutionCase problem;
    // Zero-based position in the main steps, so a step inserted into a method shifts the rows of
    // that circuit and model.
    std::size_t step;
    // Compared byte for byte: subtraction is written with the minus sign −, a negative number with
    // a plain hyphen, as in "1 V − 2 V = -1 V".
    const char* line;
};

// Copies rows of kSolutionCases while it is initialised, so it must stay below that table in the
// same source file. The figures come from unrounded values: 9.3 V / 1010 Ω is 9.2079 mA, written
// 9.208.
const LineCase kLineCases[] = {
    {"ForwardVoltageIsVD", kSolutionCases[2], 0, "VD = VF = 0.7 V"},
    {"DiodeCurrentInMilliamperes", kSolutionCases[2], 1,
     "ID = (VS − VD) / R = (5 V − 0.7 V) / 1000 Ω = 4.3 mA"},
    {"CurrentPutInWithItsPrefix", kSolutionCases[2], 3, "VR = IR × R = 4.3 mA × 1000 Ω = 4.3 V"},
    {"NegativeCurrentInParentheses", kSolutionCases[3], 3,
     "VR = IR × R = (-1 mA) × 100 Ω = -0.1 V"},
    {"CompleteModelSum", kSolutionCases[4], 0,
     "ID = (VS − VF) / (R + RDyn) = (10 V − 0.7 V) / (1000 Ω + 10 Ω) = 9.208 mA"},
    {"TwoPassFirstEstimate", kSolutionCases[9], 0,
     "Rt = R₂ × RDyn / (R₂ + RDyn) + R₁ = 1000 Ω × 10 Ω / (1000 Ω + 10 Ω) + 1000 Ω = 1010 Ω"},
    {"TwoPassFinalDiodeVoltage", kSolutionCases[9], 5,
     "VD = ID × RDyn + VF = 8.418 mA × 10 Ω + 0.7 V = 0.7842 V"},
    {"TwoPassNamesR1AsTheWindow", kSolutionCases[9], 7,
     "VR₁ = VS − VD = 10 V − 0.7842 V = 9.216 V"},
    {"ReverseModelZeroIsASentence", kSolutionCases[12], 0,
     "ID = 0: an ideal diode in reverse conducts no current"},
    {"ReverseCurrentInMicroamperes", kSolutionCases[15], 0, "ID = IRev = 2 µA"},
    {"ReverseVoltageNegative", kSolutionCases[15], 3, "VD = VS − VR = 1 V − 2 V = -1 V"},
    {"ZenerTotalCurrentAtVS2", kSolutionCases[16], 2,
     "IT₂ = (VS₂ − VL) / R = (40 V − 10 V) / 6.667 Ω = 4.5 A"},
    {"ZenerResistorPower", kSolutionCases[16], 5,
     "PR = (VS₂ − VL) × IT₂ = (40 V − 10 V) × 4.5 A = 135 W"},
    {"ZenerLossOfRegulation", kSolutionCases[16], 6,
     "VSmin = VL + IL × R = 10 V + 1 A × 6.667 Ω = 16.67 V"},
    {"BreakdownResistance", kSolutionCases[17], 2, "R = VR / IMax = 300 V / 3.5 A = 85.71 Ω"},
};

class SolutionLine : public testing::TestWithParam<LineCase> {};

TEST_P(SolutionLine, ReadsAsATeacherWritesIt) {
    const LineCase& c = GetParam();
    const Solution solution = SolutionOf(SolvedCase(c.problem));
    // Keeps a step number beyond a shortened method from reading past the end of the vector.
    ASSERT_LT(c.step, solution.steps.size());
    EXPECT_EQ(StepLine(solution.steps[c.step]), c.line);
}

INSTANTIATE_TEST_SUITE_P(Steps, SolutionLine, testing::ValuesIn(kLineCases), RowName());

// The user's decimal separator, in the numbers put in as in the values and the box's text.
TEST(SolutionLine, UsesTheDecimalSeparator) {
    // The separators are global state that number texts are written with, so the old pair is kept
    // to be put back.
    const circuits::Separators before = circuits::CurrentSeparators();
    circuits::SetSeparators({",", "."});
    const Solution solution = SolutionOf(SolvedCase(kSolutionCases[4]));
    // Put back before the first ASSERT, which would otherwise leave the test early with the comma
    // still set for later tests. The comma still stands in the lines below because the texts are
    // made when the solution is built.
    circuits::SetSeparators(before);
    ASSERT_GE(solution.steps.size(), 2u);
    EXPECT_EQ(StepLine(solution.steps[0]),
              "ID = (VS − VF) / (R + RDyn) = (10 V − 0,7 V) / (1000 Ω + 10 Ω) = 9,208 mA");
    EXPECT_EQ(solution.steps[0].shownResult, "9,208");
    // The last given value of circuit 1 is VF, as ExpectGivenValuesAreTheRecords requires.
    EXPECT_EQ(solution.given.back().text, "0,7");
}

struct NoteCase {
    const char* name;
    SolutionCase problem;
    NoteKind kind;
    // The whole text of the last note. A result quoted from its box keeps three decimals there,
    // 4.300 mA, where the step's line has 4.3 mA.
    const char* text;
};

// Like the table of lines it copies rows by index and must come after kSolutionCases. The two
// contradicted assumptions must also say that the result boxes keep the model's values.
const NoteCase kNoteCases[] = {
    {"Conducts", kSolutionCases[2], NoteKind::DiodeConducts,
     "ID = 4.300 mA > 0: the diode conducts, as assumed."},
    {"SourceBelowVF", kSolutionCases[3], NoteKind::DiodeIsOff,
     "ID < 0 contradicts the assumption: the diode is off. The model's formula gives ID = "
     "-1.000 mA, which the result boxes keep; with the diode off, as it really is:"},
    {"ReverseBiased", kSolutionCases[14], NoteKind::ReverseBiased,
     "VD = 9.998 V > 0: the diode is reverse-biased, as assumed."},
    {"ReverseCurrentTooLarge", kSolutionCases[15], NoteKind::NotReverseBiased,
     "VD = -1.000 V < 0 contradicts the assumption: R × IRev is more than VS, so the source "
     "cannot drive the whole reverse current through R. A real diode then takes less than IRev "
     "and keeps VD between 0 and VS; the result boxes keep the model's values."},
    {"Breakdown", kSolutionCases[17], NoteKind::Breakdown,
     "R is the least resistance that keeps the current at IMax = 3.5 A or below: a larger one lets "
     "less current through."},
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
    // An expected 0 must be met exactly, and a NaN on either side fails because the comparison is
    // then false.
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
    // Six steps are required, and a quantity outside the map makes at() throw in the loop below.
    ASSERT_EQ(note.steps.size(), expected.size());
    for (const SolutionStep& step : note.steps) {
        ExpectRelativelyNear(step.value, expected.at(step.quantity), step.quantity.c_str());
    }
    // Starts again from the given values alone: the exact solution may not lean on anything the
    // two passes found.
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
        // The two-pass side must be the record's own value to the last bit, while the exact side
        // may differ from the oracle by rounding.
        EXPECT_TRUE(SameBits(d.twoPassValue, p.values.*entry->field));
        EXPECT_EQ(d.twoPass, circuits::ShownResult(*entry, p.values));
        EXPECT_EQ(d.unit, entry->unit);
        const double difference = std::fabs(d.twoPassValue - d.exactValue);
        EXPECT_NEAR(ValueOf(d.exact, d.exactUnit), d.exactValue, std::fabs(d.exactValue) * 5e-4);
        EXPECT_NEAR(ValueOf(d.difference, d.differenceUnit), difference, difference * 5e-4);
        // The deviation is measured against the exact value: 49.61 mV of 2.029 V is about 2.445 %.
        const double relative = difference / std::fabs(d.exactValue);
        EXPECT_NEAR(circuits::ParseNumber(d.percent), 100 * relative, 100 * relative * 5e-4);
        largest = std::max(largest, relative);
    }
    ASSERT_FALSE(note.summary.empty());
    bool summaryHasLargest = false;
    for (const circuits::Token& token : note.summary) {
        // One percentage in the summary must match the largest deviation to four figures; other
        // numbers may stand beside it.
        summaryHasLargest =
            summaryHasLargest ||
            (token.kind == TokenKind::Number && token.unit == "%" &&
             std::fabs(circuits::ParseNumber(token.text) - 100 * largest) <= 100 * largest * 5e-4);
    }
    EXPECT_TRUE(summaryHasLargest) << circuits::PlainText(note.summary);
}

TEST(ExactSolutionNote, AgreesWithTheTheveninSolution) {
    for (const SolutionCase& c : kSolutionCases) {
        // Only the complete model of circuit 2 has an exact note to compare; ExpectExactNote would
        // fail on the other rows.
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
    // The row with 43 Ω, 75 Ω and 15 Ω, where RDyn is no longer small beside the other
    // resistances.
    const Solution solution = SolutionOf(SolvedCase(kSolutionCases[10]));
    const circuits::Deviation& vd = solution.notes.front().deviations.front();
    EXPECT_EQ(vd.quantity, "VD");
    EXPECT_EQ(vd.twoPass, "1.979");
    EXPECT_EQ(vd.unit, "V");
    EXPECT_EQ(vd.exact + " " + vd.exactUnit, "2.029 V");
    // Taken from the unrounded values; subtracting the two texts, 2.029 − 1.979, would give 50 mV.
    EXPECT_EQ(vd.difference + " " + vd.differenceUnit, "49.61 mV");
}

// Values of extreme magnitude that the solver still handles: the exact solution overflows, so
// its note is left out and the solution stands without it.
TEST(ExactSolutionNote, IsLeftOutWhereItsNumbersOverflow) {
    const SolvedProblem p =
        Solved(2, 3, "Si", {{&V::rVS, 1e300}, {&V::rR1, 1}, {&V::rR2, 1e10}, {&V::rRDyn, 1}});
    // Declared outside the macro, since the assignment sits in a block of its own there and the
    // solution is needed afterwards.
    Solution solution;
    ASSERT_NO_THROW(solution = SolutionOf(p));
    std::vector<NoteKind> kinds;
    for (const circuits::SolutionNote& note : solution.notes) {
        kinds.push_back(note.kind);
    }
    // VS × R2 would be 1e310, beyond the largest double of about 1.8e308. Only the exact note may
    // go; the check of the assumption and the main steps must remain.
    EXPECT_EQ(kinds, std::vector<NoteKind>{NoteKind::DiodeConducts});
    ExpectShownStepsAreTheResults(p, solution);
}

// The method's own faults stay faults, as they are in the solver.
TEST(Solution, FaultsWhereTheSolverFaults) {
    V values;
    // rID is not set, and circuit 5 ends with R = VR / IMax. Unlike an overflow in the exact note,
    // which costs only that note, a fault in the main method must reach the caller.
    values.rVS = 500;
    values.rPIV = 200;
    EXPECT_THROW(circuits::BuildSolution(5, 2, "Si", values), circuits::ArithmeticError);
}

TEST(Solution, OfNoCircuitIsEmpty) {
    // The neighbours just outside the valid range 1 to 5, and a negative number: each must give an
    // empty solution and not throw.
    for (int circuit : {0, 6, -1}) {
        const Solution solution = circuits::BuildSolution(circuit, 2, "Si", V{});
        EXPECT_TRUE(solution.steps.empty());
        EXPECT_TRUE(solution.given.empty());
        EXPECT_TRUE(solution.notes.empty());
    }
}

}  // namespace
