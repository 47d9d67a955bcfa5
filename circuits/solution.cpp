/*
 * Turns a solved record into a worked solution: the definition's steps are run again on a copy of
 * the record, and each is written out with its formula, its numbers and its unit. BuildSolution
 * fills one Solution in a fixed order: given values, rounding sentence, assumption, steps, notes.
 * SolutionFacts refers to that same Solution while it is being filled, so a note rule works with
 * the notes added before its own. Results are carried in the record's unit and converted to a
 * box's unit only where a box's text is made.
 */
#include "circuits/solution.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "circuits/arithmetic.h"
#include "circuits/circuit_definition.h"
#include "circuits/number_text.h"
#include "circuits/result_sheet.h"
#include "circuits/solution_facts.h"
#include "circuits/solver.h"
#include "circuits/terms.h"

namespace circuits {

namespace {

// The unit the formulas compute a quantity in, by its letter.
std::string_view FormulaUnit(std::string_view name) {
    if (name == "PIV" || name.starts_with('V')) {
        return "V";
    }
    if (name.starts_with('I')) {
        return "A";
    }
    if (name.starts_with('P')) {
        return "W";
    }
    return "Ω";
}

// A number put in, four figures with its prefixed unit; `value` is in the formulas' unit.
Token WrittenNumber(std::string_view name, double value) {
    ReadableQuantity text = ReadableText(value, FormulaUnit(name));
    return NumberToken(std::move(text.number), value, text.unit);
}

// Results are searched before given values, so a field listed in both is taken as the result. Null
// means the field belongs to neither list, and QuantityName then falls back on the step's own
// name.
const Quantity* QuantityOfField(const CircuitDefinition& circuit, RecordField field) {
    for (const std::vector<Quantity>* list : {&circuit.results, &circuit.given}) {
        for (const Quantity& quantity : *list) {
            if (quantity.sheet.field == field) {
                return &quantity;
            }
        }
    }
    return nullptr;
}

// The plain name of what a step finds: the record's symbol of a result ("VR" for VR₁), the
// intermediate value's own name.
std::string_view QuantityName(const CircuitDefinition& circuit, const Step& step) {
    const Quantity* quantity =
        step.field != nullptr ? QuantityOfField(circuit, step.field) : nullptr;
    return quantity != nullptr ? quantity->sheet.quantity : step.name;
}

// Writes one worked step as plain data. A step with a reason gets that sentence and leaves formula
// and substituted empty; any other step gets both from its term and leaves reason empty. StepLine
// relies on this split to choose its form. The unit follows from the quantity's plain name, not
// from the symbol.
SolutionStep WrittenStep(const CircuitDefinition& circuit, int model, const WorkedStep& worked) {
    const Step& step = *worked.step;
    SolutionStep written;
    written.quantity = std::string(QuantityName(circuit, step));
    written.symbol = SymbolToken(step.name);
    written.what = Words(step.what);
    if (step.reason != nullptr) {
        written.reason = Words(step.reason(model));
    } else {
        written.formula = TermTokens(step.term);
        written.substituted = worked.substituted;
    }
    ReadableQuantity text = ReadableText(worked.value, FormulaUnit(written.quantity));
    written.result = std::move(text.number);
    written.unit = std::move(text.unit);
    written.value = worked.value;
    return written;
}

// Tells whether an earlier note has already written this intermediate value. Name and title must
// both agree, because one name may stand for different values under different titles. A step that
// stores into a record field is never counted as found, so a note always writes its results out in
// full.
bool FoundBefore(const std::vector<SolutionNote>& notes, const Step& step) {
    if (step.field != nullptr) {
        return false;
    }
    for (const SolutionNote& note : notes) {
        for (const SolutionStep& found : note.steps) {
            if (found.quantity == step.name &&
                PlainText(found.what) == PlainText(Words(step.what))) {
                return true;
            }
        }
    }
    return false;
}

// The steps run on their own copy of the record and written out, leaving out those `skip` says.
template <typename Skip>
std::vector<SolutionStep> WorkedSteps(const CircuitDefinition& circuit, int model,
                                      std::string_view diode, TCircuitValues values,
                                      std::span<const Step> steps, Skip skip) {
    std::vector<SolutionStep> written;
    // Every step is run, even one that is skipped: the skip only keeps it out of the text. Later
    // steps may read its value, so filtering the steps before the run would take that value away
    // from them.
    for (const WorkedStep& worked : RunAndWriteSteps(steps, model, diode, values, WrittenNumber)) {
        if (!skip(*worked.step)) {
            written.push_back(WrittenStep(circuit, model, worked));
        }
    }
    return written;
}

// Marks the steps whose values the boxes show. A result may be found more than once, as an
// estimate and then again, so the search runs from the end and stops at the first match; the
// earlier steps stay unmarked. A result that no step finds is passed over.
void MarkShownSteps(const CircuitDefinition& circuit, std::vector<SolutionStep>& steps) {
    // The last step of each result is the one whose value its box shows.
    for (const SheetEntry& entry : circuit.resultSheet) {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (step->quantity == entry.quantity) {
                step->shown = true;
                step->shownResult = ResultToText(InBoxUnit(entry, step->value));
                step->shownUnit = std::string(entry.unit);
                break;
            }
        }
    }
}

// Null where the circuit has no result of that name.
const SheetEntry* ResultEntry(const CircuitDefinition& circuit, std::string_view name) {
    for (const SheetEntry& entry : circuit.resultSheet) {
        if (entry.quantity == name) {
            return &entry;
        }
    }
    return nullptr;
}

// How far the two-pass value lies from the exact one, relative to it; nothing where it is 0.
std::optional<double> RelativeDeviation(double twoPass, double exact) {
    if (exact == 0) {
        return std::nullopt;
    }
    return Div(std::fabs(Sub(twoPass, exact)), std::fabs(exact));
}

// Puts a two-pass value beside the exact one. The two-pass value is written as its box shows it,
// while the exact value and the difference get four figures and a prefix of their own, so a tiny
// difference stays readable. For 0.784 V against 0.8 V the difference is 0.016 V and the relative
// deviation 0.016 / 0.8 = 0.02, so percent holds 2. Where the exact value is 0, percent stays
// empty.
Deviation DeviationOf(const Quantity& result, double twoPass, double exact) {
    const SheetEntry& entry = result.sheet;
    Deviation d;
    d.quantity = std::string(entry.quantity);
    d.symbol = SymbolToken(result.name);
    d.twoPass = ResultToText(InBoxUnit(entry, twoPass));
    d.unit = std::string(entry.unit);
    const std::string_view unit = FormulaUnit(entry.quantity);
    ReadableQuantity exactText = ReadableText(exact, unit);
    d.exact = std::move(exactText.number);
    d.exactUnit = std::move(exactText.unit);
    ReadableQuantity difference = ReadableText(std::fabs(Sub(twoPass, exact)), unit);
    d.difference = std::move(difference.number);
    d.differenceUnit = std::move(difference.unit);
    if (const std::optional<double> relative = RelativeDeviation(twoPass, exact)) {
        d.percent = ReadableText(Mul(*relative, 100), "%").number;
    }
    d.twoPassValue = twoPass;
    d.exactValue = exact;
    return d;
}

// Searches a term's tree for the forward voltage. The kinds named here are the leaves that end the
// recursion; any other kind is taken to have a left and a right operand. A new leaf kind must
// therefore be added to the list, or its operands would be asked for.
bool ReadsForwardVoltage(const Term& term) {
    switch (term.kind()) {
        case Term::Kind::ForwardVoltage:
            return true;
        case Term::Kind::Number:
        case Term::Kind::Quantity:
        case Term::Kind::Intermediate:
            return false;
        default:
            return ReadsForwardVoltage(term.left()) || ReadsForwardVoltage(term.right());
    }
}

// A model that is not a simple one is named as the complete model, so an unexpected number still
// gives a valid index into the names.
std::string_view ModelName(int model) {
    return IsSimpleModel(model) ? aModelNames[model] : aModelNames[kModelComplete];
}

// Whatever is not kSilicon reads as germanium.
std::string_view MaterialName(std::string_view diode) {
    return diode == kSilicon ? "silicon" : "germanium";
}

// Takes the value twice: `value` is stored as the record has it, `inFormulaUnit` is only used for
// the text. They differ where the quantity has a scale.
GivenValue Given(const Quantity& quantity, std::string_view what, double value,
                 double inFormulaUnit) {
    GivenValue given;
    given.quantity = std::string(quantity.sheet.quantity);
    given.symbol = SymbolToken(quantity.name);
    given.what = Words(what);
    ReadableQuantity text = ReadableText(inFormulaUnit, FormulaUnit(quantity.sheet.quantity));
    given.text = std::move(text.number);
    given.unit = std::move(text.unit);
    given.value = value;
    return given;
}

double InFormulaUnit(const Quantity& quantity, double recordValue) {
    return quantity.formulaScale == 1 ? recordValue : Mul(recordValue, quantity.formulaScale);
}

// The given values of the model, and VF where the method uses it like a given value.
std::vector<GivenValue> GivenValues(const CircuitDefinition& circuit, int model,
                                    std::string_view diode, const TCircuitValues& values) {
    std::vector<GivenValue> given;
    for (const SheetEntry& entry : GivenSheetUnder(circuit, model)) {
        // Each entry of the given sheet must have a quantity in the definition, since the lookup
        // is used without a check.
        const Quantity& quantity = *FindQuantity(circuit, entry.quantity);
        const double value = values.*entry.field;
        given.push_back(
            Given(quantity, quantity.description, value, InFormulaUnit(quantity, value)));
    }
    const std::span<const Step> steps = StepsUnder(circuit, model);
    // Only the solver's steps under this model decide whether VF is listed; the explanation's
    // steps and those of the notes are not looked at.
    if (std::any_of(steps.begin(), steps.end(),
                    [](const Step& step) { return ReadsForwardVoltage(step.term); })) {
        const std::string what = model == kModelIdeal
                                     ? "forward voltage, ideal model"
                                     : "forward voltage of " + std::string(MaterialName(diode)) +
                                           ", " + std::string(ModelName(model)) + " model";
        const double VF = ForwardVoltage(model, diode);
        // VF comes from model and material, not from the record, so a Quantity is made up on the
        // spot to pass through the same writing as the others. Its name starts with V, which gives
        // it volts.
        Quantity forwardVoltage;
        forwardVoltage.sheet.quantity = "VF";
        forwardVoltage.name = "VF";
        given.push_back(Given(forwardVoltage, what, VF, VF));
    }
    return given;
}

// A note whose own numbers fault is left out: the solution itself stands without it.
void AddNote(const SolutionNoteRule& rule, const SolutionFacts& facts,
             std::vector<SolutionNote>& notes) {
    try {
        // The note is added only once its rule has returned, so a fault halfway leaves no partial
        // note behind. A rule may also return nothing, which adds nothing. Errors other than
        // ArithmeticError pass on to the caller.
        if (std::optional<SolutionNote> note = rule.write(facts, rule.steps)) {
            notes.push_back(std::move(*note));
        }
    } catch (const ArithmeticError&) {
    }
}

}  // namespace

