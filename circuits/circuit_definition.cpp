/*
 * Supplies the pieces circuit definitions are written with and the lookups that read finished
 * ones. Quantities, checks and draw steps come from named functions, and chained calls refine them
 * by returning changed copies. Defined() then derives the sheets and follow formulas from the
 * filled lists, so it has to come last. FindCircuit hands out a definition by its number, and the
 * title and description arrays are filled through it at start-up.
 */
#include "circuits/circuit_definition.h"

#include <algorithm>
#include <array>
#include <utility>

#include "circuits/definitions/definitions.h"
#include "circuits/solver.h"
#include "circuits/subscript.h"

namespace circuits {

Quantity Quantity::Shown(SheetEntry sheet, std::string_view caption, std::string_view name,
                         char subscript) {
    Quantity quantity;
    quantity.sheet = sheet;
    quantity.caption = caption;
    quantity.subscript = subscript;
    quantity.name = name;
    return quantity;
}

Quantity Quantity::UnderCompleteModelOnly() const {
    Quantity quantity = *this;
    quantity.completeModelOnly = true;
    return quantity;
}

Quantity Quantity::PrintedAs(std::string_view longerCaption) const {
    Quantity quantity = *this;
    quantity.printedCaption = longerCaption;
    return quantity;
}

Quantity Quantity::Described(std::string_view what) const {
    Quantity quantity = *this;
    quantity.description = what;
    return quantity;
}

Quantity Quantity::ComputedIn(double scale) const {
    Quantity quantity = *this;
    quantity.formulaScale = scale;
    return quantity;
}

Quantity Quantity::DrawnFrom(double from, double to, double step) const {
    Quantity quantity = *this;
    // The range is appended, so a further call adds one instead of replacing the last. The empty
    // braces leave material and table unset, which marks stepped values for every material.
    quantity.designedRanges.push_back({{}, {}, from, to, step});
    return quantity;
}

Quantity Quantity::DrawnFrom(std::vector<double> table, std::string_view material) const {
    Quantity quantity = *this;
    quantity.designedRanges.push_back({material, std::move(table)});
    return quantity;
}

std::string Quantity::Caption() const {
    return WithSubscript(std::string(caption), subscript);
}

// Only the fallback gets its digit lowered; the longer caption is returned exactly as written.
std::string Quantity::PrintedCaption() const {
    return printedCaption.empty() ? Caption() : std::string(printedCaption);
}

// The scale travels with the term: with 0.000001, a record value of 50 stands for 0.00005 in the
// formula.
Term Quantity::AsTerm() const {
    return Term::Quantity(name, sheet.field, formulaScale);
}

Step Quantity::Is(Term term) const {
    return {name, sheet.field, std::move(term)};
}

// The null field says that no member of the record receives the value.
Step Intermediate(std::string_view name, Term term) {
    return {name, nullptr, std::move(term)};
}

// Both steps merely pass a given value on under its own name, so their terms are plain quantities,
// which is what IsEquivalent looks for.
DiodeSource DiodeSource::Given(const Quantity& voltage, const Quantity& resistance) {
    return {Intermediate(voltage.name, voltage.AsTerm()),
            Intermediate(resistance.name, resistance.AsTerm())};
}

// Judges by the voltage alone: a source with a given voltage and a computed resistance would count
// as given.
bool DiodeSource::IsEquivalent() const {
    return voltage.term.kind() != Term::Kind::Quantity;
}

Check Check::Read(const Quantity& quantity) {
    return Read(quantity.sheet.box, quantity.sheet.field);
}

Check Check::Read(std::string_view box, RecordField field) {
    Check check;
    check.kind = Kind::Read;
    check.box = box;
    check.field = field;
    return check;
}

Check Check::Copy(RecordField to, RecordField from) {
    Check check;
    check.kind = Kind::Copy;
    check.field = to;
    check.other = from;
    return check;
}

Check Check::Positive(RecordField field, std::string_view focus, std::string message) {
    Check check;
    check.kind = Kind::Positive;
    check.box = focus;
    check.field = field;
    check.message = std::move(message);
    return check;
}

Check Check::Less(RecordField field, RecordField bound, std::string_view focus,
                  std::string message) {
    // Positive fills in the focus, field and message; the kind must then be replaced, or the value
    // would be tested against 0 and the bound ignored.
    Check check = Positive(field, focus, std::move(message));
    check.kind = Kind::Less;
    check.other = bound;
    return check;
}

Check Check::UnderCompleteModelOnly() const {
    Check check = *this;
    check.completeModelOnly = true;
    return check;
}

DrawStep DrawStep::Pick(std::vector<std::string_view> quantities) {
    DrawStep step;
    step.quantities = std::move(quantities);
    return step;
}

DrawStep DrawStep::PickUntil(std::vector<std::string_view> quantities,
                             std::function<bool(const TCircuitValues&)> holds,
                             std::function<std::string(const CircuitRanges&)> unmet) {
    DrawStep step = Pick(std::move(quantities));
    step.holds = std::move(holds);
    step.unmet = std::move(unmet);
    return step;
}

DrawStep DrawStep::Material() {
    DrawStep step;
    step.kind = Kind::Material;
    return step;
}

DrawStep DrawStep::Divisor(std::vector<std::string_view> quantities, std::vector<double> designed) {
    DrawStep step = Pick(std::move(quantities));
    // Pick leaves the kind at Values, which would draw the quantities from their ranges instead of
    // dividing them.
    step.kind = Kind::Divisor;
    step.designedDivisors = std::move(designed);
    return step;
}

DrawStep DrawStep::UnderCompleteModelOnly() const {
    DrawStep step = *this;
    step.completeModelOnly = true;
    return step;
}

// Appends to the sheets, so a definition may pass through only once; a second pass would list
// every box twice. The sheets keep the order of the given values and results, and GivenSheetUnder
// relies on that.
CircuitDefinition Defined(CircuitDefinition definition) {
    for (const Quantity& quantity : definition.given) {
        definition.givenSheet.push_back(quantity.sheet);
    }
    for (const Quantity& quantity : definition.results) {
        definition.resultSheet.push_back(quantity.sheet);
    }
    definition.followFormulas = FindFollowFormulas(definition);
    return definition;
}

bool UsesDiodeModels(const CircuitDefinition& circuit) {
    return circuit.usesDiodeModels;
}

// A circuit without diode models gets the simple steps whatever the model number. The span views
// the definition's own vector and must not outlive it.
std::span<const Step> StepsUnder(const CircuitDefinition& circuit, int model) {
    if (!UsesDiodeModels(circuit) || IsSimpleModel(model)) {
        return circuit.simpleModelSteps;
    }
    return circuit.completeModelSteps;
}

std::span<const SheetEntry> GivenSheetUnder(const CircuitDefinition& circuit, int model) {
    const std::span<const SheetEntry> sheet = circuit.givenSheet;
    if (model == kModelComplete) {
        return sheet;
    }
    // The complete model's own values come last.
    const auto count = std::count_if(circuit.given.begin(), circuit.given.end(),
                                     [](const Quantity& q) { return !q.completeModelOnly; });
    // The count serves as a prefix length: with five given values, the last for the complete model
    // only, it is 4 and the first four entries remain. A complete-model value placed earlier would
    // stay in, and an ordinary one at the end would drop out.
    return sheet.first(static_cast<std::size_t>(count));
}

// Compares the sheet's symbol, not the name used in formulas. Given values are searched first, so
// they win if a symbol stands in both lists. The pointer leads into the definition and is valid
// only as long as that is.
const Quantity* FindQuantity(const CircuitDefinition& circuit, std::string_view symbol) {
    for (const std::vector<Quantity>* list : {&circuit.given, &circuit.results}) {
        for (const Quantity& quantity : *list) {
            if (quantity.sheet.quantity == symbol) {
                return &quantity;
            }
        }
    }
    return nullptr;
}

// One range tied to a material is enough; a quantity without ranges, such as a result, gives
// false.
bool IsDrawnByMaterial(const Quantity& quantity) {
    return std::any_of(quantity.designedRanges.begin(), quantity.designedRanges.end(),
                       [](const DesignedRange& range) { return !range.material.empty(); });
}

// Being picked from a range does not count, only being listed in a divisor step, even one limited
// to the complete model.
bool IsDividedOnDraw(const CircuitDefinition& circuit, std::string_view symbol) {
    return std::any_of(circuit.draw.begin(), circuit.draw.end(), [&](const DrawStep& step) {
        return step.kind == DrawStep::Kind::Divisor &&
               std::find(step.quantities.begin(), step.quantities.end(), symbol) !=
                   step.quantities.end();
    });
}

// An unknown circuit number answers false.
bool DependsOnModel(int circuit) {
    const CircuitDefinition* definition = FindCircuit(circuit);
    return definition != nullptr && UsesDiodeModels(*definition);
}

const CircuitDefinition* FindCircuit(int circuit) {
    // One line per circuit, in the order of their numbers.
    static constexpr std::array<const CircuitDefinition& (*)(), kCircuitCount> kCircuits = {
        SeriesDiodeCircuit, ParallelResistorCircuit, ReverseDiodeCircuit,
        ZenerLampCircuit,   BreakdownVoltageCircuit,
    };
    // Must come before the indexing: circuit 1 sits at index 0, so number 0 would wrap round to a
    // huge index.
    if (!IsCircuitNumber(circuit)) {
        return nullptr;
    }
    return &kCircuits[static_cast<std::size_t>(circuit - 1)]();
}

namespace {

template <std::string_view CircuitDefinition::*text>
std::array<std::string_view, kCircuitCount + 1> TextsOfCircuits() {
    // Slot 0 stays empty so that a circuit's number is its index. The loop keeps to valid numbers,
    // so FindCircuit gives no null pointer to dereference.
    std::array<std::string_view, kCircuitCount + 1> texts{};
    for (int circuit = 1; circuit <= kCircuitCount; ++circuit) {
        texts[static_cast<std::size_t>(circuit)] = FindCircuit(circuit)->*text;
    }
    return texts;
}

}  // namespace

// Filled by running code at start-up, so initialisers of globals in other source files cannot rely
// on these texts being there yet.
const std::array<std::string_view, kCircuitCount + 1> aCircuitTitles =
    TextsOfCircuits<&CircuitDefinition::title>();
const std::array<std::string_view, kCircuitCount + 1> aCircuitDescriptions =
    TextsOfCircuits<&CircuitDefinition::description>();

}  // namespace circuits
