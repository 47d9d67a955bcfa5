#pragma once
// The worked solution of the current problem, in the problem's own numbers: the solver's method
// step by step as plain data that a window renders and a test reads.
//
// Each step says what it finds, the formula in symbols, the same formula with the numbers put in
// and its value as a teacher writes it, four significant figures with a prefixed unit ("10.64
// mA"); the last step of each result also gives its box's text. A value the model fixes is one
// sentence instead of a formula. The steps are the definition's own, the terms the solver
// evaluates, written out and worked again in the solver's order with the unrounded values, so a
// formula cannot be explained otherwise than it is computed and the last step of each result holds
// exactly that result. Symbols
// are the window's (VR₁ in circuit 2). Formulas, descriptions and notes are token lists
// (formula_text.h): symbols keep their subscript apart, numbers come from ReadableText.
//
// The method's assumption is said before the steps (the diode conducts; circuit 3's sign
// convention; circuit 5's breakdown) and checked at the end: circuits 1 to 3 end with a note that
// says whether the results bear it out, and where they do not, what the circuit really does. The
// texts that belong to one circuit (its assumption, step titles and notes) are in its definition.

#include <string>
#include <string_view>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/formula_text.h"

namespace circuits {

struct SolutionStep {
    std::string quantity;  // the plain name of what the step finds: "VD", "I1", "Rt", "VR"
    Token symbol;          // the window's symbol for it: VR₁ for circuit 2's VR
    Tokens what;           // in words, distinct within a solution: "first estimate of the current
                           // through R1"
    Tokens formula;        // the right-hand side in symbols: "(VS − VD) / R"; empty where the
                           // model fixes the value
    Tokens substituted;    // the same with the numbers put in: "(10 V − 0.7 V) / 1000 Ω"; empty
                           // where nothing is put in (one symbol, or a value the model fixes)
    Tokens reason;         // a value the model fixes: why, "an ideal diode in reverse conducts no
                           // current"; empty otherwise
    std::string result;    // four significant figures: "9.3"
    std::string unit;      // with its prefix: "mA"
    double value = 0;      // the value computed, in the record's unit (A, not mA)
    bool shown = false;    // the last step of a result, which its box shows:
    std::string shownResult;  // the box's text, "9.300"
    std::string shownUnit;    // and its unit, "mA"
};

// A given value of the problem; where the steps read it, also the forward voltage VF of the model
// and material, which the method uses like a given value.
struct GivenValue {
    std::string quantity;  // "VS", "VF"
    Token symbol;
    Tokens what;       // "source voltage", "forward voltage of silicon, practical model"
    std::string text;  // four significant figures: "10", "1.5"
    std::string unit;  // with its prefix: "V", "µA"
    double value = 0;  // the value in the record's unit (the reverse current in µA as typed)
};

// How far the program's two-pass value of one result lies from the exact one.
struct Deviation {
    std::string quantity;  // "VD"
    Token symbol;
    std::string twoPass;         // as the program shows it: "0.784"
    std::string unit;            // its box's unit: "V", "mA"
    std::string exact;           // the exact value, four significant figures
    std::string exactUnit;       // with its prefix
    std::string difference;      // |two-pass − exact|, four significant figures
    std::string differenceUnit;  // with its prefix
    std::string percent;         // the difference relative to the exact value, in %, four
                                 // significant figures: "0.01712"; empty where the exact is 0
    double twoPassValue = 0;     // both in the record's unit
    double exactValue = 0;
};

enum class NoteKind {
    ExactSolution,     // circuit 2, complete model: the exact solution beside the two-pass one
    Breakdown,         // circuit 5: what the least resistance means
    DiodeConducts,     // circuits 1, 2: ID ≥ 0 bears the assumption out
    DiodeIsOff,        // circuits 1, 2: ID < 0 contradicts it; the steps give the off-state values
    ReverseBiased,     // circuit 3: VD > 0, the diode is reverse-biased as assumed
    NotReverseBiased,  // circuit 3: VD ≤ 0
    Remark,            // any other note a circuit's definition makes on its results
};

struct SolutionNote {
    NoteKind kind = NoteKind::Breakdown;
    Tokens text;                        // what the note says, one or more sentences
    std::vector<SolutionStep> steps;    // the exact solution (ExactSolution) or the off-state
                                        // values (DiodeIsOff); none of them is `shown`
    std::vector<Deviation> deviations;  // ExactSolution only: VD, VR, ID, IR
    Tokens summary;                     // after the steps: the largest deviation (ExactSolution),
                                        // the off state borne out (DiodeIsOff)
};

struct Solution {
    int circuit = 0;
    int model = 0;
    std::string diode;
    std::vector<GivenValue> given;
    Tokens rounding;    // said once: the steps carry the unrounded values
    Tokens assumption;  // what the method assumes, said before the steps
    std::vector<SolutionStep> steps;
    // The exact solution or the breakdown note, then the check of the assumption, always last.
    std::vector<SolutionNote> notes;
};

struct CircuitDefinition;

// The worked solution for the record after the solver has run on it with the same circuit, model
// and material: the definition's steps under the model, then its explanation's own, each written
// out as its terms and worked with its numbers, and the definition's notes. It writes nothing. Its
// arithmetic is checked like the solver's: it faults only where the solver or the display of a
// result would, except that a note whose own numbers fault (values of extreme magnitude) is left
// out. The solution's circuit number stays 0: a definition carries none.
Solution BuildSolution(const CircuitDefinition& circuit, int model, std::string_view diode,
                       const TCircuitValues& values);
// The same for circuit 1..5; any other circuit number gives no steps.
Solution BuildSolution(int circuit, int model, std::string_view diode,
                       const TCircuitValues& values);

}  // namespace circuits