// Keeps references to the circuit, the record and the solution, and a view of the diode's name, so
// all of them must outlive this object. The solution is read at the time of each call, not copied
// here.
SolutionFacts::SolutionFacts(const CircuitDefinition& circuit, int model, std::string_view diode,
                             const TCircuitValues& values, const Solution& solution)
    : circuit_(circuit), model_(model), diode_(diode), values_(values), solution_(solution) {}

int SolutionFacts::Model() const {
    return model_;
}

const TCircuitValues& SolutionFacts::Values() const {
    return values_;
}

double SolutionFacts::ForwardVoltage() const {
    // The namespace is needed: inside the class the plain name means this member, not the free
    // function.
    return circuits::ForwardVoltage(model_, diode_);
}

Token SolutionFacts::Written(std::string_view name, double value) const {
    return WrittenNumber(name, value);
}

Token SolutionFacts::Given(std::string_view quantity) const {
    // The name must be one the circuit defines; the lookup is not checked.
    const Quantity& given = *FindQuantity(circuit_, quantity);
    return WrittenNumber(quantity, InFormulaUnit(given, values_.*given.sheet.field));
}

Token SolutionFacts::Result(std::string_view quantity) const {
    const SheetEntry& entry = *ResultEntry(circuit_, quantity);
    const double value = values_.*entry.field;
    const std::string shown = ShownResult(entry, values_);
    // Looking for a digit from 1 to 9 recognises a zero whatever its sign or number of decimals. A
    // current of 0.0000004 A is 0.0004 mA and shows as 0.000 in a box with three decimals, so it
    // is written with four figures instead. A value of exactly 0 keeps the box's text.
    if (value != 0 && shown.find_first_of("123456789") == std::string::npos) {
        return WrittenNumber(quantity, value);
    }
    Token number = NumberToken(shown, InBoxUnit(entry, value), entry.unit);
    number.shown = true;
    return number;
}

