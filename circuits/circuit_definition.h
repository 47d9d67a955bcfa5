#pragma once
// Everything the program knows about one circuit, in one place: its title, description and
// picture, whether the diode models apply, its given quantities with their captions and checks,
// its results with their boxes and the order they are compared in, each result's formula under
// each model as terms, and what the model comparison shows of it. The engines (solver,
// validation, result sheet, captions, model comparison) are the same for every circuit and only
// read definitions; the circuits themselves are in definitions/.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "circuits/circuit_problem.h"
#include "circuits/follow_through.h"
#include "circuits/result_sheet.h"
#include "circuits/terms.h"
#include "circuits/typical_slip.h"
#include "circuits/value_ranges.h"

namespace circuits {

// The values an exercise draws a given quantity from as designed: a table, or from, from + step,
// ... up to to. A quantity whose values depend on the material has one range per material.
struct DesignedRange {
    std::string_view material;  // empty: every material
    std::vector<double> table;  // empty: the stepped values
    double from = 0, to = 0, step = 0;
};

// A quantity the window shows, given or asked for.
struct Quantity {
    SheetEntry sheet;  // its symbol, its box, its record field, the unit and scale of its box
    std::string_view caption;        // the caption of its label, with plain digits
    char subscript = 0;              // the digit of the caption and the name written lowered, or 0
    std::string_view name;           // the symbol as formulas write it, plain digits: "VR1", "RDyn"
    bool completeModelOnly = false;  // a value of the diode given only under the complete model
    // The caption a worksheet prints where the window's label leaves the symbol out for want of
    // room ("Dynamic forward resistance RDyn"), or empty: the label's caption.
    std::string_view printedCaption;
    // The exercise draw: the values it is drawn from as designed; none for a result.
    std::vector<DesignedRange> designedRanges;

    // A quantity shown in `sheet.box`, named as its label and its formulas name it.
    static Quantity Shown(SheetEntry sheet, std::string_view caption, std::string_view name,
                          char subscript = 0);
    // The same, given only under the complete model.
    Quantity UnderCompleteModelOnly() const;
    // The same, printed on a worksheet with the longer caption.
    Quantity PrintedAs(std::string_view longerCaption) const;
    // The same, drawn for an exercise from from, from + step, ... up to to.
    Quantity DrawnFrom(double from, double to, double step) const;
    // The same, drawn from the table; with a material, the table of that material.
    Quantity DrawnFrom(std::vector<double> table, std::string_view material = {}) const;

    // How the worked solution names a given value, symbols in braces: "limiting resistance".
    std::string_view description;
    // Record unit to the unit the formulas compute in: 0.000001 for a current typed in µA.
    double formulaScale = 1;
    Quantity Described(std::string_view what) const;
    Quantity ComputedIn(double scale) const;

    // The caption as the window's label shows it: "Resistance R₁".
    std::string Caption() const;
    // The caption as a worksheet prints it.
    std::string PrintedCaption() const;
    // The symbol as a formula's term.
    Term AsTerm() const;
    // The step that computes the quantity: `VD.Is(VF)`.
    Step Is(Term term) const;
};

// A step that keeps a value only while solving: the first estimate I1 of a two-pass solution.
Step Intermediate(std::string_view name, Term term);

// One step of reading and checking the given values, in the designed order: a box is read, a
// value copied, or a value checked, and the first failed check ends the validation with its
// message after the focus has moved to its box.
struct Check {
    enum class Kind { Read, Copy, Positive, Less };
    Kind kind = Kind::Read;
    std::string_view box;  // Read: the box read; Positive, Less: the box that gets the focus
    RecordField field =
        nullptr;  // Read, Copy: the value written; Positive, Less: the value checked
    RecordField other = nullptr;  // Copy: the value copied; Less: the value it must stay below
    std::string message;          // Positive, Less: as shown, subscripts included, without "!"
    bool completeModelOnly = false;

    static Check Read(const Quantity& quantity);
    static Check Read(std::string_view box, RecordField field);
    static Check Copy(RecordField to, RecordField from);
    // The value must be greater than 0.
    static Check Positive(RecordField field, std::string_view focus, std::string message);
    // The value must be less than `bound`.
    static Check Less(RecordField field, RecordField bound, std::string_view focus,
                      std::string message);
    Check UnderCompleteModelOnly() const;
};

// What the model comparison (Study > Compare models) shows of a circuit: its table, its note and
// its chart.
enum class ModelComparison {
    None,             // nothing to compare; the definition says why
    ForwardDiode,     // the models side by side; their forward characteristics on the load line
    ReverseDiode,     // the same on the reverse side, where only the complete model conducts
    ZenerRegulation,  // the values at both ends of the source range, and the currents over it
};

// The source a diode sees as one voltage behind one resistance, each a step that names it: the
// load line I = (voltage − V) / resistance. Given values, or the equivalent of a network
// (Thevenin's VTh and RTh), computed from them.
struct DiodeSource {
    Step voltage;
    Step resistance;

