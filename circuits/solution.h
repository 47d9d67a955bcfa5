#pragma once
// The worked solution of the current problem, in the problem's own numbers: the solver's method
// step by step as plain data that a window renders and a test reads.
//
// Each step says what it finds, the formula in symbols, the same formula with the numbers put in
// and the result as the program shows it. The steps recompute the solver's very operations in its
// order, so the last step of each result gives exactly the text of that result's box. Formulas,
// descriptions and notes are token lists (formula_text.h): symbols keep their subscript apart,
// numbers are written by ValueToText (numbers put in, in the record's units: V, Ω, A, and µA for
// the reverse current as typed) and by ResultToText (results, in the unit of their box: mA for
// the currents of circuits 1 to 3).

#include <string>
#include <string_view>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/formula_text.h"

namespace circuits {

struct SolutionStep {
    std::string quantity;  // the plain name of what the step finds: "VD", "I1", "Rt"
    Token symbol;          // the same as a symbol token
    Tokens what;           // in words: "diode voltage", "first estimate of the current through R1"
    Tokens formula;        // the right-hand side in symbols: "(VS − VD) / R"
    Tokens substituted;    // the same with the numbers put in: "(10 V − 0.7 V) / 1000 Ω"
    std::string result;    // the result as the program writes it: "9.300"
    std::string unit;      // the unit it is written in: "mA"
    double value = 0;      // the value computed, in the record's unit (A, not mA)
    bool shown = false;    // the last step of a result: `result` is the text of its box
};

// A given value of the problem; for circuits 1 and 2 also the forward voltage VF of the model and
// material, which the method uses like a given value.
struct GivenValue {
    std::string quantity;  // "VS", "VF"
    Token symbol;
    Tokens what;       // "source voltage", "forward voltage of silicon, practical model"
    std::string text;  // ValueToText in its box's unit: "10", "1.5" (µA)
    std::string unit;
    double value = 0;  // the number written, in `unit`
};

// How far the program's two-pass value of one result lies from the exact one.
struct Deviation {
    std::string quantity;  // "VD"
    Token symbol;
    std::string twoPass;      // as the program shows it: "0.784"
    std::string exact;        // the exact value, written the same way
    std::string difference;   // |two-pass − exact| in the same unit and form
    std::string unit;         // "V", "mA"
    std::string percent;      // the difference relative to the exact value, in %: "0.017";
                              // empty where the exact value is 0
    double twoPassValue = 0;  // both in the record's unit
    double exactValue = 0;
};

enum class NoteKind {
    ExactSolution,    // circuit 2, complete model: the exact solution beside the two-pass one
    DiodeWouldBeOff,  // circuits 1, 2 below VF under the practical or complete model
    Breakdown,        // circuit 5: the diode conducts in breakdown at VD = PIV
};

struct SolutionNote {
    NoteKind kind = NoteKind::Breakdown;
    Tokens text;                        // what the note says, one or more sentences
    std::vector<SolutionStep> steps;    // the exact solution (ExactSolution) or VTh (circuit 2
                                        // DiodeWouldBeOff); none of them is `shown`
    std::vector<Deviation> deviations;  // ExactSolution only: VD, VR, ID, IR
    Tokens summary;                     // ExactSolution only: the largest deviation in a sentence
};

struct Solution {
    int circuit = 0;
    int model = 0;
    std::string diode;
    std::vector<GivenValue> given;
    std::vector<SolutionStep> steps;
    std::vector<SolutionNote> notes;
};

// The worked solution for the record after the solver has run on it with the same circuit, model
// and material. It writes nothing. Its arithmetic is checked like the solver's: it faults only
// where the solver or the display of a result would, except that a note whose own numbers fault
// (values of extreme magnitude) is left out. Any other circuit number gives no steps.
Solution BuildSolution(int circuit, int model, std::string_view diode,
                       const TCircuitValues& values);

}  // namespace circuits