Tokens SolutionFacts::ResultIs(std::string_view quantity) const {
    return {SymbolToken(FindQuantity(circuit_, quantity)->name), OperatorToken(kEquals),
            Result(quantity)};
}

// The note being written is not yet in the solution, so only notes already finished can spare it a
// step. The solution's main steps are not searched either: an intermediate value found there is
// written again.
std::vector<SolutionStep> SolutionFacts::Worked(std::span<const Step> steps) const {
    return WorkedSteps(circuit_, model_, diode_, values_, steps,
                       [this](const Step& step) { return FoundBefore(solution_.notes, step); });
}

std::vector<Deviation> SolutionFacts::DeviationsFrom(const std::vector<SolutionStep>& exact) const {
    std::vector<Deviation> deviations;
    for (const Quantity& result : circuit_.results) {
        // The last step that finds a result holds its final exact value, hence the search from the
        // end. A result the exact steps do not find gets no deviation.
        for (auto step = exact.rbegin(); step != exact.rend(); ++step) {
            if (step->quantity == result.sheet.quantity) {
                deviations.push_back(DeviationOf(result, values_.*result.sheet.field, step->value));
                break;
            }
        }
    }
    return deviations;
}

// The returned pointer leads into `deviations`, so that vector must stay alive and unchanged while
// the answer is used.
std::optional<FurthestDeviation> SolutionFacts::Furthest(
    const std::vector<Deviation>& deviations) const {
    // Starting below 0 lets a deviation of exactly 0 count, so results that all agree still give
    // an answer. The strict comparison keeps the first of equals: of 0, 0.02 and 0.02 the second
    // is chosen, as 2 %.
    double largest = -1;
    std::optional<FurthestDeviation> furthest;
    for (const Deviation& d : deviations) {
        const std::optional<double> relative = RelativeDeviation(d.twoPassValue, d.exactValue);
        if (relative && *relative > largest) {
            largest = *relative;
            furthest = FurthestDeviation{&d, NumberToken(d.percent, Mul(largest, 100), "%")};
        }
    }
    return furthest;
}

