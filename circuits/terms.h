#pragma once
// A circuit's formulas as small expression trees: the solver evaluates them with the checked
// arithmetic, and the worked solution writes the very same trees out as tokens, so a formula
// cannot be explained differently from how it is computed.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/formula_text.h"

namespace circuits {

class Term {
  public:
    enum class Kind {
        Number,          // a constant
        Quantity,        // a value of the record
        Intermediate,    // a value computed by an earlier step and kept only while solving
        ForwardVoltage,  // VF of the diode model and the material
        Sum,
        Difference,
        Product,
        Quotient,
    };

    static Term Number(double value);
    // `name` as the window writes the symbol, with plain digits: "VS", "R1", "VR1". A value the
    // record holds in another unit than the formulas compute in (the reverse current, typed in
    // µA) is read times `scale` (0.000001), one checked operation.
    static Term Quantity(std::string_view name, RecordField field, double scale = 1);
    static Term Intermediate(std::string_view name);
    static Term ForwardVoltage();

    friend Term operator+(const Term& a, const Term& b);
    friend Term operator-(const Term& a, const Term& b);
    friend Term operator*(const Term& a, const Term& b);
    friend Term operator/(const Term& a, const Term& b);

    Kind kind() const;
    double number() const;          // a constant's value; a quantity's scale
    std::string_view name() const;  // "VF" for the forward voltage
    RecordField field() const;
    const Term& left() const;
    const Term& right() const;

    struct Node;

  private:
    explicit Term(std::shared_ptr<const Node> node);
    static Term Combined(Kind kind, const Term& a, const Term& b);
    std::shared_ptr<const Node> node_;
};

// One step of a solution: a result of the record or an intermediate value, and its term.
struct Step {
    std::string_view name;  // the symbol it gives, plain digits: "ID", "Rt"
    RecordField field;      // where the record keeps it; nullptr for an intermediate value
    Term term;

    // How the worked solution writes the step.
    std::string_view what = {};  // what it finds, symbols in braces, distinct within a solution:
                                 // "current through {R}"
    // A value the model fixes: why, said instead of the formula; nullptr for a formula.
    std::string_view (*reason)(int model) = nullptr;

    Step Titled(std::string_view title) const;
    Step FixedBecause(std::string_view (*why)(int model)) const;
};

// Runs the steps in order, one checked operation at a time, left operand before right. Each
// result goes into the record the moment it is computed and later steps read it from there, so
// a fault leaves the results stored before it in place.
void RunSteps(std::span<const Step> steps, int model, std::string_view diode,
              TCircuitValues& values);

// The value of one term on the record, computed as a step computes it. The term must not read an
// intermediate value.
double Evaluate(const Term& term, int model, std::string_view diode, const TCircuitValues& values);

// A step as it was computed: its value, and its term with the numbers it read put in.
struct WorkedStep {
    const Step* step = nullptr;
    double value = 0;
    Tokens substituted;  // empty where the term is one symbol or one constant
};

// How a number put in is written: `name` is the symbol it stands for ("VS", "VF", "I1"),
// `value` its value in the formulas' unit.
using NumberWriter = Token (*)(std::string_view name, double value);

// Runs the steps as RunSteps does and writes each term out with the values it read, by the same
// rules as TermTokens; a negative number put in keeps parentheses: "× (-0.5 V)".
std::vector<WorkedStep> RunAndWriteSteps(std::span<const Step> steps, int model,
                                         std::string_view diode, TCircuitValues& values,
                                         NumberWriter write);

// The term as a formula's right-hand side: symbols with their subscripts, operators between them,
// parentheses only where the order of operations needs them. Numbers are written with the program's
// number texts.
Tokens TermTokens(const Term& term);
// "ID = (VS − VD) / R".
Tokens StepTokens(const Step& step);

}  // namespace circuits