    // The source of given quantities: "VS" behind "R".
    static DiodeSource Given(const Quantity& voltage, const Quantity& resistance);
    // Whether it is an equivalent computed from the given values.
    bool IsEquivalent() const;
};

class SolutionFacts;  // circuits/solution_facts.h
struct SolutionNote;  // circuits/solution.h

// A note of the worked solution after its steps: the function that writes it for the problem,
// or gives nothing where it does not apply, and the steps of the definition it works out.
struct SolutionNoteRule {
    std::optional<SolutionNote> (*write)(const SolutionFacts& facts,
                                         std::span<const Step> steps) = nullptr;
    std::vector<Step> steps;
};

// One step of drawing an exercise. The steps run in their order, and so do their random draws:
// "As designed" must draw exactly as the program always has.
struct DrawStep {
    enum class Kind { Values, Material, Divisor };
    Kind kind = Kind::Values;
    // Values: the quantities picked from their ranges, in this order; Divisor: those divided.
    std::vector<std::string_view> quantities;
    // Values: the quantities are picked again until this holds of the values drawn so far;
    // empty: once.
    std::function<bool(const TCircuitValues&)> holds;
    // Why no values of the set's ranges can meet `holds` whatever was drawn before, or empty:
    // checked over whole ranges before a set is used.
    std::function<std::string(const CircuitRanges&)> unmet;
    std::vector<double> designedDivisors;  // Divisor: the values a set draws as designed
    bool completeModelOnly = false;

    // Each of the quantities picked once, in order.
    static DrawStep Pick(std::vector<std::string_view> quantities);
    // The quantities picked until the rule holds.
    static DrawStep PickUntil(std::vector<std::string_view> quantities,
                              std::function<bool(const TCircuitValues&)> holds,
                              std::function<std::string(const CircuitRanges&)> unmet);
    // The material, germanium one time in four.
    static DrawStep Material();
    // One of the set's divisors drawn, and the quantities divided by it.
    static DrawStep Divisor(std::vector<std::string_view> quantities, std::vector<double> designed);
    DrawStep UnderCompleteModelOnly() const;
};

struct CircuitDefinition {
    std::string_view title;
    std::string_view description;
    std::string_view picture;  // the picture file the window shows
    // The ideal, practical and complete diode models give different results.
    bool usesDiodeModels = false;
    // A material stands beside the diode and is drawn for an exercise.
    bool hasMaterial = false;
    std::vector<Quantity> given;               // in typing order; the complete model's values last
    std::vector<Quantity> results;             // in the order their boxes are read and written
    std::vector<std::size_t> comparisonOrder;  // positions in `results`
    std::vector<Check> checks;
    // The ideal and the practical model (they differ only in VF), or every model where the
    // models do not apply.
    std::vector<Step> simpleModelSteps;
    std::vector<Step> completeModelSteps;

    // The model comparison.
    ModelComparison comparison = ModelComparison::None;
    // Why there is nothing to compare, as the comparison's note says it; empty: the note of no
    // results on screen.
    std::string_view nothingToCompare;
    // Diode comparisons: the complete model's own value where none is on screen (what an
    // exercise draws at the middle of its range), and the source the diode sees.
    double (*typicalCompleteModelValue)() = nullptr;
    std::optional<DiodeSource> diodeSees;
    // Where the complete model's steps only approximate (two passes), the exact solution: the
    // comparison shows it beside them, the worked solution's note works it out, and an answer of
    // its values is recognised; empty where the steps are exact.
    std::vector<Step> exactCompleteModelSteps;

    // The worked solution (circuits/solution.cpp), which writes the steps above out with their
    // titles: what the method assumes, said before the steps (or nullptr); the steps it works
    // out after the results, values no box shows that help to read them; and its notes in
    // order, the check of the assumption last.
    Tokens (*assumption)(const SolutionFacts& facts) = nullptr;
    std::vector<Step> explanationSteps;
    std::vector<SolutionNoteRule> notes;

    // The exercise draw: its steps, and which rules a value set may add concern the circuit.
    std::vector<DrawStep> draw;
    bool diodeMustConduct = false;  // RangeSet::redrawDiodeOff: ID above 0 once solved
    bool zenerPartRules = false;    // RangeSet::maxZenerPower and zenerResistors
    // The main window's place of the material's label beside the diode (laDiode), for a
    // circuit with a material.
    struct Place {
        int x = 0, y = 0;
    } materialLabel;

    // The sheets the display, the check, the solution and the worksheet read, made from the
    // quantities by Defined().
    std::vector<SheetEntry> givenSheet;
    std::vector<SheetEntry> resultSheet;

    // Marking (marks.h, slips.h): its typical slips, in the order a diagnosis names them; the
    // order a student works its results out and, for each result, the earlier ones a value of it
    // may follow from, in the order they are tried. The exact solution a student may type under
    // the complete model is exactCompleteModelSteps above.
    std::vector<Slip> slips;
    std::vector<std::string_view> workingOrder;
    std::vector<FollowSource> followSources;
    // The follow sources' formulas, found from the steps by Defined().
    std::vector<FollowFormula> followFormulas;
};

// The definition with its sheets made from its quantities and its follow formulas from its steps.
CircuitDefinition Defined(CircuitDefinition definition);

// Whether the model matters for the circuit: circuits of a forward- or reverse-biased diode.
bool UsesDiodeModels(const CircuitDefinition& circuit);
// The steps that solve the circuit under the model.
std::span<const Step> StepsUnder(const CircuitDefinition& circuit, int model);
// The given values typed under the model, the complete model's own only under that model.
std::span<const SheetEntry> GivenSheetUnder(const CircuitDefinition& circuit, int model);
// The given quantity or result of that symbol ("R", "IT1"), or nullptr.
const Quantity* FindQuantity(const CircuitDefinition& circuit, std::string_view symbol);

// The circuit's quantities drawn with a table of each material ("PIV").
bool IsDrawnByMaterial(const Quantity& quantity);
// Whether the circuit's draw divides the quantity by a divisor of the set.
bool IsDividedOnDraw(const CircuitDefinition& circuit, std::string_view symbol);

// The program's circuits by number 1..kCircuitCount; nullptr for any other number.
const CircuitDefinition* FindCircuit(int circuit);

}  // namespace circuits
