// Each formula line of a worked solution is a step of the circuit's definition written out: the
// solver's steps under the model and then the explanation's own, in their order, and in a note
// the steps its rule works out; the numbers put in stand where the formula has its symbols.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "circuits/circuit_definition.h"
#include "circuits/solution.h"
#include "circuits/solution_lines.h"
#include "circuits/terms.h"
#include "circuits/tests/solved_problems.h"
#include "tests/support/table_rows.h"

namespace {

using circuits::CircuitDefinition;
using circuits::PlainText;
using circuits::SolutionStep;
using circuits::Step;
using circuits::TokenKind;
using circuits::Tokens;
using V = circuits::TCircuitValues;

Tokens WithoutParentheses(const Tokens& tokens) {
    Tokens kept;
    for (const circuits::Token& token : tokens) {
        if (token.kind != TokenKind::Operator ||
            (token.text != circuits::kOpen && token.text != circuits::kClose)) {
            kept.push_back(token);
        }
    }
    return kept;
}

// The formula with the numbers put in: the same operators in the same places, a number where the
// formula has a symbol or a constant.
void ExpectNumbersInPlaceOfSymbols(const SolutionStep& written) {
    if (written.substituted.empty()) {
        EXPECT_LE(written.formula.size(), 1u) << PlainText(written.formula);
        return;
    }
    const Tokens formula = WithoutParentheses(written.formula);
    const Tokens numbers = WithoutParentheses(written.substituted);
    ASSERT_EQ(formula.size(), numbers.size()) << PlainText(written.substituted);
    for (std::size_t i = 0; i < formula.size(); ++i) {
        if (formula[i].kind == TokenKind::Operator) {
            EXPECT_EQ(numbers[i].kind, TokenKind::Operator);
            EXPECT_EQ(numbers[i].text, formula[i].text);
        } else {
            EXPECT_EQ(numbers[i].kind, TokenKind::Number) << PlainText(written.substituted);
        }
    }
}

// The written step is the definition's step under the model: its title, and its formula or the
// reason the model fixes its value.
void ExpectWrittenOut(const Step& step, const SolutionStep& written, int model) {
    SCOPED_TRACE(PlainText(circuits::StepTokens(step)));
    EXPECT_EQ(PlainText(written.what), PlainText(circuits::Words(step.what)));
    EXPECT_EQ(PlainText(written.symbol), PlainText(circuits::SymbolToken(step.name)));
    if (step.reason != nullptr) {
        EXPECT_TRUE(written.formula.empty());
        EXPECT_EQ(PlainText(written.reason), PlainText(circuits::Words(step.reason(model))));
        return;
    }
    EXPECT_EQ(PlainText(Tokens{written.symbol, circuits::OperatorToken(circuits::kEquals)}) + " " +
                  PlainText(written.formula),
              PlainText(circuits::StepTokens(step)));
    ExpectNumbersInPlaceOfSymbols(written);
}

// The line of each formula step, in order, carries its definition's formula.
void ExpectLinesInOrder(const std::vector<std::string>& lines, const std::vector<Step>& steps) {
    auto line = lines.begin();
    for (const Step& step : steps) {
        if (step.reason != nullptr) {
            continue;
        }
        const std::string formula = ": " + PlainText(circuits::StepTokens(step)) + " = ";
        line = std::find_if(line, lines.end(), [&formula](const std::string& text) {
            return text.find(formula) != std::string::npos;
        });
        ASSERT_NE(line, lines.end()) << formula;
        ++line;
    }
}

// The rule of the definition whose steps hold the note's written steps in order, by title.
const circuits::SolutionNoteRule* RuleOf(const CircuitDefinition& circuit,
                                         const circuits::SolutionNote& note) {
    for (const circuits::SolutionNoteRule& rule : circuit.notes) {
        std::size_t next = 0;
        for (const Step& step : rule.steps) {
            if (next < note.steps.size() &&
                PlainText(note.steps[next].what) == PlainText(circuits::Words(step.what))) {
                ++next;
            }
        }
        if (next == note.steps.size()) {
            return &rule;
        }
    }
    return nullptr;
}

// Adds the rule's steps the note wrote out to `steps`.
void ExpectNoteWrittenOut(const CircuitDefinition& circuit, const circuits::SolutionNote& note,
                          int model, std::vector<Step>& steps) {
    const circuits::SolutionNoteRule* rule = RuleOf(circuit, note);
    ASSERT_NE(rule, nullptr) << PlainText(note.text);
    std::size_t next = 0;
    for (const Step& step : rule->steps) {
        if (next < note.steps.size() &&
            PlainText(note.steps[next].what) == PlainText(circuits::Words(step.what))) {
            ExpectWrittenOut(step, note.steps[next], model);
            steps.push_back(step);
            ++next;
        }
    }
}

void ExpectTheDefinitionWrittenOut(const SolvedProblem& p, int& noteSteps) {
    const CircuitDefinition& circuit = *circuits::FindCircuit(p.circuit);
    const circuits::Solution solution =
        circuits::BuildSolution(p.circuit, p.model, p.diode, p.values);
    std::vector<Step> steps(circuits::StepsUnder(circuit, p.model).begin(),
                            circuits::StepsUnder(circuit, p.model).end());
    steps.insert(steps.end(), circuit.explanationSteps.begin(), circuit.explanationSteps.end());
    ASSERT_EQ(solution.steps.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ExpectWrittenOut(steps[i], solution.steps[i], p.model);
    }
    for (const circuits::SolutionNote& note : solution.notes) {
        ExpectNoteWrittenOut(circuit, note, p.model, steps);
        noteSteps += static_cast<int>(note.steps.size());
    }
    ExpectLinesInOrder(circuits::SolutionLines(solution), steps);
    // A reader tells the steps apart by their titles.
    std::set<std::string> titles;
    for (const Step& step : steps) {
        EXPECT_TRUE(titles.insert(std::string(step.what)).second) << step.what;
    }
}

class WorkedSolution : public testing::TestWithParam<CircuitModel> {};

TEST_P(WorkedSolution, EachFormulaIsTheDefinitionsStepWrittenOut) {
    const CircuitModel& c = GetParam();
    int noteSteps = 0;
    for (const SolvedProblem& p : GeneratedExercises(c.circuit, c.model, 40, 20261226)) {
        ExpectTheDefinitionWrittenOut(p, noteSteps);
        if (HasFailure()) {
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Circuits, WorkedSolution, testing::ValuesIn(kEveryCircuitAndModel),
                         RowName());

// The notes that work out steps of their own: the diode off, the exact solution beside the two
// passes, and both at once.
struct NoteStepsCase {
    const char* name;
    int circuit;
    int model;
    FieldValues given;
    int noteSteps;
};

class WorkedNote : public testing::TestWithParam<NoteStepsCase> {};

TEST_P(WorkedNote, EachFormulaIsTheRulesStepWrittenOut) {
    const NoteStepsCase& c = GetParam();
    int noteSteps = 0;
    ExpectTheDefinitionWrittenOut(Solved(c.circuit, c.model, "Si", c.given), noteSteps);
    EXPECT_EQ(noteSteps, c.noteSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, WorkedNote,
    testing::Values(
        NoteStepsCase{"SeriesDiodeOff", 1, 2, {{&V::rVS, 0.5}, {&V::rR1, 1000}}, 2},
        NoteStepsCase{
            "ParallelResistorOff", 2, 2, {{&V::rVS, 1}, {&V::rR1, 1000}, {&V::rR2, 100}}, 5},
        NoteStepsCase{"ExactSolutionBesideTheTwoPasses",
                      2,
                      3,
                      {{&V::rVS, 10}, {&V::rR1, 1000}, {&V::rR2, 2000}, {&V::rRDyn, 20}},
                      6},
        // The exact note finds VTh first; the check of the assumption uses it.
        NoteStepsCase{"ExactSolutionAndTheDiodeOff",
                      2,
                      3,
                      {{&V::rVS, 1}, {&V::rR1, 1000}, {&V::rR2, 100}, {&V::rRDyn, 20}},
                      10}),
    RowName());

}  // namespace