Solution BuildSolution(const CircuitDefinition& circuit, int model, std::string_view diode,
                       const TCircuitValues& values) {
    Solution solution;
    solution.model = model;
    solution.diode = std::string(diode);
    solution.given = GivenValues(circuit, model, diode, values);
    solution.rounding = Words(
        "Each step works on with the unrounded values of the steps before it; they are written "
        "here to four significant figures.");
    // Made before the solution is complete, since the assumption and the notes both need it. The
    // assumption is written while there are still no steps or notes.
    const SolutionFacts facts(circuit, model, diode, values, solution);
    if (circuit.assumption != nullptr) {
        solution.assumption = circuit.assumption(facts);
    }
    // The solver's steps and then the explanation's own, on the given values as the solver had
    // them: every value the solver stored comes out again, operation for operation.
    std::vector<Step> steps(StepsUnder(circuit, model).begin(), StepsUnder(circuit, model).end());
    // The explanation's steps come after the solver's so that they can read the values those have
    // found.
    steps.insert(steps.end(), circuit.explanationSteps.begin(), circuit.explanationSteps.end());
    solution.steps =
        WorkedSteps(circuit, model, diode, values, steps, [](const Step&) { return false; });
    // Works on the main steps only; steps inside notes are built separately and stay unmarked.
    MarkShownSteps(circuit, solution.steps);
    // The order of the rules is the order of the notes, and it matters beyond display: a later
    // note leaves out intermediate values that an earlier one has found.
    for (const SolutionNoteRule& rule : circuit.notes) {
        AddNote(rule, facts, solution.notes);
    }
    return solution;
}

// Looks the circuit up by number. An unknown number still gives a Solution with its model and
// diode, but without given values, steps or notes.
Solution BuildSolution(int circuit, int model, std::string_view diode,
                       const TCircuitValues& values) {
    const CircuitDefinition* definition = FindCircuit(circuit);
    Solution solution;
    if (definition != nullptr) {
        solution = BuildSolution(*definition, model, diode, values);
    } else {
        solution.model = model;
        solution.diode = std::string(diode);
    }
    // Set last, because the assignment above replaces the whole Solution with one whose circuit
    // number is 0.
    solution.circuit = circuit;
    return solution;
}

}  // namespace circuits
